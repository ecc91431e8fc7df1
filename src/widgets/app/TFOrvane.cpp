/*
 * Builds the case window: a tab control with data, drawing and results pages, and a Synthèse
 * button below it. The data page is generated from the ChampsFiche table, where each non-memo
 * entry becomes a TdcGenEdit placed either in the parameter group box or in the general grid and
 * collected in GEd. Lier later binds those fields and the two memos to one data control. Connecter
 * routes every button through Garde to its handler and hooks the tab control's OnChanging
 * callback. CreerFrameAppli creates the window, sets FOrvane, inserts it into the parent's layout,
 * sets the listing columns and style and registers it as the case form, and the destructor undoes
 * that registration and unhooks the tab control.
 */
#include "app/TFOrvane.h"

#include "app/ChampsFiche.h"
#include "app/TextesFiche.h"
#include "controls/TModeleDataControl.h"
#include "controls/TPageControl.h"
#include "controls/TdcGenEdit.h"
#include "controls/TdcMemo.h"
#include "output/ColonnesListages.h"
#include "output/NoteCalcul.h"
#include "output/TFrmPbx.h"
#include "output/TVuePageWB.h"
#include "output/TblHtml.h"
#include "shared/Garde.h"
#include "shared/Polices.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace orvane {

// A QPointer, so it reads as null once the window is destroyed.
QPointer<TFOrvane> FOrvane;

namespace {

// Carriage returns in the tooltip become newlines, so "a\rb" shows on two lines; the replacement
// works on a copy and leaves c.Bulle unchanged.
QLabel *Libelle(const TChampFiche &c, QWidget *parent)
{
    auto *l = new QLabel(c.Libelle, parent);
    if (!c.Bulle.isEmpty()) {
        QString b = c.Bulle;
        l->setToolTip(b.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    return l;
}

// The memo's own table entry is looked up by its name for its URtext, so nom must name an entry of
// ChampsFiche.
TdcMemo *Memo(const QString &nom, QWidget *parent)
{
    auto *m = new TdcMemo(parent);
    m->setObjectName(nom);
    m->SetURtext(ChampFiche(nom)->URtext);
    // With no wrapping and both bars always shown, a long line scrolls sideways instead of
    // breaking a row of columns.
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Columns of numbers line up in a fixed-pitch font, at the size of the
    // system's: the font it names may have unequal advances.
    const QFont systeme = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m->setFont(PoliceChasseFixe(systeme.family(), QFontInfo(systeme).pixelSize()));
    // A few lines at least; the splitter gives them the rest, and the frame
    // still fits a 768-pixel screen.
    m->setMinimumHeight(4 * m->fontMetrics().lineSpacing());
    return m;
}

QPushButton *Bouton(const QString &nom, const QString &texte, QWidget *parent)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    return b;
}

QLabel *Entete(const QString &nom, const QString &texte, QWidget *parent)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setFrameShape(QFrame::StyledPanel);
    // One line, never what sets the frame's width.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return l;
}

} // namespace

TFOrvane::TFOrvane(QWidget *proprietaire, QWidget *parent)
    : QWidget(parent)
    , Fownerform(proprietaire)
{
    setObjectName(QStringLiteral("FOrvane"));
    Construire();
    Connecter();
}

TFOrvane::~TFOrvane()
{
    // The case-form registration is cleared only if it still names this window.
    if (FicheCas() == this)
        DefinirFicheCas(nullptr);
    // The pages are taken down after this object: their changes must no
    // longer reach it.
    PC->OnChanging = nullptr;
    // Removes every connection from the tab control to this object, including the currentChanged
    // one to PCChange; OnChanging is a plain callback and is cleared on its own above.
    disconnect(PC, nullptr, this, nullptr);
}

TdcGenEdit *TFOrvane::Champ(const QString &nom) const
{
    // A linear search by object name; memos are not in GEd, so a memo name gives null like any
    // unknown name.
    for (TdcGenEdit *g : GEd)
        if (g->objectName() == nom)
            return g;
    return nullptr;
}

void TFOrvane::Lier(TModeleDataControl *DC)
{
    FDC = DC;
    for (TdcGenEdit *g : GEd)
        g->SetDataControl(DC);
    MmJoints->SetDataControl(DC);
    MmCharges->SetDataControl(DC);
}

TModeleDataControl *TFOrvane::DataControl() const
{
    // FDC is handed out only while TModeleDataControl::Panneaux still lists it; otherwise the
    // result is null.
    return FDC && TModeleDataControl::Panneaux().contains(FDC) ? FDC : nullptr;
}

void TFOrvane::Construire()
{
    PC = new TPageControl(this);
    PC->setObjectName(QStringLiteral("PC"));
    // Tabs sit below the pages.
    PC->setTabPosition(QTabWidget::South);
    // Each page is built before it is added; the drawing page also creates the shared drawing
    // frame inside PnDessin.
    TSdata = ConstruirePageDonnees();
    TSefforts = ConstruirePageDessin();
    TSresultats = ConstruirePageResultats();
    PC->addTab(TSdata, QStringLiteral("Données"));
    PC->addTab(TSefforts, QStringLiteral("Dessin"));
    PC->addTab(TSresultats, QStringLiteral("Résultats"));

    auto *bas = new QHBoxLayout;
    BtSynthese = Bouton(QStringLiteral("BtSynthese"), QStringLiteral("Synthèse"), this);
    bas->addWidget(BtSynthese);
    bas->addStretch();

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PC, 1);
    l->addLayout(bas);
}

QWidget *TFOrvane::ConstruirePageDonnees()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TSdata"));
    PnDataH = new QWidget(page);
    PnDataH->setObjectName(QStringLiteral("PnDataH"));
    GBxParams = new QGroupBox(QStringLiteral(" Paramètres de calcul "), PnDataH);
    GBxParams->setObjectName(QStringLiteral("GBxParams"));

    auto *gGen = new QGridLayout;
    auto *gPar = new QGridLayout(GBxParams);
    int ligneGen = 0;
    int lignePar = 0;
    const QWidget *dernierLibelle = nullptr;
    QString libellePrec;
    // Table order sets row order in each grid; memo entries are skipped here and built by Memo
    // further down.
    for (const TChampFiche &c : ChampsFiche()) {
        if (c.Type == tcMemo)
            continue;
        // These five names go to the Paramètres group box; every other non-memo field goes to the
        // general grid.
        const bool parametre = c.Nom == QLatin1String("GEdNbMinJts") || c.Nom == QLatin1String("GEdNbPtsPassage")
            || c.Nom == QLatin1String("GEdNbPasEffNor") || c.Nom == QLatin1String("GEdAmpEffNor")
            || c.Nom == QLatin1String("GEdRedEffNor");
        // The host must match the grid chosen below, since the caption label is created on the
        // host too.
        QWidget *hote = parametre ? static_cast<QWidget *>(GBxParams) : PnDataH;
        auto *g = new TdcGenEdit(hote);
        g->setObjectName(c.Nom);
        g->SetURtext(c.URtext);
        g->SetLibelle(LibelleAffiche(c));
        g->Modele().Nom = c.Nom;
        switch (c.Type) {
        case tcReel:
            g->SetGE_TypeVal(_double);
            g->SetGE_ChnFrmt(c.Format);
            break;
        case tcEntier:
            g->SetGE_TypeVal(_integer);
            break;
        default:
            g->SetGE_TypeVal(_string);
            break;
        }
        g->SetGE_CoefAff(1);
        // Numeric fields are upper-cased, spaceless and limited to the character list for reals or
        // for integers; text fields get no filter.
        if (c.Type == tcReel || c.Type == tcEntier) {
            g->SetGE_FltrUpLo(ulUPcase);
            g->SetGE_FltrSpace(fsNoSpace);
            g->SetGE_FltrChars(fcAllowed);
            g->SetGE_FltrCharsList(c.Type == tcReel ? CaracteresReel : CaracteresEntier);
        }
        g->SetGE_ValMin(c.ValMin);
        g->SetGE_ValMax(c.ValMax);
        GEd.push_back(g);
        QGridLayout *grille = parametre ? gPar : gGen;
        // A reference to the chosen grid's counter, so the increment below advances the right
        // grid's rows.
        int &ligne = parametre ? lignePar : ligneGen;
        // Two fields under one caption (G / Q, left / right) share its row.
        if (c.Libelle == libellePrec && dernierLibelle) {
            grille->addWidget(g, ligne - 1, 2);
        } else {
            QLabel *lib = Libelle(c, hote);
            lib->setBuddy(g);
            grille->addWidget(lib, ligne, 0);
            grille->addWidget(g, ligne, 1);
            dernierLibelle = lib;
            ++ligne;
        }
        libellePrec = c.Libelle;
        // Text fields get a wider minimum (160) than numbers (70).
        g->setMinimumWidth(c.Type == tcTexte ? 160 : 70);
    }
    CmBxAffiFuni = new QComboBox(GBxParams);
    CmBxAffiFuni->setObjectName(QStringLiteral("CmBxAffiFuni"));
    CmBxAffiFuni->addItems(ChoixAffichageFuniculaires());
    CmBxAffiFuni->setCurrentIndex(1);
    // The display choice spans all three columns on the row after the last parameter.
    gPar->addWidget(CmBxAffiFuni, lignePar, 0, 1, 3);
    gGen->setColumnStretch(3, 1);
    gGen->setVerticalSpacing(2);
    gPar->setVerticalSpacing(2);
    // The stretch on the row after the last general field keeps the fields packed at the top.
    gGen->setRowStretch(ligneGen, 1);

    auto *hData = new QHBoxLayout(PnDataH);
    hData->setContentsMargins(4, 4, 4, 4);
    hData->addLayout(gGen, 1);
    // AlignTop keeps the group box at its own height beside a taller general grid.
    hData->addWidget(GBxParams, 0, Qt::AlignTop);

    // The joint list above the load list, the splitter between them.
    auto *pnJoints = new QWidget;
    PnInfoJ = Entete(QStringLiteral("PnInfoJ"),
                     QStringLiteral("Liste des joints (en m, de la gauche vers la droite) : Xintrados Zintrados "
                                    "Xextrados Zextrados [largeur] (; = commentaire)"),
                     pnJoints);
    MmJoints = Memo(QStringLiteral("MmJoints"), pnJoints);
    BtCollerJoints = Bouton(QStringLiteral("BtCollerJoints"), QStringLiteral("Coller les données"), pnJoints);
    BtGenArc = Bouton(QStringLiteral("BtGenArc"), QStringLiteral("Générer Arc"), pnJoints);
    BtCopierJ = Bouton(QStringLiteral("BtCopierJ"), QStringLiteral("Copier les données"), pnJoints);
    BtDecalquer = Bouton(QStringLiteral("BtDecalquer"), QStringLiteral("Décalquer"), pnJoints);
    BtImportListes = Bouton(QStringLiteral("BtImportListes"), QStringLiteral("Importer des listes..."), pnJoints);
    auto *bJ = new QHBoxLayout;
    for (QPushButton *b : {BtCollerJoints, BtGenArc, BtCopierJ, BtDecalquer, BtImportListes})
        bJ->addWidget(b);
    bJ->addStretch();
    auto *lJ = new QVBoxLayout(pnJoints);
    lJ->setContentsMargins(0, 0, 0, 0);
    lJ->addWidget(PnInfoJ);
    lJ->addWidget(MmJoints, 1);
    lJ->addLayout(bJ);

    auto *pnCharges = new QWidget;
    PnInfoCh = Entete(QStringLiteral("PnInfoCh"), QStringLiteral("Aide sur les modes de chargement"), pnCharges);
    PnInfoCh->setCursor(Qt::WhatsThisCursor);
    // The heading acts as a button: eventFilter turns a mouse release on it into the loading-mode
    // help.
    PnInfoCh->installEventFilter(this);
    MmCharges = Memo(QStringLiteral("MmCharges"), pnCharges);
    BtCollerCharges = Bouton(QStringLiteral("BtCollerCharges"), QStringLiteral("Coller les données"), pnCharges);
    BtCopierCh = Bouton(QStringLiteral("BtCopierCh"), QStringLiteral("Copier les données"), pnCharges);
    auto *bC = new QHBoxLayout;
    bC->addWidget(BtCollerCharges);
    bC->addWidget(BtCopierCh);
    bC->addStretch();
    auto *lC = new QVBoxLayout(pnCharges);
    lC->setContentsMargins(0, 0, 0, 0);
    lC->addWidget(PnInfoCh);
    lC->addWidget(MmCharges, 1);
    lC->addLayout(bC);

    SplJointsCharges = new QSplitter(Qt::Vertical, page);
    SplJointsCharges->setObjectName(QStringLiteral("SplJointsCharges"));
    SplJointsCharges->addWidget(pnJoints);
    SplJointsCharges->addWidget(pnCharges);
    // Neither list can be dragged down to nothing.
    SplJointsCharges->setChildrenCollapsible(false);
    // Spare height is shared 3 to 2: of 500 spare pixels, the joints get 300 and the loads 200.
    SplJointsCharges->setStretchFactor(0, 3);
    SplJointsCharges->setStretchFactor(1, 2);

    // On a small screen the page scrolls rather than the window growing
    // past the screen: the fields above, the lists shrinking to their least.
    auto *contenu = new QWidget;
    auto *l = new QVBoxLayout(contenu);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(PnDataH);
    l->addWidget(SplJointsCharges, 1);
    auto *defil = new QScrollArea(page);
    defil->setObjectName(QStringLiteral("SBxData"));
    defil->setFrameShape(QFrame::NoFrame);
    defil->setWidgetResizable(true);
    defil->setWidget(contenu);
    auto *lp = new QVBoxLayout(page);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(defil);
    return page;
}

QWidget *TFOrvane::ConstruirePageDessin()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TSefforts"));
    PnDessin = new QWidget(page);
    PnDessin->setObjectName(QStringLiteral("PnDessin"));
    PnDessin->setMinimumSize(100, 100);
    auto *bas = new QWidget(page);
    auto *lib = new QLabel(QStringLiteral("échelle des charges"), bas);
    SBechCharges = new QScrollBar(Qt::Horizontal, bas);
    SBechCharges->setObjectName(QStringLiteral("SBechCharges"));
    // A symmetric range with 0 in the middle, stepping 20 per page click.
    SBechCharges->setRange(-100, 100);
    SBechCharges->setPageStep(20);
    SBechCharges->setValue(0);
    SBechCharges->setMinimumWidth(200);
    BtCouleurs = Bouton(QStringLiteral("BtCouleurs"), QStringLiteral("Couleurs"), bas);
    auto *lb = new QHBoxLayout(bas);
    lb->setContentsMargins(4, 2, 4, 2);
    lb->addWidget(lib);
    lb->addWidget(SBechCharges, 1);
    lb->addWidget(BtCouleurs);
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PnDessin, 1);
    l->addWidget(bas);
    // The shared drawing frame lives here until another window re-hosts it.
    CreerFrmPbx(Fownerform, PnDessin);
    return page;
}

QWidget *TFOrvane::ConstruirePageResultats()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TSresultats"));
    auto *titre = new QLabel(QStringLiteral("Résultats détaillés :"), page);
    auto *statut = new QFrame(page);
    statut->setFrameShape(QFrame::StyledPanel);
    PnStatutCalcul = new QLabel(statut);
    PnStatutCalcul->setObjectName(QStringLiteral("PnStatutCalcul"));
    PnStatutCalcul->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A refusal quotes the user's line: shown as typed, never as markup.
    PnStatutCalcul->setTextFormat(Qt::PlainText);
    BtPlusDInfos = Bouton(QStringLiteral("BtPlusDInfos"), QStringLiteral("plus d'infos..."), statut);
    auto *ls = new QHBoxLayout(statut);
    ls->setContentsMargins(4, 2, 4, 2);
    ls->addWidget(PnStatutCalcul, 1);
    ls->addWidget(BtPlusDInfos);
    WB = new TVuePageWB(page);
    WB->setObjectName(QStringLiteral("WB"));
    BtResulPP = Bouton(QStringLiteral("BtResulPP"), QStringLiteral("Résultats==>PP"), page);
    auto *bas = new QHBoxLayout;
    bas->addWidget(BtResulPP);
    bas->addStretch();
    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(titre);
    l->addWidget(statut);
    l->addWidget(WB, 1);
    l->addLayout(bas);
    return page;
}

void TFOrvane::Connecter()
{
    // The callback's result is passed back to the tab control, so PCChanging decides whether the
    // switch goes ahead.
    PC->OnChanging = [this] { return PCChanging(); };
    // Each handler below is wrapped in Garde, as the dialogs in this program do for theirs.
    connect(PC, &QTabWidget::currentChanged, this, Garde([this](int i) { PCChange(i); }));
    connect(BtCollerJoints, &QPushButton::clicked, this, Garde([this] { BtCollerJointsClick(); }));
    connect(BtCollerCharges, &QPushButton::clicked, this, Garde([this] { BtCollerChargesClick(); }));
    connect(BtCopierJ, &QPushButton::clicked, this, Garde([this] { BtCopierJClick(); }));
    connect(BtCopierCh, &QPushButton::clicked, this, Garde([this] { BtCopierChClick(); }));
    connect(BtCouleurs, &QPushButton::clicked, this, Garde([this] { BtCouleursClick(); }));
    connect(BtResulPP, &QPushButton::clicked, this, Garde([this] { BtResulPPClick(); }));
    connect(BtPlusDInfos, &QPushButton::clicked, this, Garde([this] { BtPlusDInfosClick(); }));
    connect(SBechCharges, &QScrollBar::valueChanged, this, Garde([this] { SBechChargesChange(); }));
    connect(BtDecalquer, &QPushButton::clicked, this, Garde([this] { BtDecalquerClick(); }));
    connect(BtGenArc, &QPushButton::clicked, this, Garde([this] { BtGenArcClick(); }));
    connect(BtImportListes, &QPushButton::clicked, this, Garde([this] { BtImportListesClick(); }));
    connect(BtSynthese, &QPushButton::clicked, this, Garde([this] { BtSyntheseClick(); }));
    // The tracing button starts disabled.
    BtDecalquer->setEnabled(false);
    // The status may be a long refusal: it never widens the frame.
    PnStatutCalcul->setSizePolicy(QSizePolicy::Ignored, PnStatutCalcul->sizePolicy().verticalPolicy());
    MontrerStatut(nullptr);
}

bool TFOrvane::eventFilter(QObject *o, QEvent *e)
{
    // Only a button release on the heading counts; returning true consumes it, so the label never
    // sees the release.
    if (o == PnInfoCh && e->type() == QEvent::MouseButtonRelease) {
        // Run through Garder, as the connected handlers run through Garde.
        Garder([this] { PnInfoChClick(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}

TFOrvane *CreerFrameAppli(QWidget *proprietaire, QWidget *parent)
{
    auto *f = new TFOrvane(proprietaire, parent);
    FOrvane = f;
    // With a parent, the window joins its existing layout, or a new margin-less vertical layout
    // when the parent has none.
    if (parent) {
        auto *l = parent->layout();
        if (!l) {
            l = new QVBoxLayout(parent);
            l->setContentsMargins(0, 0, 0, 0);
        }
        l->addWidget(f);
    }
    // The listing columns and the listing style are set at each creation, before the window is
    // registered as the case form.
    ChargerColonnesListages(QStringLiteral("00 D05 G40 G15 G20 D20"));
    StyleListage = StyleNoteCalcul();
    DefinirFicheCas(f);
    return f;
}

} // namespace orvane
