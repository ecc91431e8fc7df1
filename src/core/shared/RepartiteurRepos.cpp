#include "shared/RepartiteurRepos.h"

#include "shared/Garde.h"

#include <algorithm>
#include <limits>

namespace orvane {

TRepartiteurRepos &TRepartiteurRepos::Instance()
{
    // Never destroyed: its timer must not outlive the application object in a
    // static destructor.
    static TRepartiteurRepos *instance = new TRepartiteurRepos;
    return *instance;
}

TRepartiteurRepos::TRepartiteurRepos()
{
    FMinuterie.setSingleShot(true);
    FMinuterie.setInterval(0);
    QObject::connect(&FMinuterie, &QTimer::timeout, this, &TRepartiteurRepos::Executer);
}

int TRepartiteurRepos::Ajouter(int ordre, std::function<void()> gestionnaire)
{
    const int id = ++FDernierId;
    auto pos = std::upper_bound(FGestionnaires.begin(), FGestionnaires.end(), ordre,
                                [](int o, const TGestionnaire &g) { return o < g.Ordre; });
    FGestionnaires.insert(pos, TGestionnaire{id, ordre, std::move(gestionnaire)});
    return id;
}

void TRepartiteurRepos::Retirer(int id)
{
    std::erase_if(FGestionnaires, [id](const TGestionnaire &g) { return g.Id == id; });
}

void TRepartiteurRepos::Demander()
{
    if (FAvantSaisie)
        FReportee = true;
    else if (!FMinuterie.isActive())
        FMinuterie.start();
}

void TRepartiteurRepos::Executer()
{
    FMinuterie.stop();
    FReportee = false;
    ExecuterJusqua(std::numeric_limits<int>::max());
}

void TRepartiteurRepos::ExecuterAvantSaisie()
{
    // Idle work never runs halfway through other idle work: a handler that
    // waits or shows a message turns the event loop, where the timer would
    // start the whole pass, autosave included, and input would flush again.
    if (FAvantSaisie || !PassePrevue())
        return;
    FMinuterie.stop();
    FReportee = true;
    FAvantSaisie = true;
    ExecuterJusqua(OrdreEtatCommandes);
    FAvantSaisie = false;
    // The autosave keeps its idle moment (unless a pass ran by hand meanwhile).
    if (FReportee) {
        FReportee = false;
        FMinuterie.start();
    }
}

void TRepartiteurRepos::ExecuterJusqua(int ordreMax)
{
    // A handler may add or remove handlers (or ask for another pass): work on
    // a copy, and skip those removed meanwhile.
    const std::vector<TGestionnaire> passe = FGestionnaires;
    for (const TGestionnaire &g : passe) {
        const bool present = std::any_of(FGestionnaires.begin(), FGestionnaires.end(),
                                         [&](const TGestionnaire &h) { return h.Id == g.Id; });
        if (present && g.Ordre <= ordreMax)
            Garder(g.Fonction);
    }
}

} // namespace orvane
