#include "document/TMinuterieSvgAuto.h"

#include "document/TDocFich.h"
#include "shared/RepartiteurRepos.h"

namespace orvane {

TMinuterieSvgAuto::TMinuterieSvgAuto(TDocFich &DF, QObject *parent)
    : QObject(parent), FDF(DF)
{
    connect(&Timer, &QTimer::timeout, this, &TMinuterieSvgAuto::TimerTimer);
    FIdRepos = TRepartiteurRepos::Instance().Ajouter(TRepartiteurRepos::OrdreSauvegardeAuto,
                                                     [this] { PasseSauvegardeAuto(); });
    FDF.OnDelaiSvgAutoChange = [this](int ms) { Appliquer(ms); };
    Appliquer(FDF.IntervalleSvgAuto());
}

TMinuterieSvgAuto::~TMinuterieSvgAuto()
{
    TRepartiteurRepos::Instance().Retirer(FIdRepos);
    FDF.OnDelaiSvgAutoChange = nullptr;
}

void TMinuterieSvgAuto::Appliquer(int ms)
{
    // A timer of 0 ms would fire at every turn of the event loop.
    if (ms <= 0)
        Timer.stop();
    else
        Timer.start(ms);
}

void TMinuterieSvgAuto::TimerTimer()
{
    FDF.TimerSvgAuto();
    TRepartiteurRepos::Instance().Demander();
}

void TMinuterieSvgAuto::PasseSauvegardeAuto()
{
    if (!FDF.NeedSvg)
        return;
    // No new period, hence no new pass, while this one runs.
    Timer.stop();
    try {
        FDF.PasseSauvegardeAuto();
    } catch (...) {
        Reprendre();
        throw;
    }
    Reprendre();
}

void TMinuterieSvgAuto::Reprendre()
{
    if (FDF.IntervalleSvgAuto() > 0)
        Timer.start();
}

} // namespace orvane
