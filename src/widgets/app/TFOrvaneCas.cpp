#include "app/TFOrvane.h"

#include "app/ChampsFiche.h"
#include "app/InterfaceAppli.h"
#include "app/LectureFiche.h"
#include "controls/TGenEdit.h"
#include "controls/TPageControl.h"
#include "document/TFichPb.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "model/ValidationCas.h"
#include "output/DessinerCas.h"
#include "output/NoteCalcul.h"
#include "output/TFrmPbx.h"
#include "output/TVuePageWB.h"
#include "shared/Curseurs.h"
#include "shared/RegistreIds.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace orvane {

namespace {

// The wait cursor for the length of a scope.
struct TCurseurOccupe
{
    TCurseurOccupe() { CurseurSablier(); }
    ~TCurseurOccupe() { RestaurerCurseur(); }
    TCurseurOccupe(const TCurseurOccupe &) = delete;
    TCurseurOccupe &operator=(const TCurseurOccupe &) = delete;
};

} // namespace

TDonneesAppli *TFOrvane::DACourant() const
{
    return static_cast<TDonneesAppli *>(ObjetIdentite(FDACourant));
}

void TFOrvane::SetDACourant(TDonneesAppli *DA)
{
    FDACourant = IdentiteObjet(DA);
}

int TFOrvane::NbObjets() const
{
    return FichPbActif ? int(FichPbActif->CalculsSel.size()) : 0;
}

bool TFOrvane::NoterCasAffiche(const TDonneesAppli &DA)
{
    // Only one case can be shown outside "Données", so a pass whose cases so
    // far are the start of those last shown shows the same cases.
    FCasPasse.clear();
    FCasPasse.push_back(IdentiteObjet(&DA));
    const bool change = FCasPasse.size() > FCasAffiches.size()
        || !std::equal(FCasPasse.begin(), FCasPasse.end(), FCasAffiches.begin());
    FCasAffiches = FCasPasse;
    return change;
}

void TFOrvane::AfficherDonnees(TDonneesAppli &DA)
{
    SetDACourant(&DA);
    if (NoterCasAffiche(DA) && PC->currentIndex() != PageDonnees) {
        FChangementParProgramme = true;
        PC->setCurrentIndex(PageDonnees);
        FChangementParProgramme = false;
        FPageCourante = PageDonnees;
    }
    const std::vector<TChampFiche> &champs = ChampsFiche();
    size_t ix = 0;
    for (const TChampFiche &c : champs) {
        switch (c.Type) {
        case tcTexte:
            GEd[ix++]->SetValeurS(*c.Texte(DA));
            break;
        case tcReel:
            GEd[ix++]->SetValeurD(*c.Reel(DA));
            break;
        case tcEntier:
            GEd[ix++]->SetValeurI(*c.Entier(DA));
            break;
        case tcMemo:
            (c.Nom == QLatin1String("MmJoints") ? MmJoints : MmCharges)
                ->setPlainText(QString(*c.Texte(DA)).replace(QLatin1String("\r\n"), QLatin1String("\n")));
            break;
        }
    }
    MajBoutons();
}

void TFOrvane::LireFiche(TDonneesAppli &DA)
{
    SetDACourant(&DA);
    size_t ix = 0;
    for (const TChampFiche &c : ChampsFiche()) {
        switch (c.Type) {
        case tcTexte:
            *c.Texte(DA) = GEd[ix++]->ValeurS();
            break;
        case tcReel:
            *c.Reel(DA) = GEd[ix++]->ValeurD();
            break;
        case tcEntier:
            *c.Entier(DA) = GEd[ix++]->ValeurI();
            break;
        case tcMemo:
            *c.Texte(DA) = (c.Nom == QLatin1String("MmJoints") ? MmJoints : MmCharges)
                               ->toPlainText()
                               .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            break;
        }
    }
    FinirLectureFiche(DA);
}

bool TFOrvane::ValiderDonnees(TDonneesAppli &DA)
{
    SetDACourant(&DA);
    DA.DonneesValides = false;
    if (TGenEdit *g = Champ(QStringLiteral("GEdRepere")); g && !g->ValOK())
        return false;
    return ValiderCas(DA);
}

void TFOrvane::Calculer(TDonneesAppli &DA)
{
    SetDACourant(&DA);
    const TStatutCalcul s = CalculerCas(DA, CmBxAffiFuni->currentIndex());
    if (s.Termine)
        MontrerStatut(s.Texte, s.Succes);
}

void TFOrvane::MontrerStatut(const QString &texte, bool succes)
{
    PnStatutCalcul->setText(texte);
    PnStatutCalcul->setStyleSheet(succes ? QStringLiteral("color: #008000;") : QStringLiteral("color: #FF0000;"));
}

void TFOrvane::Dessiner(TDonneesAppli *DA)
{
    if (!DA)
        return;
    SetDACourant(DA);
    if (FrmPbx)
        DessinerCas(*FrmPbx, *DA, CmBxAffiFuni->currentIndex() == 0, SBechCharges->value());
}

void TFOrvane::ReDessiner()
{
    Dessiner(DACourant());
}

void TFOrvane::AfficherNdC(TDonneesAppli *DA)
{
    if (!DA)
        return;
    SetDACourant(DA);
    TCurseurOccupe occupe;
    orvane::AfficherNdC(&WB->Page, *DA);
}

bool TFOrvane::PCChanging()
{
    PagePrecedente = PC->currentIndex();
    return NbObjets() <= 1;
}

void TFOrvane::PCChange(int index)
{
    const int avant = FPageCourante;
    FPageCourante = index;
    if (FChangementParProgramme)
        return;
    PagePrecedente = avant;
    if (index == PageDonnees)
        return;
    if (avant == PageDonnees) {
        TCurseurOccupe occupe;
        CalculerAppli();
    }
    if (index == PageDessin)
        Dessiner(DACourant());
    else if (index == PageResultats)
        AfficherNdC(DACourant());
}

} // namespace orvane
