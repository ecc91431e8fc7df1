/*
 * Single shared dialog that edits a file header. Remplir puts the header's comments in a memo, its
 * other lines in the Propriétés grid, and the given text in Divers. Executer runs it modally, and
 * only OK writes the grid and comments back through Appliquer. The Noms internes grid is never
 * part of the header: TWinRegFiche loads and stores it under HeaderData. CreerFPropEdit makes the
 * one instance on demand, and it goes away at application quit or through LibererFPropEdit.
 */
#include "document/TFPropEdit.h"

#include "document/TFileHeader.h"
#include "shared/Dialogues.h"
#include "shared/Fiches.h"
#include "shared/Nombres.h"
#include "shared/WinRegFiche.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

const QString Comments = QStringLiteral("comments");

// A QPointer turns null once the dialog is deleted, so CreerFPropEdit then builds a new one.
QPointer<TFPropEdit> &Instance()
{
    static QPointer<TFPropEdit> instance;
    return instance;
}

QTableWidget *NouvelleGrille(const QString &titreNom, const QString &titreValeur, QWidget *parent)
{
    auto *g = new QTableWidget(0, 2, parent);
    g->setHorizontalHeaderLabels({titreNom, titreValeur});
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

void AjouterLigne(QTableWidget *g, const QString &nom, const QString &valeur)
{
    const int r = g->rowCount();
    g->insertRow(r);
    // Names come from "Ajouter" only, where they are checked.
    auto *n = new QTableWidgetItem(nom);
    // Only the value cell can be edited in place; renaming means delete and add.
    n->setFlags(n->flags() & ~Qt::ItemIsEditable);
    g->setItem(r, 0, n);
    g->setItem(r, 1, new QTableWidgetItem(valeur));
}

QString Texte(const QTableWidget *g, int r, int c)
{
    const QTableWidgetItem *i = g->item(r, c);
    return i ? i->text() : QString();
}

// The match ignores case, so "Auteur" finds a row named "auteur" and Ajouter refuses it.
int LigneDuNom(const QTableWidget *g, const QString &nom)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (Texte(g, r, 0).compare(nom, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

} // namespace

TFPropEdit::TFPropEdit(TCle, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FPropEdit"));
    setWindowTitle(QStringLiteral("Propriétés du fichier"));

    PC = new QTabWidget(this);
    TBsComm = new QWidget;
    MmComm = new QPlainTextEdit(TBsComm);
    MmComm->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MmComm->setLineWrapMode(QPlainTextEdit::NoWrap);
    MmComm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmComm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(TBsComm))->addWidget(MmComm);
    PC->addTab(TBsComm, QStringLiteral("Commentaires"));

    TBsProp = new QWidget;
    VLEprop = NouvelleGrille(QStringLiteral("Propriété"), QStringLiteral("Valeur"), TBsProp);
    (new QVBoxLayout(TBsProp))->addWidget(VLEprop);
    PC->addTab(TBsProp, QStringLiteral("Propriétés"));

    TBsInt = new QWidget;
    VLEnomsint = NouvelleGrille(QStringLiteral("nom interne"), QStringLiteral("propriété associée"), TBsInt);
    LbNote = new QLabel(QStringLiteral("Les paramètres de cette page sont valables pour tous les fichiers ; ils sont "
                                       "rangés avec les paramètres du programme, et non dans le fichier."),
                        TBsInt);
    LbNote->setWordWrap(true);
    auto *lInt = new QVBoxLayout(TBsInt);
    lInt->addWidget(VLEnomsint);
    lInt->addWidget(LbNote);
    PC->addTab(TBsInt, QStringLiteral("Noms internes"));

    TBsDivers = new QWidget;
    MmDivers = new QPlainTextEdit(TBsDivers);
    (new QVBoxLayout(TBsDivers))->addWidget(MmDivers);
    PC->addTab(TBsDivers, QStringLiteral("Divers"));

    BtAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    BtSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    // Each button is inserted at index 0, so Ajouter, inserted last, ends up left of Supprimer,
    // and both come before the row's other buttons.
    auto *boutons = RangeeOkAnnuler(this, BBok, BBann);
    boutons->insertWidget(0, BtSupprimer);
    boutons->insertWidget(0, BtAjouter);
    auto *l = new QVBoxLayout(this);
    l->addWidget(PC);
    l->addLayout(boutons);
    resize(520, 400);

    connect(PC, &QTabWidget::currentChanged, this, &TFPropEdit::PCChange);
    connect(BtAjouter, &QPushButton::clicked, this, &TFPropEdit::BtAjouterClick);
    connect(BtSupprimer, &QPushButton::clicked, this, &TFPropEdit::BtSupprimerClick);
    connect(BBok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BBann, &QPushButton::clicked, this, &QDialog::reject);

    WR = std::make_unique<TWinRegFiche>(this);
    WR->OnChargeReg = [this] { WRChargeReg(); };
    WR->OnRangeReg = [this] { WRRangeReg(); };
    // Sets the buttons' visibility for the first tab, for which currentChanged is not emitted.
    PCChange(PC->currentIndex());
}

TFPropEdit::~TFPropEdit() = default;

// An empty value still gives the "=", so a row "x" with no value becomes "x=".
QStringList TFPropEdit::LignesGrille(const QTableWidget *grille)
{
    QStringList lignes;
    for (int r = 0; r < grille->rowCount(); ++r)
        lignes.append(Texte(grille, r, 0) + u'=' + Texte(grille, r, 1));
    return lignes;
}

void TFPropEdit::RemplirGrille(QTableWidget *grille, const QStringList &lignes)
{
    grille->setRowCount(0);
    for (const QString &ligne : lignes) {
        const qsizetype egal = ligne.indexOf(u'=');
        // The line splits at its first "=": "a=b=c" gives name "a" and value "b=c", and a line
        // with no "=" gives a name with an empty value.
        AjouterLigne(grille, egal < 0 ? ligne : ligne.left(egal), egal < 0 ? QString() : ligne.mid(egal + 1));
    }
}

void TFPropEdit::Remplir(const TFileHeader &FH, const QString &texte)
{
    MmDivers->setPlainText(texte);
    QString comm = FH.GetValeur(Comments);
    comm.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MmComm->setPlainText(comm);
    QStringList lignes = FH.Strings;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString &ligne = lignes.at(i);
        // The comments line is found by the text before its first "=", ignoring case; only the
        // first such line is taken out, since the memo shows it.
        if (ligne.section(u'=', 0, 0).compare(Comments, Qt::CaseInsensitive) == 0) {
            lignes.removeAt(i);
            break;
        }
    }
    RemplirGrille(VLEprop, lignes);
    // Each edit opens on the Propriétés tab, whichever tab was left showing.
    PC->setCurrentWidget(TBsProp);
}

void TFPropEdit::Appliquer(TFileHeader &FH) const
{
    // Strings is replaced before SetValeur, because assigning the grid's lines afterwards would
    // drop the comments line.
    FH.Strings = LignesGrille(VLEprop);
    FH.SetValeur(Comments, MmComm->toPlainText());
}

bool TFPropEdit::Executer(TFileHeader &FH, const QString &texte)
{
    Remplir(FH, texte);
    const bool ok = exec() == QDialog::Accepted;
    if (ok)
        Appliquer(FH);
    // Runs whether the dialog was accepted or cancelled.
    WR->RangeFenReg();
    return ok;
}

// Null on Commentaires and Divers, where Ajouter and Supprimer then do nothing.
QTableWidget *TFPropEdit::GrilleCourante() const
{
    if (PC->currentWidget() == TBsProp)
        return VLEprop;
    if (PC->currentWidget() == TBsInt)
        return VLEnomsint;
    return nullptr;
}

void TFPropEdit::PCChange(int)
{
    const bool visibles = PC->currentWidget() != TBsComm;
    BtAjouter->setVisible(visibles);
    BtSupprimer->setVisible(visibles);
}

void TFPropEdit::BtAjouterClick()
{
    QTableWidget *g = GrilleCourante();
    if (!g)
        return;
    QString nom;
    // The loop asks again after each refused name, with nom still holding the text typed, and ends
    // on cancel or on the first accepted name; the name is stored as typed, not as Rogner returns
    // it.
    while (Dialogues().SaisirTexte(QStringLiteral("Propriétés du document"), QStringLiteral("nom à créer?"), nom)) {
        // A name is what precedes the first "=" of a header line.
        if (Rogner(nom).isEmpty() || nom.contains(u'=')) {
            MessageAppli(QStringLiteral("nom de propriété invalide : il ne peut être vide ni contenir « = »"));
            continue;
        }
        if (LigneDuNom(g, nom) >= 0) {
            MessageAppli(QStringLiteral("la propriété existe déjà"));
            continue;
        }
        AjouterLigne(g, nom, QString());
        return;
    }
}

void TFPropEdit::BtSupprimerClick()
{
    QTableWidget *g = GrilleCourante();
    if (!g)
        return;
    const int r = g->currentRow();
    // currentRow() is -1 when no row is selected, so nothing is asked.
    if (r < 0 || r >= g->rowCount())
        return;
    if (Dialogues().Confirmer(QStringLiteral("supprimer la propriété ") + Texte(g, r, 0) + QStringLiteral(" ?")))
        g->removeRow(r);
}

void TFPropEdit::WRChargeReg()
{
    // Lines are stored joined by CR LF; SkipEmptyParts drops empty lines, so an empty value gives
    // an empty grid.
    RemplirGrille(VLEnomsint, WR->GetStr(QStringLiteral("HeaderData")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
}

void TFPropEdit::WRRangeReg()
{
    WR->PutStr(QStringLiteral("HeaderData"), LignesGrille(VLEnomsint).join(QStringLiteral("\r\n")));
}

TFPropEdit *CreerFPropEdit()
{
    QPointer<TFPropEdit> &f = Instance();
    if (!f) {
        // Created once with the main form as parent; the window's stored settings are loaded only
        // at creation.
        f = new TFPropEdit(TFPropEdit::TCle{}, FichePrincipale());
        // The instance is deleted at quit, and the QPointer then reads null.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, f, &QObject::deleteLater);
        f->WR->ChargeFenReg(QString());
    }
    return f;
}

bool EditerProprietesFichier(TFileHeader &FH, const QString &texte)
{
    return CreerFPropEdit()->Executer(FH, texte);
}

void LibererFPropEdit()
{
    // With no instance data() is null, and deleting null does nothing.
    delete Instance().data();
}

} // namespace orvane
