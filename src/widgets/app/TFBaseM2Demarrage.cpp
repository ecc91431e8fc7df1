// The main window's start, settings and shutdown.
#include "app/TFBaseM2.h"

#include "app/Aide.h"
#include "app/ConfigurerAppli.h"
#include "app/InitialiserAppli.h"
#include "app/InterfaceAppli.h"
#include "app/TFConfig.h"
#include "app/TFSelLangue.h"
#include "app/TFinfoRev.h"
#include "app/TextesNdC.h"
#include "controls/TDataControl.h"
#include "controls/TdcTabControl.h"
#include "document/TCalcul.h"
#include "document/TDocFich.h"
#include "document/TFPropEdit.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "shared/Curseurs.h"
#include "shared/Garde.h"
#include "shared/StringUtils.h"
#include "shared/WinRegFiche.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace orvane {

// Wires the settings store, the document component, the panel, the tab strip and the menus to this
// window's handlers. The constructor calls it after the actions, panels and menus exist, because
// it connects to them.
void TFBaseM2::ConnecterComposants()
{
    WR->OnChargeReg = [this] { WRChargeReg(); };
    WR->OnRangeReg = [this] { WRRangeReg(); };

    AppliquerReglagesOrvane(*DF);
    DF->CompWinReg = WR.get();
    DF->OnNouveau = [this](const QString &m, QString &PF, TCtrlFic *HF, TDoUndo *&DU, bool &ok) {
        DFNouveau(m, PF, HF, DU, ok);
    };
    DF->OnLire = [this](const QString &S, TCtrlFic *HF, int mode, TDoUndo *&DU, bool &ok, bool &modif) {
        DFLire(S, HF, mode, DU, ok, modif);
    };
    DF->OnEcrire = [this](const QString &S, TCtrlFic *HF, int mode, TDoUndo *&DU, bool &ok, bool &modif) {
        DFEcrire(S, HF, mode, DU, ok, modif);
    };
    // Gives the open document's reading report, or an empty report when no document is open.
    DF->OnRapportLecture = [] { return FichPbActif ? FichPbActif->Lecture : TRapportLecture(); };
    DF->OnInit = [this] { DFInit(); };
    DF->OnMaj = [this] { DFMaj(); };
    DF->OnDebutAppli = [this] { DFDebutAppli(); };

    DC->OnAfficher = [this](void *p) { DCAfficher(p); };
    DC->OnLireFiche = [this](void *p) { DCLireFiche(p); };
    // A data change updates the commands at once and redraws the tabs, whose colours depend on the
    // data.
    DC->OnDataChanged = [this] {
        MajEtatCommandes();
        RafraichirOnglets();
    };
    // An undo state change updates the commands at once, while typing only sets a flag so the
    // state is checked once at the next idle moment rather than on every keystroke.
    connect(DC, &TDataControl::EtatURChange, this, Garde([this] { MajEtatCommandes(); }));
    DC->OnSaisie = [this] { DemanderEtatCommandes(); };

    // Each tab the strip creates holds a new TCalcul, which the strip handles as a TObjTab.
    TC->OndcGetNouvelObjet = [](TObjTab *&ot) { ot = new TCalcul; };
    TC->OnSelectTab = [this](int ix, bool &ok) { TCSelectTab(ix, ok); };
    TC->OnDrawTab = [this](int ix, QPainter &cv, bool &fond) { TCDrawTab(ix, cv, fond); };
    connect(TC, &TCustomTabsZQ::OnChange, this, Garde([this] { TCChange(); }));
    connect(TC, &TCustomTabsZQ::OnChangeSel, this, Garde([this] { TCChangeSel(); }));

    // Every tab menu entry runs through CommandeOnglets; majListes is false only for Couper and
    // Copier.
    auto menuOnglets = [this](QAction *a, std::function<void()> f, bool majListes) {
        connect(a, &QAction::triggered, this, [this, f, majListes] { CommandeOnglets(f, majListes); });
    };
    menuOnglets(MITbCouper, [this] { TC->CouperTab(); }, false);
    menuOnglets(MITbCopier, [this] { TC->CopierTab(); }, false);
    menuOnglets(MITbCollerAvant, [this] { TC->CollerAvant(); }, true);
    menuOnglets(MITbCollerEnFin, [this] { TC->CollerEnFin(); }, true);
    menuOnglets(MiTbDupliquerEnFin, [this] { TC->DupliquerEnFin(); }, true);
    menuOnglets(MITbSupprimer, [this] { TC->Supprimer(); }, true);
    menuOnglets(MITbAjouter, [this] { TC->Ajouter(true); }, true);
    menuOnglets(MITbInserer, [this] { TC->Ajouter(false); }, true);
    menuOnglets(MITbRenommer, [this] { TC->Renommer(); }, true);
    menuOnglets(MIEnregistrerOngletCommeDefaut, [] { EnregistrerDefautAppli(); }, true);

    // Goes through Commande, so pending edits are captured first and a value that does not convert
    // cancels the dialog. The command state is read again after the dialog closes.
    connect(MIproprietes, &QAction::triggered, this, [this] {
        Commande([this] {
            if (!FichPbActif)
                return;
            EditerProprietesFichier(FichPbActif->FH, QString());
            MajEtatCommandes();
        });
    });
    // The cases are first taken from the strip in its order and then calculated. After that the
    // tab colours and the panel are shown again. The hourglass cursor lasts as long as this
    // lambda.
    connect(MiCalcul, &QAction::triggered, this, [this] {
        Commande([this] {
            if (!FichPbActif)
                return;
            // A case of many voussoirs and passage points takes seconds.
            TCurseurSablier sablier;
            MajObjetsOnglets();
            FichPbActif->CalculerTout();
            RafraichirOnglets();
            DC->Afficher();
        });
    });
    // Options, language and help go through Garde only and not Commande, so pending edits are not
    // captured before them.
    connect(MIoptions, &QAction::triggered, this, Garde([this] { ConfigurerAppli(*DF); }));
    connect(MILangue, &QAction::triggered, this, Garde([this] { ChoisirLangueMenu(); }));
    connect(MiIndexAide, &QAction::triggered, this, Garde([] { AfficherAide(); }));
}

void TFBaseM2::AfficherCaptionLangue()
{
    MILangue->setText(QStringLiteral("Langue (") + NomLangueActive() + u')');
}

// The caption changes only when SelectionnerLangue reports that a language was chosen.
void TFBaseM2::ChoisirLangueMenu()
{
    if (SelectionnerLangue())
        AfficherCaptionLangue();
}

// Always returns true. The calculation hooks installed here refer to this window, and the
// destructor resets them to null.
bool TFBaseM2::DebutAppli(bool dll)
{
    setWindowTitle(QStringLiteral("Orvane"));
    WR->NomAppli = QStringLiteral("Orvane");
    AppliquerReglagesOrvane(*DF);
    TC->SetMultiSelect(true);
    WR->AutoFile1._1ext = QStringLiteral("OVR");
    WR->AutoFile1.NoAutoAssoc = true;
    NotificationEtatCalcul = [this] { RafraichirOnglets(); };
    orvane::CalculerLesResultats = [this](bool tout, bool validation) { CalculerLesResultats(tout, validation); };
    DC->SetTabControl(TC);
    TC->InitPG();

    // The custom help entry, a separator and "A propos" are added after "Index de l'aide" created
    // by CreerMenus.
    MIAidePersonnalisee = CreerMenuAidePerso(MiHelp, QStringLiteral("Aide personnalisée"), QStringLiteral("*.*"));
    MiHelp->addSeparator();
    MiAbout = MiHelp->addAction(QStringLiteral("&A propos..."));
    connect(MiAbout, &QAction::triggered, this, Garde([] {
        if (TFinfoRev *f = CreerInfoRev())
            f->exec();
    }));

    // When the language texts cannot be loaded, the language entry is hidden rather than left
    // showing without a name.
    if (ChargerTextesNdC(false))
        AfficherCaptionLangue();
    else
        MILangue->setVisible(false);

    if (!dll) {
        DF->DebutAppli(u' ');
        DefinirFichierAide(DF->FichierAide());
        // Over the main window once it shows, and only after the start: a
        // message about the document named on the command line runs its own
        // event loop, and a window opened from it would cover it.
        if (FInfoRev)
            QTimer::singleShot(0, FInfoRev, [] {
                // FInfoRev is checked again when the timer fires, since it may have been reset to
                // null between scheduling and firing.
                if (FInfoRev)
                    FInfoRev->InitialShow();
            });
    }
    return true;
}

// Builds the revision window with its fixed text, the property editor, and the application's
// frames inside PnData bound to DC.
void TFBaseM2::DFDebutAppli()
{
    TFinfoRev *rev = CreerInfoRev();
    rev->setWindowTitle(QStringLiteral("Orvane"));
    rev->MemoRev->setPlainText(QStringLiteral("01/2021 : prise en charge des platebandes\n"
                                              "          complété méthodes de saisie\n"
                                              "12/2015 : version 64 bits\n"
                                              "Calcul d'arcs en maçonnerie"));
    CreerFPropEdit();
    InitialiserAppli(this, PnData, DC);
    // Shown by DebutAppli once the start is over (see there).
}

// Reads the recent-files history and the default folder from the same "DossierParDefaut" key that
// WRRangeReg writes.
void TFBaseM2::WRChargeReg()
{
    DF->GetHistoF();
    DF->SetDirDossDefaut(WR->GetStr(QStringLiteral("DossierParDefaut")));
}

void TFBaseM2::WRRangeReg()
{
    DF->PutHistoF();
    WR->PutStr(QStringLiteral("DossierParDefaut"), DF->DirDossDefaut());
    RangerRegAppli();
}

void TFBaseM2::closeEvent(QCloseEvent *e)
{
    // Once a close has been accepted, any later close event passes straight through without asking
    // again.
    if (FFermetureAcceptee) {
        e->accept();
        return;
    }
    bool permis = false;
    // gcQuitteDocument asks whether to abandon a value that does not convert; refusing leaves
    // permis false.
    Commande([&] {
        if (DF->DocActif()) {
            // A document modified only through its texts counts through
            // the tracker's counters too.
            DF->SetModified(FichPbActif ? FichPbActif->DU.Modified() : DF->Modified());
            permis = DF->Fermer(true);
        } else {
            permis = true;
        }
    }, gcQuitteDocument);
    // Kept for FermetureRefusee(); set on every close that asks, so it also clears after a refusal
    // followed by success.
    FFermetureRefusee = !permis;
    if (!permis) {
        e->ignore();
        // The capture attempt may have changed what is pending, so the commands are read again.
        MajEtatCommandes();
        return;
    }
    // Set before the shutdown so that a close event raised during FermerAppli or FinAppli is
    // accepted immediately.
    FFermetureAcceptee = true;
    // No document is left, so a focus change during the rest captures
    // nothing. The settings of every window (the revision window's box
    // included) are stored here, the autosave copies removed.
    Garder([this] {
        FermerAppli();
        DF->FinAppli();
    });
    e->accept();
}

} // namespace orvane
