#include "app/TFOrvane.h"

#include "app/ChampsFiche.h"
#include "app/InterfaceAppli.h"
#include "app/LectureFiche.h"
#include "controls/TModeleDataControl.h"
#include "controls/TPageControl.h"
#include "controls/TdcBaseRelais.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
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
#include <algorithm>
#include <functional>
#include <utility>
#include <QLabel>
#include <QPushButton>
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
    const TModeleDataControl *dc = DataControl();
    return dc ? dc->NbObjets() : 0;
}

bool TFOrvane::NoterCasAffiche(const TDonneesAppli &DA)
{
    // Only one case can be shown outside "Données", so a pass whose cases so
    // far are the start of those last shown shows the same cases.
    const TModeleDataControl *dc = DataControl();
    if (!dc || dc->DebutAffichage())
        FCasPasse.clear();
    FCasPasse.push_back(IdentiteObjet(&DA));
    const bool change = FCasPasse.size() > FCasAffiches.size()
        || !std::equal(FCasPasse.begin(), FCasPasse.end(), FCasAffiches.begin());
    FCasAffiches = FCasPasse;
    return change;
}

void TFOrvane::NoterDonneesMontrees(const TDonneesAppli &DA)
{
    FCRCMontre = DA.DA_CRC;
}

void TFOrvane::AfficherDonnees(TDonneesAppli &DA)
{
    SetDACourant(&DA);
    // Other cases, or this case changed under the drawing or the note (an
    // undo, say): what the page shows no longer belongs to them.
    const bool autresCas = NoterCasAffiche(DA);
    const bool changes = autresCas || (!FCalculEnCours && DA.DA_CRC != FCRCMontre);
    if (PC->currentIndex() != PageDonnees && changes) {
        FChangementParProgramme = true;
        PC->setCurrentIndex(PageDonnees);
        FChangementParProgramme = false;
        FPageCourante = PageDonnees;
    }
    size_t ix = 0;
    for (const TChampFiche &c : ChampsFiche()) {
        switch (c.Type) {
        case tcTexte:
            GEd[ix++]->AfficherValeurS(*c.Texte.Lire(DA));
            break;
        case tcReel:
            GEd[ix++]->AfficherValeurD(*c.Reel.Lire(DA));
            break;
        case tcEntier:
            GEd[ix++]->AfficherValeurI(*c.Entier.Lire(DA));
            break;
        case tcMemo:
            (c.Nom == QLatin1String("MmJoints") ? MmJoints : MmCharges)->AfficherValeur(*c.Texte.Lire(DA));
            break;
        }
    }
    MontrerStatut(&DA);
    MajBoutons();
}

void TFOrvane::LireFiche(TEntreesCas &E)
{
    // A read for the autosave copy goes into a copy of the case, which the
    // frame must not take for the case it shows.
    if (!TdcBaseRelais::ApercuEnCours())
        SetDACourant(&E.DA);
    size_t ix = 0;
    for (const TChampFiche &c : ChampsFiche()) {
        switch (c.Type) {
        case tcTexte:
            GEd[ix++]->LireValeurS(*c.Texte.Ecrire(E));
            break;
        case tcReel:
            GEd[ix++]->LireValeurD(*c.Reel.Ecrire(E));
            break;
        case tcEntier: {
            int v = *c.Entier.Ecrire(E);
            GEd[ix++]->LireValeurI(v);
            *c.Entier.Ecrire(E) = v;
            break;
        }
        case tcMemo:
            (c.Nom == QLatin1String("MmJoints") ? MmJoints : MmCharges)->LireValeur(*c.Texte.Ecrire(E));
            break;
        }
    }
    FinirLectureFiche(E);
}

bool TFOrvane::ValiderDonnees(TDonneesAppli &DA, QString &refus)
{
    SetDACourant(&DA);
    // The identifier field speaks only for the cases it shows: another
    // case's empty identifier must not refuse this one without a word.
    const bool affiche
        = std::find(FCasAffiches.begin(), FCasAffiches.end(), IdentiteObjet(&DA)) != FCasAffiches.end();
    if (TdcGenEdit *g = Champ(QStringLiteral("GEdRepere")); g && affiche && !g->ValOK())
        return false;
    return ValiderCas(DA, &refus);
}

void TFOrvane::Calculer(TDonneesAppli &DA)
{
    SetDACourant(&DA);
    CalculerCas(DA, CmBxAffiFuni->currentIndex());
    MontrerStatut(&DA);
}

void TFOrvane::MontrerStatut(const TDonneesAppli *DA)
{
    // The status of the case shown, while it holds the data calculated: a
    // refusal in the error colour, nothing of an earlier calculation.
    const TStatutCalcul s = DA ? StatutCalcul(*DA) : TStatutCalcul();
    PnStatutCalcul->setText(s.Texte);
    // A refusal may quote a long line: the whole of it in the tip, escaped
    // since a tip reads markup.
    PnStatutCalcul->setToolTip(s.Texte.isEmpty() ? QString()
                                                 : QStringLiteral("<p style=\"white-space:pre\">")
                                                       + s.Texte.toHtmlEscaped() + QStringLiteral("</p>"));
    PnStatutCalcul->setStyleSheet(s.Succes ? QStringLiteral("color: #008000;") : QStringLiteral("color: #FF0000;"));
    BtPlusDInfos->setEnabled(s.Termine);
}

void TFOrvane::Dessiner(TDonneesAppli *DA)
{
    if (!DA)
        return;
    SetDACourant(DA);
    NoterDonneesMontrees(*DA);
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
    NoterDonneesMontrees(*DA);
    MontrerStatut(DA);
    TCurseurOccupe occupe;
    // The note is written table by table; the view lays it out once, at the
    // end, rather than after every table.
    auto suivi = std::exchange(WB->Page.OnChange, nullptr);
    struct Fin
    {
        TPageWB &page;
        std::function<void()> &suivi;
        ~Fin()
        {
            page.OnChange = std::move(suivi);
            page.Charger(QString(page.Html()));
        }
    } fin{WB->Page, suivi};
    orvane::AfficherNdC(&WB->Page, *DA);
}

void TFOrvane::SuivreChangement(const std::function<void()> &changement)
{
    // Only a page that showed its case as it stood follows it: one left
    // behind by an edit still goes back to "Données" at the next display.
    const TDonneesAppli *avant = DACourant();
    const bool suivie = avant && FPageCourante != PageDonnees && avant->DA_CRC == FCRCMontre;
    changement();
    TDonneesAppli *DA = DACourant();
    if (!suivie || DA != avant || DA->DA_CRC == FCRCMontre)
        return;
    if (FPageCourante == PageDessin)
        Dessiner(DA);
    else if (FPageCourante == PageResultats)
        AfficherNdC(DA);
}

void TFOrvane::EffacerResultats()
{
    MontrerStatut(nullptr);
    if (FrmPbx)
        FrmPbx->Trace(QString(), FrmPbx->Fond());
    WB->Page.Charger(QString());
}

bool TFOrvane::PCChanging()
{
    PagePrecedente = PC->currentIndex();
    // What is being typed belongs to the case about to be calculated; a text
    // that does not convert keeps the frame on it (the user was told).
    if (!TModeleDataControl::EnregistrerTousChangements())
        return false;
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
        // The cases are shown again (pending passes, the calculation) before
        // the page is drawn.
        const bool avantCalcul = std::exchange(FCalculEnCours, true);
        struct Fin
        {
            bool &b;
            bool v;
            ~Fin() { b = v; }
        } fin{FCalculEnCours, avantCalcul};
        TCurseurOccupe occupe;
        // Nothing of an earlier calculation stays in view under its messages.
        EffacerResultats();
        CalculerAppli();
        if (const TDonneesAppli *DA = DACourant())
            NoterDonneesMontrees(*DA);
        // The validation may have replaced zero inputs (and said so): the
        // fields show what the case now holds.
        if (TModeleDataControl *dc = DataControl())
            dc->Afficher();
    }
    if (index == PageDessin)
        Dessiner(DACourant());
    else if (index == PageResultats)
        AfficherNdC(DACourant());
}

} // namespace orvane
