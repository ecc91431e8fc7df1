#include "document/TCalcul.h"

#include "model/TDonneesAppli.h"
#include "shared/Ansi.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/Garde.h"
#include "shared/StringUtils.h"

namespace orvane {

TCalcul::TCalcul()
{
    DU.OnDemandeEtatExt = [this](bool &m) { m = DAP && DAP->Modified(); };
    DU.OnClearModified = [this](TDoUndo *) {
        if (DAP)
            DAP->ClearModified();
    };
    DAP = std::make_unique<TDonneesAppli>();
    DAP->InitDA();
    DAP->Calcul_ = this;
}

TCalcul::~TCalcul() = default;

namespace {
std::unique_ptr<TCalcul> Termine(std::unique_ptr<TCalcul> c)
{
    c->DAP->SetResultatCalcul(0);
    c->DAP->ClearModified();
    return c;
}
} // namespace

std::unique_ptr<TCalcul> TCalcul::CreateFromStr(
    QString &S, int vbase, int via, bool &entier, QString &nom)
{
    entier = false;
    if (vbase >= 5) {
        // The block leaves S first, so that a failure drops this case only.
        bool ferme = false;
        QString bloc = ExtraireTexteDelimite(S, false, ferme);
        nom = ExtraireLigne(bloc);
        auto c = std::make_unique<TCalcul>();
        c->nomtab = nom;
        const bool image = c->DAP->StrToDA(bloc, via);
        entier = ferme && image;
        return Termine(std::move(c));
    }
    // Unframed, the name stays on S until the case is made: a failure there
    // takes nothing off S, and the body reader stops.
    nom = S.left(S.indexOf(QStringLiteral("\r\n")));
    auto c = std::make_unique<TCalcul>();
    ExtraireLigne(S);
    c->nomtab = nom;
    entier = c->DAP->StrToDA(S, via);
    return Termine(std::move(c));
}

void TCalcul::Assign(const TObjTab &src)
{
    TObjTab::Assign(src);
    const auto *c = dynamic_cast<const TCalcul *>(&src);
    if (!c)
        throw EErreur(QStringLiteral("mauvaise assignation à TCalcul"));
    // Copying a case onto itself would reset it before reading it.
    if (c != this)
        DAP->CopierDA(*c->DAP);
}

QString TCalcul::SaveToStr(bool dll) const
{
    return SaveToStr(*DAP, dll);
}

QString TCalcul::SaveToStr(const TDonneesAppli &DA, bool dll) const
{
    return DelimiterTexte(nomtab + QStringLiteral("\r\n") + DA.DAToStr(dll), false);
}

QString TCalcul::CalcToStr(bool dll) const
{
    return DAP->DAToStr(dll);
}

bool TCalcul::RamenerEnAnsi()
{
    nomtab = EnAnsi(nomtab);
    const QString image = DAP->DAToStr();
    if (EnAnsi(image) == image)
        return true;
    return DAP->ModifierTextes([](TEntreesCas &e) {
        for (QString *t : { &e.Indice, &e.DateIndice, &e.Repere, &e.Data.JointsTxt, &e.Data.ChargesTxt,
                 &e.Data.DataCalq.PathImage, &e.Data.DataCalq.jointspix })
            *t = EnAnsi(*t);
    });
}

QString TCalcul::TitreCalcul() const
{
    return DAP->Repere;
}

int TCalcul::EtatCalcul() const
{
    // A state reached on other inputs is not the case's state.
    return DAP ? DAP->ResultatPresent() : 0;
}

bool TCalcul::ValiderDonnees()
{
    return DAP->ValiderDonnees();
}

void TCalcul::AfficherDonnees()
{
    DAP->AfficherDonnees();
    DAP->PremierAffichageFait = true;
}

void TCalcul::LireFiche()
{
    if (DAP->PremierAffichageFait)
        DAP->LireFiche();
}

bool TCalcul::Calculer(bool AvecValidation)
{
    // Several cases may be calculated in a row: their messages name the tab.
    TSujetMessages sujet(nomtab);
    try {
        if (AvecValidation) {
            QString refus;
            if (!DAP->ValiderDonnees(&refus)) {
                DAP->NoterFinCalcul(TDonneesAppli::fcRefus, refus);
                return true;
            }
        }
        DAP->Calculer();
        return true;
    } catch (...) {
        // Noted before it is shown: what runs while the message is on screen
        // must not take the results of a search cut short for sound ones.
        const QString texte = TexteExceptionCourante();
        DAP->NoterFinCalcul(TDonneesAppli::fcArret, texte);
        MessageAppli(texte);
        return false;
    }
}

} // namespace orvane
