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

// Marks a pass as running for its lifetime, and on its way out, however it
// ends (a fault leaving it included), starts the timer for what was asked
// meanwhile: otherwise no pass would ever run again.
class TRepartiteurRepos::TPasseEnCours
{
public:
    explicit TPasseEnCours(TRepartiteurRepos &r)
        : FR(r)
    {
        FR.FEnCours = true;
    }
    ~TPasseEnCours()
    {
        FR.FEnCours = false;
        if (FR.FReportee) {
            FR.FReportee = false;
            FR.FMinuterie.start();
        }
    }
    TPasseEnCours(const TPasseEnCours &) = delete;
    TPasseEnCours &operator=(const TPasseEnCours &) = delete;

private:
    TRepartiteurRepos &FR;
};

void TRepartiteurRepos::Demander()
{
    if (FEnCours)
        FReportee = true;
    else if (!FMinuterie.isActive())
        FMinuterie.start();
}

void TRepartiteurRepos::Executer()
{
    if (FEnCours) {
        FReportee = true;
        return;
    }
    FMinuterie.stop();
    FReportee = false;
    const TPasseEnCours passe(*this);
    ExecuterJusqua(std::numeric_limits<int>::max());
}

void TRepartiteurRepos::ExecuterAvantSaisie()
{
    if (FEnCours || !PassePrevue())
        return;
    FMinuterie.stop();
    // The autosave keeps its idle moment: the whole pass follows the flush.
    FReportee = true;
    const TPasseEnCours passe(*this);
    ExecuterJusqua(OrdreEtatCommandes);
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
