#include "app/TFBaseM2.h"

#include "app/EtatCommandes.h"
#include "app/InterfaceAppli.h"
#include "controls/TDataControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "controls/TdcTabControl.h"
#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "document/TMenusDocFich.h"
#include "document/TMinuterieSvgAuto.h"
#include "model/TDonneesAppli.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"
#include "shared/RepartiteurRepos.h"
#include "shared/WinRegFiche.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace orvane {

TFBaseM2 *FBaseM2 = nullptr;

TFBaseM2::TFBaseM2(QWidget *parent)
    : QMainWindow(parent)
{
    FBaseM2 = this;
    setObjectName(QStringLiteral("FBaseM2"));
    setWindowTitle(QStringLiteral("Orvane"));
    resize(1000, 720);
    SuivreTailleReglee(this);
    WR = std::make_unique<TWinRegFiche>(this);
    DF = std::make_unique<TDocFich>();
    CreerActions();
    CreerPanneaux();
    CreerMenus();
    CreerMenuOnglets();
    ConnecterComposants();
    FMinuterie = new TMinuterieSvgAuto(*DF, this);
    FMenusDF = new TMenusDocFich(*DF, nullptr, MiRecents, this);
    // A recent file replaces the document: the pending edits first, as "Ouvrir".
    FMenusDF->AvantClic = [this] { return Commande([] {}, gcQuitteDocument); };
    // Enter moves to the next field: seen before the controls get it.
    qApp->installEventFilter(this);
    FIdMajCommandes = TRepartiteurRepos::Instance().Ajouter(TRepartiteurRepos::OrdreEtatCommandes, [this] {
        if (!std::exchange(FMajCommandesDemandee, false))
            return;
        MajEtatCommandes();
    });
    MajEtatCommandes();
}

TFBaseM2::~TFBaseM2()
{
    qApp->removeEventFilter(this);
    TRepartiteurRepos::Instance().Retirer(FIdMajCommandes);
    // The hooks installed at start name this window.
    NotificationEtatCalcul = nullptr;
    orvane::CalculerLesResultats = nullptr;
    // The components call back into this window: drop them first.
    delete FMenusDF;
    FMenusDF = nullptr;
    delete FMinuterie;
    FMinuterie = nullptr;
    if (FichPbActif) {
        TFichPb *pb = FichPbActif;
        FichPbActif = nullptr;
        delete pb;
    }
    if (FBaseM2 == this)
        FBaseM2 = nullptr;
}

void TFBaseM2::CreerActions()
{
    auto action = [this](const QString &texte, const QString &bulle) {
        auto *a = new QAction(texte, this);
        a->setStatusTip(bulle);
        a->setToolTip(bulle.isEmpty() ? QString(texte).remove(u'&') : bulle);
        return a;
    };
    AcFichNv = action(QStringLiteral("&Nouveau"), QStringLiteral("nouvel éditeur"));
    AcFichNv->setShortcut(QKeySequence::New);
    AcFichOuv = action(QStringLiteral("&Ouvrir..."), QStringLiteral("ouvrir un fichier"));
    AcFichOuv->setShortcut(QKeySequence::Open);
    AcFichEnr = action(QStringLiteral("&Enregistrer"), QStringLiteral("enregistrer"));
    AcFichEnr->setShortcut(QKeySequence::Save);
    AcFichEnrSous = action(QStringLiteral("enregistrer &Sous..."), QString());
    // Where the platform gives "save as" no key (several desktops), the one
    // the others use.
    QList<QKeySequence> enrSous = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (enrSous.isEmpty())
        enrSous = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    AcFichEnrSous->setShortcuts(enrSous);
    AcFichFerm = action(QStringLiteral("&Fermer"), QStringLiteral("fermer la fenêtre"));
    AcFichFerm->setShortcut(QKeySequence::Close);
    AcEditUndo = action(QStringLiteral("&Défaire"), QString());
    AcEditUndo->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence::Undo});
    AcEditRedo = action(QStringLiteral("&Refaire"), QString());
    AcEditRedo->setShortcuts(QKeySequence::Redo);
    AcFichNv->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    AcFichOuv->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    AcFichEnr->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    AcFichFerm->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    for (QAction *a : {AcEditUndo, AcEditRedo})
        a->setShortcutContext(Qt::ApplicationShortcut);

    auto commandeDF = [this](QAction *a, std::function<void()> f, TGenreCommande genre) {
        connect(a, &QAction::triggered, this, [this, f, genre] { Commande(f, genre); });
    };
    commandeDF(AcFichNv, [this] { DF->Nouveau(); }, gcQuitteDocument);
    commandeDF(AcFichOuv, [this] { DF->Ouvrir(QString()); }, gcQuitteDocument);
    commandeDF(AcFichEnr, [this] { DF->Enregistrer(); }, gcDocument);
    commandeDF(AcFichEnrSous, [this] { DF->EnregistrerSous(); }, gcDocument);
    commandeDF(AcFichFerm, [this] { DF->Fermer(true); }, gcQuitteDocument);
    // The panel captures the field being typed in itself before it replays.
    connect(AcEditUndo, &QAction::triggered, this, Garde([this] { DC->Undo(); }));
    connect(AcEditRedo, &QAction::triggered, this, Garde([this] { DC->Redo(); }));
}

void TFBaseM2::CreerPanneaux()
{
    TBrEdit = addToolBar(QStringLiteral("Edition"));
    TBrEdit->setObjectName(QStringLiteral("TBrEdit"));
    TBrEdit->setMovable(false);
    TBrEdit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TBrEdit->addAction(AcFichNv);
    TBrEdit->addAction(AcFichOuv);
    TBrEdit->addAction(AcFichEnr);
    TBrEdit->addAction(AcFichFerm);
    TBrEdit->addSeparator();
    DC = new TDataControl(TBrEdit);
    DC->setObjectName(QStringLiteral("DC"));
    DC->SetDC_listes(true);
    TBrEdit->addWidget(DC);

    PnTC = new QWidget(this);
    PnTC->setObjectName(QStringLiteral("PnTC"));
    setCentralWidget(PnTC);
    auto *l = new QVBoxLayout(PnTC);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    TC = new TdcTabControl(PnTC);
    TC->setObjectName(QStringLiteral("TC"));
    TC->SetMargeHaute(2);
    TC->SetTabsHeight(20);
    TC->SetTabsBoutons(true);
    TC->SetDataControl(DC);
    TC->setEnabled(false);
    l->addWidget(TC);

    PnPgs = new QWidget(PnTC);
    PnPgs->setObjectName(QStringLiteral("PnPgs"));
    l->addWidget(PnPgs, 1);
    auto *lp = new QVBoxLayout(PnPgs);
    lp->setContentsMargins(0, 0, 0, 0);
    PnData = new QWidget(PnPgs);
    PnData->setObjectName(QStringLiteral("PnData"));
    PnPG = new QWidget(PnPgs);
    PnPG->setObjectName(QStringLiteral("PnPG"));
    lp->addWidget(PnData, 1);
    lp->addWidget(PnPG, 1);
    PnData->hide();
    PnPG->hide();

    auto *lpg = new QVBoxLayout(PnPG);
    GBmemo = new QGroupBox(QStringLiteral("Mémo"), PnPG);
    lpg->addWidget(GBmemo);
    auto *lm = new QVBoxLayout(GBmemo);
    MemoFich = new TdcMemo(GBmemo);
    MemoFich->setObjectName(QStringLiteral("MemoFich"));
    MemoFich->SetDataControl(DC);
    MemoFich->SetURtext(QStringLiteral("mémo du fichier"));
    MemoFich->SetRefuserSaisieMult(true);
    lm->addWidget(MemoFich);
}

void TFBaseM2::CreerMenus()
{
    MIfichiers = menuBar()->addMenu(QStringLiteral("&Fichiers"));
    MIfichiers->addAction(AcFichNv);
    MiRecents = MIfichiers->addMenu(QStringLiteral("&Récents"));
    MIfichiers->addAction(AcFichOuv);
    MIfichiers->addAction(AcFichEnr);
    MIfichiers->addAction(AcFichEnrSous);
    MIfichiers->addAction(AcFichFerm);
    MIfichiers->addSeparator();
    MiQuitter = MIfichiers->addAction(QStringLiteral("&Quitter"));
    MiQuitter->setStatusTip(QStringLiteral("Quitter l'application"));
    MiQuitter->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence::Quit});
    connect(MiQuitter, &QAction::triggered, this, &QWidget::close);
    MIfichiers->addSeparator();
    MIproprietes = MIfichiers->addAction(QStringLiteral("Propriétés ..."));
    // Each entry of this menu captures the pending edits itself (a recent
    // file before it replaces the document): opening the menu does not, so
    // that a refused value is reported once, by the entry chosen.

    MiEdition = menuBar()->addMenu(QStringLiteral("&Edition"));
    MiEdition->addAction(AcEditUndo);
    MiEdition->addAction(AcEditRedo);

    MiCalcul = menuBar()->addAction(QStringLiteral("&Calcul"));
    MiVoir = menuBar()->addMenu(QStringLiteral("&Voir"));
    MIoptions = MiVoir->addAction(QStringLiteral("&Options..."));
    MIoptions->setStatusTip(QStringLiteral("paramétrages du logiciel"));
    MILangue = menuBar()->addAction(QStringLiteral("Langue"));
    MiHelp = menuBar()->addMenu(QStringLiteral("&Aide"));
    MiIndexAide = MiHelp->addAction(QStringLiteral("&Index de l'aide"));
    MiIndexAide->setShortcut(QKeySequence::HelpContents);
}

void TFBaseM2::CreerMenuOnglets()
{
    PPmTab = new QMenu(this);
    MITbCouper = PPmTab->addAction(QStringLiteral("Couper"));
    MITbCopier = PPmTab->addAction(QStringLiteral("Copier"));
    MITbCollerAvant = PPmTab->addAction(QStringLiteral("Coller avant"));
    MITbCollerEnFin = PPmTab->addAction(QStringLiteral("Coller en fin"));
    MiTbDupliquerEnFin = PPmTab->addAction(QStringLiteral("Dupliquer en fin"));
    PPmTab->addSeparator();
    MITbSupprimer = PPmTab->addAction(QStringLiteral("Supprimer"));
    MITbAjouter = PPmTab->addAction(QStringLiteral("Ajouter"));
    MITbInserer = PPmTab->addAction(QStringLiteral("Insérer"));
    MITbRenommer = PPmTab->addAction(QStringLiteral("Renommer"));
    PPmTab->addSeparator();
    MIEnregistrerOngletCommeDefaut = PPmTab->addAction(QStringLiteral("Enregistrer l'onglet comme défaut"));
    TC->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TC, &QWidget::customContextMenuRequested, this, Garde([this](const QPoint &p) {
        if (!TC->isEnabled())
            return;
        if (!Commande([] {}))
            return;
        // The menu acts on the tab clicked, not on a selection elsewhere.
        if (!TC->SelectionnerPourMenu(p))
            return;
        PPmTabPopup();
        PPmTab->popup(TC->mapToGlobal(p));
    }));
}

void TFBaseM2::AfficherTitre()
{
    const QString t = TitreFenetre(FichPbActif != nullptr, FichPbActif ? FichPbActif->pathF : QString());
    // The window's caption is what the desktop shows for the program too.
    setWindowTitle(t);
}

void TFBaseM2::MajEtatCommandes()
{
    bool modifie = false;
    bool saisie = false;
    if (FichPbActif)
        Garder([&] {
            saisie = SaisieEnCours();
            modifie = FichPbActif->DU.Modified() || saisie;
        });
    // A text being typed is an edit that "Défaire" takes in, then undoes.
    const bool defaire = DC->BoutonUndoActif() || (saisie && !DC->UndoRedoEnCours());
    const TEtatCommandes e = EtatCommandes(FichPbActif != nullptr, modifie, defaire, DC->BoutonRedoActif());
    AcFichNv->setEnabled(e.Nouveau);
    AcFichOuv->setEnabled(e.Ouvrir);
    AcFichEnr->setEnabled(e.Enregistrer);
    AcFichEnrSous->setEnabled(e.EnregistrerSous);
    AcFichFerm->setEnabled(e.Fermer);
    MIproprietes->setEnabled(e.Proprietes);
    MiCalcul->setEnabled(e.Calcul);
    TC->setEnabled(e.Onglets);
    AcEditUndo->setEnabled(e.Defaire);
    AcEditRedo->setEnabled(e.Refaire);
}

void TFBaseM2::AfficherPanneau(QChar mode)
{
    PnData->setVisible(mode == u'F');
    PnPG->setVisible(mode == u'T');
}

QString TFBaseM2::NomDuFichier() const
{
    if (!FichPbActif)
        return QString();
    const QString p = FichPbActif->pathF;
    return p.mid(p.lastIndexOf(u'/') + 1);
}

bool TFBaseM2::Commande(const std::function<void()> &f, TGenreCommande genre)
{
    bool ok = false;
    Garder([&] {
        if (!TModeleDataControl::EnregistrerTousChangements(
                genre == gcQuitteDocument ? TModeleDataControl::srDemander : TModeleDataControl::srRefuser))
            return;
        f();
        ok = true;
    });
    return ok;
}

bool TFBaseM2::SaisieEnCours() const
{
    // A value typed and not yet left counts as a modification: the save
    // button must not wait for the focus to move. Only a look: the autosave
    // pass asks it inside any command, and the relays' state belongs to the
    // read pass that takes the text.
    const auto memos = findChildren<TdcMemo *>();
    for (TdcMemo *m : memos)
        if (m->Relais().ChangeDuCdS())
            return true;
    const auto champs = findChildren<TdcGenEdit *>();
    for (TdcGenEdit *g : champs)
        if (g->Relais().ChangeDuCdS())
            return true;
    return false;
}

void TFBaseM2::DemanderEtatCommandes()
{
    FMajCommandesDemandee = true;
    TRepartiteurRepos::Instance().Demander();
}

bool TFBaseM2::eventFilter(QObject *o, QEvent *e)
{
    // A field left with its text back as it showed records nothing: the
    // commands enabled while it was being typed are looked at again.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::FocusOut) && FichPbActif && o->isWidgetType()
        && static_cast<QWidget *>(o)->window() == this) {
        DemanderEtatCommandes();
    }
    // The window's undo and redo outrank an editor's own text undo, which
    // claims the same keys: an override left unclaimed lets the shortcut take
    // the key, and a key that still comes (nothing to undo) does nothing.
    if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) && o->isWidgetType()
        && static_cast<QWidget *>(o)->window() == this && ToucheDefaireRefaire(static_cast<QKeyEvent *>(e)))
        return true;
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier
            && !k->isAutoRepeat()) {
            QWidget *w = QApplication::focusWidget();
            const bool champ = w && w == o && w->window() == this && !qobject_cast<QPlainTextEdit *>(w)
                && !qobject_cast<QTextEdit *>(w) && !qobject_cast<QAbstractButton *>(w);
            // A key the field leaves unused goes on to its parents: the same
            // key, not a new one.
            const bool propage
                = w && o != w && o->isWidgetType() && static_cast<QWidget *>(o)->isAncestorOf(w);
            // Only a key both pressed and released in the field moves on (not
            // the release of a key that closed a menu or a dialog).
            if (!propage && e->type() == QEvent::KeyPress) {
                FEntree = champ ? w : nullptr;
            } else if (champ && FEntree == w && e->type() == QEvent::KeyRelease) {
                FEntree = nullptr;
                focusNextChild();
                return false;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

bool TFBaseM2::ToucheDefaireRefaire(const QKeyEvent *k) const
{
    const QKeySequence touche(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
    return AcEditUndo->shortcuts().contains(touche) || AcEditRedo->shortcuts().contains(touche);
}

bool TFBaseM2::event(QEvent *e)
{
    const bool r = QMainWindow::event(e);
    // A page shown may raise the layout's needs: the window never grows
    // itself past its screens (the pages scroll instead).
    if (e->type() == QEvent::LayoutRequest && isVisible())
        AjusterFicheAEcran(this);
    return r;
}

void TFBaseM2::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    AjusterFicheAEcran(this);
    if (!focusWidget() && PnPG->isVisible())
        MemoFich->setFocus();
}

} // namespace orvane
