/*
 * Builds the coordinate-import dialog: a tab bar for intrados and extrados over one shared pair of
 * X/Y edits, paste buttons, a unit combo and OK/Cancel. The edits show one face at a time, while
 * the lists themselves live in Import. TCIEChanging writes the edits into the face that FFace
 * names, and TCIEChange sets FFace from the tab and reloads the edits. That save-then-load pair
 * runs on each tab switch, and the save alone runs at OK and after each run, so typed text is not
 * lost. executer returns Import.ConstruireJoints on OK.
 */
#include "app/TFImportListes.h"

#include "shared/Dialogues.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"
#include "shared/PressePapiersSysteme.h"
#include "shared/WinRegFiche.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <limits>

namespace orvane {

TFImportListes *FImportListes = nullptr;

TFImportListes::TFImportListes(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FImportListes"));
    setWindowTitle(QStringLiteral("Import de listes de coordonnées"));

    auto *PnHaut = new QLabel(
        QStringLiteral("Importer des listes de coordonnées ; séparateurs acceptés : espace, tabulation, entrée"),
        this);
    PnHaut->setWordWrap(true);
    PnHaut->setFrameShape(QFrame::StyledPanel);
    PnHaut->setMargin(4);

    // A tab bar, not a tab widget: both faces share the single page below, whose edits are
    // refilled on each switch.
    TCIE = new QTabBar(this);
    TCIE->setObjectName(QStringLiteral("TCIE"));
    TCIE->addTab(QStringLiteral("intrados"));
    TCIE->addTab(QStringLiteral("extrados"));
    TCIE->setDrawBase(false);
    TCIE->setExpanding(false);

    auto *page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    LEdCoX = new QLineEdit(page);
    LEdCoX->setObjectName(QStringLiteral("LEdCoX"));
    LEdCoY = new QLineEdit(page);
    LEdCoY->setObjectName(QStringLiteral("LEdCoY"));
    // A pasted list is one long line: the edit's default length would cut it.
    for (QLineEdit *e : {LEdCoX, LEdCoY})
        e->setMaxLength(std::numeric_limits<int>::max());
    BtCollerX = new QPushButton(QStringLiteral("Coller"), page);
    BtCollerY = new QPushButton(QStringLiteral("Coller"), page);
    auto *lbX = new QLabel(QStringLiteral("coord.X"), page);
    lbX->setBuddy(LEdCoX);
    auto *lbY = new QLabel(QStringLiteral("coord.Y"), page);
    lbY->setBuddy(LEdCoY);
    auto *grille = new QGridLayout(page);
    grille->addWidget(lbX, 0, 0);
    grille->addWidget(LEdCoX, 0, 1);
    grille->addWidget(BtCollerX, 0, 2);
    grille->addWidget(lbY, 1, 0);
    grille->addWidget(LEdCoY, 1, 1);
    grille->addWidget(BtCollerY, 1, 2);
    grille->setColumnStretch(1, 1);

    BtCollerAcad = new QPushButton(QStringLiteral("Coller depuis une liste Autocad de polyligne"), this);
    CmBxUnites = new QComboBox(this);
    CmBxUnites->addItems(TImportListes::Unites());
    // The combo starts on the unit Import keeps, and its index is written back as Import.unite, so
    // the combo's items and Import's unit index must follow the same order as
    // TImportListes::Unites.
    CmBxUnites->setCurrentIndex(Import.unite);
    auto *lbUnites = new QLabel(QStringLiteral("Unité des données importées :"), this);
    lbUnites->setBuddy(CmBxUnites);
    auto *unites = new QHBoxLayout;
    unites->addWidget(BtCollerAcad);
    unites->addStretch();
    unites->addWidget(lbUnites);
    unites->addWidget(CmBxUnites);

    auto *boutons = RangeeOkAnnuler(this, BBOK, BBAnnuler);

    auto *l = new QVBoxLayout(this);
    l->addWidget(PnHaut);
    l->addSpacing(4);
    l->addWidget(TCIE);
    // Zero default spacing sets the tab bar flush on the page frame below it; the explicit
    // spacings added around still apply.
    l->setSpacing(0);
    l->addWidget(page);
    l->addSpacing(8);
    l->addLayout(unites);
    l->addSpacing(8);
    l->addStretch();
    l->addLayout(boutons);
    resize(560, 220);

    // Tags 1 and 2 pick the X or the Y edit in BtImportClick.
    connect(BtCollerX, &QPushButton::clicked, this, Garde([this] { BtImportClick(1); }));
    connect(BtCollerY, &QPushButton::clicked, this, Garde([this] { BtImportClick(2); }));
    connect(BtCollerAcad, &QPushButton::clicked, this, Garde([this] { BtCollerAcadClick(); }));
    // The tab bar tells only once the tab has changed: the edits still hold
    // the lists of the tab left.
    connect(TCIE, &QTabBar::currentChanged, this, Garde([this] {
        TCIEChanging();
        TCIEChange();
    }));
    connect(BBOK, &QPushButton::clicked, this, Garde([this] { BBOKClick(); }));
    connect(BBAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    WR = std::make_unique<TWinRegFiche>(this);
    FImportListes = this;
}

TFImportListes::~TFImportListes()
{
    if (FImportListes == this)
        FImportListes = nullptr;
}

QString TFImportListes::executer()
{
    // Setting index 0 emits currentChanged only when another tab was current; the explicit
    // TCIEChange then loads the intrados lists in either case.
    TCIE->setCurrentIndex(0);
    TCIEChange();
    LEdCoX->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    // What was typed stays for the next run, even after Cancel.
    TCIEChanging();
    Import.unite = CmBxUnites->currentIndex();
    // The joint lines come from Import only on OK; after Cancel the lists and unit are still
    // saved, but an empty string is returned.
    return ok ? Import.ConstruireJoints() : QString();
}

void TFImportListes::BtImportClick(int tag)
{
    // The normalised clipboard text replaces the whole edit; the face's list in Import changes
    // only at the next TCIEChanging.
    const QString t = TImportListes::NormaliserCollage(TextePressePapiers());
    (tag == 1 ? LEdCoX : LEdCoY)->setText(t);
}

void TFImportListes::BtCollerAcadClick()
{
    QString X, Y;
    // X and Y start empty, so both edits take whatever ListesPolyligne leaves in them.
    TImportListes::ListesPolyligne(TextePressePapiers(), X, Y);
    LEdCoX->setText(X);
    LEdCoY->setText(Y);
}

void TFImportListes::BBOKClick()
{
    // The shown face is saved first, so Controle checks what is on screen rather than the lists as
    // of the last tab switch.
    TCIEChanging();
    Import.unite = CmBxUnites->currentIndex();
    const QString refus = Import.Controle();
    // On refusal the dialog stays open with the lists and unit already stored in Import.
    if (!refus.isEmpty()) {
        MessageAppli(refus);
        return;
    }
    accept();
}

void TFImportListes::TCIEChanging()
{
    // Called from the tab handler before TCIEChange, FFace still names the tab being left, so the
    // edits go to the face they were showing.
    Import.DefinirListes(FFace, LEdCoX->text(), LEdCoY->text());
}

void TFImportListes::TCIEChange()
{
    // Any index other than 1 maps to face 0, the intrados, including -1 when the bar has no
    // current tab.
    FFace = TCIE->currentIndex() == 1 ? 1 : 0;
    LEdCoX->setText(Import.ListeX(FFace));
    LEdCoY->setText(Import.ListeY(FFace));
}

} // namespace orvane
