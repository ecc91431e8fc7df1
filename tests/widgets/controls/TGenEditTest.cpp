#include "controls/TFMiniInput.h"
#include "controls/TGenEdit.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include "MenuChamp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QColor Rouge(0xFF, 0x00, 0x00);
const QColor VertPale(0xC0, 0xDC, 0xC0);

void Touche(QWidget *w, int key, const QString &texte, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, texte);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, texte);
    QApplication::sendEvent(w, &release);
}

void Taper(QWidget *w, const QString &s)
{
    for (QChar c : s) {
        const int key = c.isLetter() ? c.toUpper().unicode()
                        : c == QLatin1Char('\b') ? int(Qt::Key_Backspace)
                                                 : c.unicode();
        Touche(w, key, QString(c));
    }
}

QColor Fond(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

void Quitter(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

// The popup answered from the scripted dialogs, recording what it was given;
// as the popup does, a refused expression is asked again, its reason kept.
struct SaisieScriptee {
    QString propose;
    int largeur = -1;
    QStringList raisons;
    SaisieScriptee()
    {
        DefinirSaisieExpression([this](int, int, int l, QString &expr, const QString &,
                                       const TVerifierExpression &verifier) {
            propose = expr;
            largeur = l;
            for (;;) {
                if (!Dialogues().SaisirTexte(QStringLiteral("expression ?"), QString(), expr))
                    return false;
                QString raison;
                if (!verifier || verifier(expr, raison))
                    return true;
                raisons << raison;
            }
        });
    }
    ~SaisieScriptee() { DefinirSaisieExpression(nullptr); }
};

// Drives the real popup: agir runs on it once it shows. A popup still open
// after 3 s (a fault) is closed, so that the program never hangs on it. Both
// timers belong to this object and end with the test: left running, they
// would act on a later test's popup.
class PilotePopup
{
public:
    explicit PilotePopup(std::function<void(TFMiniInput *)> agir)
        : FAgir(std::move(agir))
    {
        FAction.setSingleShot(true);
        QObject::connect(&FAction, &QTimer::timeout, &FAction, [this] {
            if (TFMiniInput *f = Ouvert()) {
                FVu = true;
                FAgir(f);
            }
        });
        FAction.start(0);
        FSecours.setSingleShot(true);
        QObject::connect(&FSecours, &QTimer::timeout, &FSecours, [] {
            if (TFMiniInput *f = Ouvert())
                f->reject();
        });
        FSecours.start(3000);
    }
    // The popup showed and was handed to agir.
    bool Vu() const { return FVu; }

private:
    static TFMiniInput *Ouvert() { return qobject_cast<TFMiniInput *>(QApplication::activePopupWidget()); }

    std::function<void(TFMiniInput *)> FAgir;
    QTimer FAction;
    QTimer FSecours;
    bool FVu = false;
};

TGenEdit *Champ(QWidget &parent, TTypeVal type)
{
    auto *g = new TGenEdit(&parent);
    g->setObjectName(QStringLiteral("GEdTest"));
    g->SetGE_TypeVal(type);
    return g;
}

} // namespace

TEST(TGenEdit, TypingIsFilteredAndColoured)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _integer);
    int changes = 0;
    QObject::connect(g, &TCustomGenEdit::OnChange, [&] { ++changes; });
    g->SetValeurI(5);
    EXPECT_EQ(g->text(), QStringLiteral("5"));
    EXPECT_EQ(Fond(g), g->GE_ColorOK());
    EXPECT_EQ(changes, 0); // a write by program is no change

    g->selectAll();
    Taper(g, QStringLiteral("1a2 3.,"));
    EXPECT_EQ(g->text(), QStringLiteral("123"));
    EXPECT_EQ(g->Text(), QStringLiteral("123"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Fond(g), VertPale); // changed by the user
    EXPECT_EQ(g->ValeurI(), 123);

    g->SetGE_ValMin(QStringLiteral("200"));
    Taper(g, QStringLiteral("\b"));
    EXPECT_EQ(g->text(), QStringLiteral("12"));
    EXPECT_EQ(Fond(g), Rouge);
    EXPECT_FALSE(g->ValOK());
    g->setEnabled(false);
    EXPECT_TRUE(g->ValOK());
    EXPECT_NE(Fond(g), Rouge);
}

TEST(TGenEdit, CaseSpaceAndEqualsInTextAndDecimalFields)
{
    QWidget parent;
    TGenEdit *d = Champ(parent, _double);
    Taper(d, QStringLiteral("1e5"));
    EXPECT_EQ(d->text(), QStringLiteral("1E5"));
    EXPECT_EQ(d->ValeurD(), 1e5);

    TGenEdit *v = Champ(parent, _double);
    Taper(v, QStringLiteral("1,5"));
    EXPECT_EQ(v->text(), QStringLiteral("1.5"));
    EXPECT_EQ(v->ValeurD(), 1.5);

    TGenEdit *s = Champ(parent, _string);
    s->SetGE_FltrSpace(fsNoLeadingSpace);
    s->SetGE_FltrUpLo(ulUPcase);
    Taper(s, QStringLiteral(" a b=é"));
    EXPECT_EQ(s->text(), QStringLiteral("A B=é"));
}

TEST(TGenEdit, CtrlKeys)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _string);
    g->TypeText(QStringLiteral("abc"));
    g->setCursorPosition(3);
    Touche(g, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(g->selectedText(), QStringLiteral("abc"));
    Touche(g, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    Touche(g, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    Touche(g, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(g->text(), QStringLiteral("abc"));
    g->setCursorPosition(3);
    Touche(g, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(g->text(), QStringLiteral("abcabc"));
    EXPECT_EQ(g->Text(), QStringLiteral("abcabc"));
}

// The field's own menu changes the text as the keys do, and the field is
// coloured by it as after a key. It offers no undo or redo: the field keeps
// none (Ctrl+Z does nothing), nor does any of the platform's undo keys reach
// the edit control's.
TEST(TGenEdit, ItsMenuColoursTheFieldAsTheKeysDoAndOffersNoUndo)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _integer);
    parent.show();
    const auto choisir = [g](const char *source) { EXPECT_TRUE(ChoisirDansMenu(g, source)) << source; };
    g->TypeText(QStringLiteral("12"));
    ASSERT_NE(Fond(g), Rouge);
    g->setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("a"));
    choisir("&Paste");
    EXPECT_EQ(g->Text(), QStringLiteral("12a"));
    EXPECT_EQ(Fond(g), Rouge);

    EXPECT_EQ(DefautMenuSansAnnulation(g).toStdString(), "");
    for (const QKeySequence &k : QKeySequence::keyBindings(QKeySequence::Undo)
             + QKeySequence::keyBindings(QKeySequence::Redo)) {
        SCOPED_TRACE(k.toString().toStdString());
        QKeyEvent e(QEvent::KeyPress, k[0].key(), k[0].keyboardModifiers());
        QApplication::sendEvent(g, &e);
        EXPECT_EQ(g->Text(), QStringLiteral("12a"));
    }

    g->setSelection(2, 1);
    choisir("Cu&t");
    EXPECT_EQ(g->Text(), QStringLiteral("12"));
    EXPECT_NE(Fond(g), Rouge);
    g->selectAll();
    choisir("Delete");
    EXPECT_EQ(g->Text(), QString());
    EXPECT_EQ(Fond(g), Rouge);
}

TEST(TGenEdit, ComposedTextIsFilteredToo)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _integer);
    QInputMethodEvent e;
    e.setCommitString(QStringLiteral("a1b2 "));
    QApplication::sendEvent(g, &e);
    EXPECT_EQ(g->text(), QStringLiteral("12"));

    // Only a blank that would lead the text is dropped, as when typed one by one.
    TGenEdit *s = Champ(parent, _string);
    s->SetGE_FltrSpace(fsNoLeadingSpace);
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral(" a b"));
    QApplication::sendEvent(s, &compose);
    EXPECT_EQ(s->text(), QStringLiteral("a b"));
}

TEST(TGenEdit, ExpressionPopupSetsTheValue)
{
    TDialoguesScriptPortee d;
    SaisieScriptee saisie;
    QWidget parent;
    TGenEdit *g = Champ(parent, _integer);
    g->resize(120, 22);
    g->SetValeurI(9);
    d.ReponsesSaisie = {QStringLiteral("2*3"), QStringLiteral("2/3"), QVariant(),
                        QStringLiteral("1/0")};
    Taper(g, QStringLiteral("="));
    EXPECT_EQ(g->text(), QStringLiteral("6"));
    EXPECT_EQ(saisie.largeur, 120);
    Taper(g, QStringLiteral("="));
    EXPECT_EQ(saisie.propose, QStringLiteral("2*3")); // the last one is proposed again
    EXPECT_EQ(g->text(), QStringLiteral("0"));
    Taper(g, QStringLiteral("=")); // cancelled
    EXPECT_EQ(g->text(), QStringLiteral("0"));
    EXPECT_EQ(Fond(g), g->GE_ColorOK());
    Taper(g, QStringLiteral("=")); // not finite: refused, then cancelled
    EXPECT_EQ(g->text(), QStringLiteral("0"));
    EXPECT_EQ(g->ValeurI(), 0);
    EXPECT_TRUE(d.Messages.isEmpty());
    EXPECT_EQ(saisie.raisons, QStringList{QStringLiteral("« 1/0 » ne donne pas un nombre fini.")});

    // Refused expressions say why and are asked again until one is taken.
    TGenEdit *r = Champ(parent, _double);
    r->SetGE_CoefAff(100);
    r->SetGE_ChnFrmt(QStringLiteral("%.2f"));
    saisie.raisons.clear();
    d.ReponsesSaisie = {QStringLiteral("2*/"), QStringLiteral("'abc'"), QStringLiteral("7 DIV 0"),
                        QStringLiteral(" "), QStringLiteral("25/2")};
    Taper(r, QStringLiteral("="));
    EXPECT_EQ(r->text(), QStringLiteral("12.50"));
    EXPECT_DOUBLE_EQ(r->ValeurD(), 0.125);
    EXPECT_EQ(saisie.raisons, (QStringList{QStringLiteral("« 2*/ » n'est pas une expression calculable."),
                                           QStringLiteral("impossible d'affecter la valeur à cette variable"),
                                           QStringLiteral("Division par zéro"),
                                           QStringLiteral("Tapez une expression à calculer.")}));
    EXPECT_TRUE(d.Messages.isEmpty());
}

// A text the evaluator reads only in part ("1,5" gives 1) is refused, with
// where the reading stopped, and the field keeps its value; a text read to
// its end, trailing blanks aside, is taken.
TEST(TGenEdit, ExpressionPopupTakesOnlyATextReadToItsEnd)
{
    const struct {
        const char *expr;
        const char *texte;  // the field's text afterwards
        const char *raison; // empty when taken
    } cas[] = {
        {"1,5", "9.00", "Lecture arrêtée au caractère 2 : « ,5 » n'est pas lu. Le séparateur décimal est le point."},
        {"2 3", "9.00", "Lecture arrêtée au caractère 3 : « 3 » n'est pas lu."},
        {"2\u2075", "9.00", "Lecture arrêtée au caractère 2 : « \u2075 » n'est pas lu."},
        {"1.5", "1.50", ""},
        {"(2+3)*2", "10.00", ""},
        {" 4 ", "4.00", ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.expr);
        TDialoguesScriptPortee d;
        SaisieScriptee saisie;
        QWidget parent;
        TGenEdit *g = Champ(parent, _double);
        g->SetGE_ChnFrmt(QStringLiteral("%.2f"));
        g->SetValeurD(9);
        // A refused text is asked again, which the empty script cancels.
        d.ReponsesSaisie = {QString::fromUtf8(c.expr)};
        Taper(g, QStringLiteral("="));
        EXPECT_EQ(g->text(), QString::fromUtf8(c.texte));
        EXPECT_EQ(Fond(g), g->GE_ColorOK());
        const QString raison = QString::fromUtf8(c.raison);
        EXPECT_EQ(saisie.raisons, raison.isEmpty() ? QStringList() : QStringList{raison});
        EXPECT_TRUE(d.Messages.isEmpty());
    }
}

// The real popup on an integer field holding 9: a refused expression keeps
// the popup open with its text and the reason above it, and Esc then leaves
// the field as it was; an expression the field can hold is taken.
TEST(TGenEdit, RealPopupTakesOnlyWhatTheFieldCanHoldAndSaysWhy)
{
    const QString horsPlage = QStringLiteral(" donne un nombre hors de la plage d'un champ entier "
                                             "(de -2147483648 à 2147483647).");
    const struct {
        const char *expr;
        QString raison; // empty when taken
        const char *texte;
    } cas[] = {
        {"1,5", QStringLiteral("Lecture arrêtée au caractère 2 : « ,5 » n'est pas lu. Le séparateur décimal est le point."), "9"},
        {"2^32+12", QStringLiteral("« 2^32+12 »") + horsPlage, "9"},
        {"-2^31-1", QStringLiteral("« -2^31-1 »") + horsPlage, "9"},
        {"1e10", QStringLiteral("« 1e10 »") + horsPlage, "9"},
        {"1/0", QStringLiteral("« 1/0 » ne donne pas un nombre fini."), "9"},
        {"12", QString(), "12"},
        {"2^31-1", QString(), "2147483647"},
        {"-2^31", QString(), "-2147483648"},
        {"7/2", QString(), "3"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.expr);
        QWidget parent;
        TGenEdit *g = Champ(parent, _integer);
        g->resize(120, 22);
        g->SetValeurI(9);
        bool ouvertApresEntree = false;
        QString etiquette;
        QString texteGarde;
        PilotePopup pilote([&](TFMiniInput *f) {
            f->Ed->setText(QString::fromUtf8(c.expr));
            Touche(f->Ed, Qt::Key_Return, QStringLiteral("\r"));
            ouvertApresEntree = f->isVisible();
            etiquette = f->Label1->text();
            texteGarde = f->Ed->text();
            if (ouvertApresEntree)
                Touche(f->Ed, Qt::Key_Escape, QString());
        });
        Taper(g, QStringLiteral("="));
        ASSERT_TRUE(pilote.Vu());
        EXPECT_EQ(ouvertApresEntree, !c.raison.isEmpty());
        if (!c.raison.isEmpty()) {
            EXPECT_EQ(etiquette, c.raison);
            EXPECT_EQ(texteGarde, QString::fromUtf8(c.expr));
        }
        EXPECT_EQ(g->text(), QString::fromUtf8(c.texte));
        EXPECT_EQ(g->ValeurI(), QString::fromUtf8(c.texte).toInt());
        EXPECT_EQ(Fond(g), g->GE_ColorOK());
    }
}

TEST(TGenEdit, LeavingShowsTheValueOrKeepsABadText)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _double);
    g->SetGE_ChnFrmt(QStringLiteral("%.2f"));
    int sorties = 0;
    QObject::connect(g, &TCustomGenEdit::OnExit, [&] { ++sorties; });
    Taper(g, QStringLiteral("12.5"));
    Quitter(g);
    EXPECT_EQ(g->text(), QStringLiteral("12.50"));
    EXPECT_EQ(sorties, 1);
    EXPECT_EQ(Fond(g), g->GE_ColorOK());

    g->TypeText(QStringLiteral("abc"));
    Quitter(g);
    EXPECT_EQ(g->text(), QStringLiteral("abc"));
    EXPECT_EQ(Fond(g), Rouge);
    EXPECT_EQ(sorties, 1);

    // Another window taking the focus is not leaving.
    g->TypeText(QStringLiteral("3"));
    QFocusEvent e(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(g, &e);
    EXPECT_EQ(g->text(), QStringLiteral("3"));
    EXPECT_EQ(sorties, 1);
}

TEST(TGenEdit, HintShowsTheLimits)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _double);
    g->SetHint(QStringLiteral("Largeur"));
    g->SetGE_ValMin(QStringLiteral("0"));
    EXPECT_EQ(g->Hint(), QStringLiteral("Largeur\r0 < (valeur admise) < (rien)|Largeur"));
    EXPECT_EQ(g->toolTip(), QStringLiteral("Largeur\r0 < (valeur admise) < (rien)"));
    EXPECT_EQ(g->statusTip(), QStringLiteral("Largeur"));
}

TEST(TGenEdit, TypeMismatchNamesTheField)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _string);
    try {
        g->SetValeurD(1.0);
        FAIL();
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GEdTest : erreur d'affectation de type"));
    }
}

TEST(TGenEdit, EnteringSelectsAllAndSoDoesTheNextClick)
{
    QWidget parent;
    TGenEdit *g = Champ(parent, _string);
    g->TypeText(QStringLiteral("abc"));
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(g, &in);
    EXPECT_EQ(g->selectedText(), QStringLiteral("abc"));
    g->setCursorPosition(1);
    const QPointF p(5, 5);
    QMouseEvent rel(QEvent::MouseButtonRelease, p, g->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(g, &rel);
    EXPECT_EQ(g->selectedText(), QStringLiteral("abc"));
    g->setCursorPosition(1);
    QApplication::sendEvent(g, &rel);
    EXPECT_TRUE(g->selectedText().isEmpty()); // only the first click
}

TEST(TFMiniInput, EnterAndEscActWhenReleased)
{
    TFMiniInput f;
    EXPECT_EQ(f.Label1->text(), QStringLiteral("expression ?"));
    EXPECT_EQ(f.Ed->toolTip(),
              QStringLiteral("entrez une expression ; accepte +-*/()^\r\n"
                             "et les fonctions sin cos tan arcsin,cos,tan, sinh, ..., log10, ln"));
    f.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.Ed, &press);
    EXPECT_TRUE(f.isVisible());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.Ed, &release);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);

    f.show();
    Touche(f.Ed, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// A refused expression keeps the popup open with its text, the reason shown
// above it.
TEST(TFMiniInput, ARefusedExpressionSaysWhyAndStays)
{
    TFMiniInput f;
    f.Verifier = [](const QString &e, QString &raison) {
        raison = QStringLiteral("refusée : ") + e;
        return e == QLatin1String("2*3");
    };
    f.show();
    f.Ed->setText(QStringLiteral("2*/"));
    Touche(f.Ed, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Label1->text(), QStringLiteral("refusée : 2*/"));
    EXPECT_EQ(f.Ed->text(), QStringLiteral("2*/"));
    f.Ed->setText(QStringLiteral("2*3"));
    Touche(f.Ed, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(TFMiniInput, PopupIsPlacedAndReturnsTheTypedText)
{
    QString vu;
    QPoint coin;
    QString hintPanneau;
    int largeurEd = 0;
    PilotePopup pilote([&](TFMiniInput *f) {
        coin = f->pos();
        vu = f->Ed->text();
        hintPanneau = f->Pn->toolTip();
        largeurEd = f->Ed->minimumWidth();
        f->Ed->setText(QStringLiteral("1+1"));
        Touche(f->Ed, Qt::Key_Enter, QStringLiteral("\r"));
    });
    QString expr = QStringLiteral("2*3");
    EXPECT_TRUE(SaisirExpression(100, 200, 150, expr, QString()));
    EXPECT_EQ(expr, QStringLiteral("1+1"));
    EXPECT_EQ(vu, QStringLiteral("2*3"));
    EXPECT_EQ(coin, QPoint(96, 186));
    EXPECT_EQ(hintPanneau, QStringLiteral("tapez une expression à calculer"));
    EXPECT_EQ(largeurEd, 150);
}

// The reason makes the popup taller; it grows from the corner it was put at,
// even when the window system has meanwhile reported it elsewhere (a window
// manager can leave the screen's corner as the position the toolkit knows of
// a frameless window).
TEST(TFMiniInput, AReasonMakesThePopupTallerWhereItWasPut)
{
    QPoint signale;
    QPoint apres;
    int hauteurAvant = 0;
    int hauteurApres = 0;
    bool ouvert = false;
    PilotePopup pilote([&](TFMiniInput *f) {
        f->windowHandle()->setPosition(0, 0);
        QCoreApplication::processEvents();
        signale = f->pos();
        hauteurAvant = f->height();
        Touche(f->Ed, Qt::Key_Return, QStringLiteral("\r"));
        // However the layouts pass the new size on, in a few turns at most.
        for (int i = 0; i < 10 && f->height() <= hauteurAvant; ++i)
            QCoreApplication::processEvents();
        ouvert = f->isVisible();
        apres = f->pos();
        hauteurApres = f->height();
        Touche(f->Ed, Qt::Key_Escape, QString());
    });
    QString expr = QStringLiteral("2*/");
    EXPECT_FALSE(SaisirExpression(100, 200, 150, expr, QString(), [](const QString &, QString &raison) {
        raison = QStringLiteral("« 2*/ » n'est pas une expression calculable, et ce texte tient sur plusieurs lignes.");
        return false;
    }));
    ASSERT_TRUE(pilote.Vu());
    EXPECT_EQ(signale, QPoint(0, 0)) << signale.x() << ',' << signale.y();
    EXPECT_TRUE(ouvert);
    EXPECT_GT(hauteurApres, hauteurAvant);
    EXPECT_EQ(apres, QPoint(96, 186)) << apres.x() << ',' << apres.y();
}

// Under a window manager the popup takes the keys some milliseconds after
// "=": keys typed meanwhile are still aimed at the window the field is in.
// Every one of them reaches the popup in order, Enter and Esc included, and
// the first Enter takes exactly what was typed before it, though it acts
// when released; a key typed after it goes where it would have gone without
// the popup (Tab: the next field, left by the field with the value taken),
// even when the window system still sends it to the closed popup. The
// field's window may be a modal dialog itself. A click on that window while
// the popup shows neither closes it nor reaches the window, and no key typed
// in the popup is a shortcut of the program.
TEST(TFMiniInput, KeysAimedAtTheFieldsWindowBeforeThePopupTakesThemAllReachIt)
{
    const struct {
        TTypeVal type;
        // after "=": \r Enter, \x1b Esc, \t Tab; \x0e Enter pressed, \x0f released
        const char *touches;
        const char *texte;   // the field's text afterwards
        bool suivant;        // the focus ends on the next field
        bool modale;         // the field's window is a modal dialog
        bool clic;           // a click on the next field first
        bool auPopup;        // the keys after Enter still sent to the popup's window
    } cas[] = {
        {_double, "1.5\r", "1.50", false, false, false, false},
        {_double, "2.25\r", "2.25", false, false, false, false},
        {_integer, "1.5*2\r", "3", false, false, false, false},
        {_integer, "15\r", "15", false, false, false, false},
        {_double, "1.5\x1b", "9.00", false, false, false, false},
        {_integer, "15\x1b", "9", false, false, false, false},
        {_double, "1.5\r\t", "1.50", true, false, false, false},
        {_integer, "15\r7", "157", false, false, false, false},
        {_double, "1.5\r\t", "1.50", true, false, false, true},
        {_integer, "15\r7", "157", false, false, false, true},
        {_double, "1.5\x0e" "7\x0f", "1.507", false, false, false, false},
        {_double, "1.5\x0e" "\t\x0f", "1.50", true, false, false, false},
        {_double, "1.5\r", "1.50", false, true, false, false},
        {_integer, "15\x1b", "9", false, true, false, false},
        {_double, "1.5\r", "1.50", false, false, true, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(QString::fromLatin1(c.touches).toHtmlEscaped().toStdString() + (c.modale ? " modale" : "")
                     + (c.clic ? " clic" : "") + (c.auPopup ? " au popup" : ""));
        QWidget fenetre;
        if (c.modale)
            fenetre.setWindowModality(Qt::ApplicationModal);
        auto *l = new QVBoxLayout(&fenetre);
        TGenEdit *g = Champ(fenetre, c.type);
        if (c.type == _double)
            g->SetGE_ChnFrmt(QStringLiteral("%.2f"));
        auto *suivant = new QLineEdit(&fenetre);
        l->addWidget(g);
        // Far below, where the popup does not reach.
        l->addStretch();
        l->addWidget(suivant);
        fenetre.resize(300, 300);
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        if (c.type == _double)
            g->SetValeurD(9);
        else
            g->SetValeurI(9);
        g->SetFocus();
        QString texteSortie;
        QObject::connect(g, &TCustomGenEdit::OnExit, [&] { texteSortie = g->text(); });
        // A shortcut of the whole program: a key typed in the popup is not one.
        QAction raccourci(&fenetre);
        raccourci.setShortcut(Qt::Key_F5);
        raccourci.setShortcutContext(Qt::ApplicationShortcut);
        fenetre.addAction(&raccourci);
        int declenchements = 0;
        QObject::connect(&raccourci, &QAction::triggered, [&] { ++declenchements; });
        QWindow *w = fenetre.windowHandle();
        bool ferme = false;
        bool ouvertApresClic = false;
        PilotePopup pilote([&](TFMiniInput *f) {
            if (c.clic) {
                QTest::mouseClick(w, Qt::LeftButton, {}, suivant->geometry().center());
                ouvertApresClic = f->isVisible();
            }
            QTest::keyClick(w, Qt::Key_F5);
            QWindow *cible = w;
            for (const char *t = c.touches; *t; ++t) {
                const Qt::Key k = *t == '\r'     ? Qt::Key_Return
                                  : *t == '\x1b' ? Qt::Key_Escape
                                  : *t == '\t'   ? Qt::Key_Tab
                                                 : Qt::Key(0);
                if (*t == '\x0e')
                    QTest::keyPress(cible, Qt::Key_Return);
                else if (*t == '\x0f')
                    QTest::keyRelease(cible, Qt::Key_Return);
                else if (k)
                    QTest::keyClick(cible, k);
                else
                    QTest::keyClick(cible, *t);
                if (c.auPopup && k == Qt::Key_Return)
                    cible = f->windowHandle();
            }
            ferme = !f->isVisible();
        });
        QTest::keyClick(w, '=');
        ASSERT_TRUE(pilote.Vu());
        EXPECT_TRUE(ferme);
        EXPECT_EQ(ouvertApresClic, c.clic);
        EXPECT_EQ(g->text().toStdString(), c.texte);
        EXPECT_EQ(QApplication::focusWidget() == suivant, c.suivant);
        if (c.suivant) {
            EXPECT_EQ(texteSortie.toStdString(), c.texte);
        }
        EXPECT_TRUE(suivant->text().isEmpty());
        EXPECT_EQ(declenchements, 0);
    }
}
