/*
 * Builds the arch-generator dialog from the Champs table, with one labelled TGenEdit per row, each
 * stored in its TFGenArc member through a pointer-to-member. executer focuses the span field, runs
 * the dialog modally and, on acceptance, returns what Arc.Generer produces. OK goes through
 * BBOKClick. LireChamps validates every field in table order and copies the values into Arc,
 * Arc.Controle may refuse them, a dome gets a notice, and only then is the dialog accepted.
 * FGenArc points at the last instance built, and its destructor clears it.
 */
#include "app/TFGenArc.h"

#include "controls/TGenEdit.h"
#include "shared/Dialogues.h"
#include "shared/Fiches.h"
#include "shared/Garde.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TFGenArc *FGenArc = nullptr;

namespace {

// One dialog row: the member that receives the edit, its object name, caption, optional hint,
// value type and initial text.
struct TDefChamp
{
    TGenEdit *TFGenArc::*champ;
    const char *nom;
    const char16_t *libelle;
    const char16_t *hint;
    TTypeVal type;
    const char16_t *initial;
};

// Row order sets both the grid order and the order in which LireChamps checks the fields, so the
// first bad field in this order gets the message and the focus.
const TDefChamp Champs[] = {
    {&TFGenArc::GEdPortee, "GEdPortee", u"Portée de l'arc (m)", u"portée à l'axe neutre", _double, u"10"},
    {&TFGenArc::GEdFleche, "GEdFleche", u"Flèche de l'arc (m)", u"flèche à l'axe neutre", _double, u"5"},
    {&TFGenArc::GEdHClav, "GEdHClav", u"Hauteur des claveaux (m)", u"", _double, u"0.5"},
    {&TFGenArc::GEdNClav, "GEdNClav", u"Nombre de claveaux", u"", _integer, u"15"},
    {&TFGenArc::GEdLargeurPied, "GEdLargeurPied", u"Largeur en pied (si coupole) (m)",
     u"si <> 0, génère un quartier de coupole avec des joints de largeur variable", _double, u"0"},
};

} // namespace

TFGenArc::TFGenArc(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FGenArc"));
    setWindowTitle(QStringLiteral("Générateur d'arc"));
    setMinimumSize(260, 200);

    auto *grille = new QGridLayout;
    int ligne = 0;
    for (const TDefChamp &d : Champs) {
        auto *g = new TGenEdit(this);
        g->setObjectName(QString::fromLatin1(d.nom));
        g->SetGE_TypeVal(d.type);
        const QString libelle = QString::fromUtf16(d.libelle);
        const QString hint = QString::fromUtf16(d.hint);
        // With an empty hint the edit keeps its own hint, and the label's tooltip is set to the
        // empty text.
        if (!hint.isEmpty())
            g->SetHint(hint);
        g->SetText(QString::fromUtf16(d.initial));
        auto *lb = new QLabel(libelle, this);
        lb->setBuddy(g);
        lb->setToolTip(hint);
        grille->addWidget(lb, ligne, 0);
        grille->addWidget(g, ligne, 1);
        // Stores the new edit in its member through the pointer-to-member, so GEdPortee and the
        // others get their value here.
        this->*d.champ = g;
        ++ligne;
    }
    grille->setColumnStretch(1, 1);

    auto *boutons = RangeeOkAnnuler(this, BBOK, BBAnnuler);
    auto *l = new QVBoxLayout(this);
    l->addLayout(grille);
    l->addStretch();
    l->addLayout(boutons);

    // OK goes to BBOKClick rather than straight to accept, so the dialog closes only once the
    // checks pass; the handler is wrapped in Garde like every connected handler.
    connect(BBOK, &QPushButton::clicked, this, Garde([this] { BBOKClick(); }));
    connect(BBAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // The destructor clears this only if it still points here, so destroying an older instance
    // leaves a newer one registered.
    FGenArc = this;
}

TFGenArc::~TFGenArc()
{
    if (FGenArc == this)
        FGenArc = nullptr;
}

QString TFGenArc::executer()
{
    GEdPortee->SetFocus();
    // Any result other than Accepted, the close box included, gives an empty string.
    if (exec() != QDialog::Accepted)
        return QString();
    return Arc.Generer();
}

bool TFGenArc::LireChamps()
{
    // A text that is no number would read as 0 and change the arch unseen.
    for (const TDefChamp &d : Champs) {
        TGenEdit *g = this->*d.champ;
        // Valider runs the edit's model check, and TradOk then tells whether its text converted.
        g->Modele().Valider();
        if (!g->Modele().TradOk()) {
            MessageAppli(QString::fromUtf16(d.libelle) + QStringLiteral(" : valeur incorrecte"));
            g->SetFocus();
            return false;
        }
    }
    // Arc is written only after every field has passed, so one bad field leaves all of Arc as it
    // was.
    Arc.lg = GEdPortee->ValeurD();
    Arc.fl = GEdFleche->ValeurD();
    Arc.hclav = GEdHClav->ValeurD();
    Arc.nbclav = GEdNClav->ValeurI();
    Arc.lrgpied = GEdLargeurPied->ValeurD();
    return true;
}

void TFGenArc::BBOKClick()
{
    if (!LireChamps())
        return;
    // A non-empty result is the refusal message; the dialog then stays open with the values
    // already copied into Arc.
    const QString refus = Arc.Controle();
    if (!refus.isEmpty()) {
        MessageAppli(refus);
        return;
    }
    // The dome notice only informs: the dialog is accepted just after it.
    if (Arc.EstCoupole())
        MessageAppli(TGenerateurArc::AvisCoupole);
    accept();
}

} // namespace orvane
