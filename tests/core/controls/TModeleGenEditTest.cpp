/*
 * Exercises a field model for a typed edit box, built by a helper that names the field and sets
 * its type before its text. The checks follow the text into a typed value, then through limits, a
 * display coefficient and an owner callback into a colour state. Other checks cover per-key
 * filtering that can rewrite the key, and expression evaluation whose outcome code, remembered
 * text and shown result are read back. Limits are set after the text. Accessors of the wrong type
 * are expected to raise an error that carries the field's name.
 */
#include "controls/TModeleGenEdit.h"
#include "shared/Erreur.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Sets the type first and the text second. The name set here is the one the assignment error
// message is expected to start with in AccessorOfAnotherTypeRaises.
TModeleGenEdit Champ(TTypeVal t, const QString &texte = QString())
{
    TModeleGenEdit m;
    m.Nom = QStringLiteral("GEdLargeur");
    m.SetTypeVal(t);
    m.SetTexte(texte);
    return m;
}

} // namespace

// The text 1 with a minimum of 2 gives the error colour, yet ValeurI still reads 1. An
// out-of-range value is reported, not clipped.
TEST(TModeleGenEdit, IntegerBelowItsLowerLimitKeepsItsValue)
{
    TModeleGenEdit m = Champ(_integer, QStringLiteral("1"));
    // The limit is stored trimmed, as ValMin reads back "2" without its blanks.
    m.SetValMin(QStringLiteral(" 2 "));
    EXPECT_EQ(m.ValMin(), QStringLiteral("2"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    EXPECT_EQ(m.ValeurI(), 1);
    EXPECT_FALSE(m.ValOK(true));
    EXPECT_TRUE(m.ValOK(false)); // a disabled field is valid

    // Reaching the minimum exactly gives ecOk, so the lower limit is inclusive. With true as the
    // argument, the same valid value reads ecChanging instead.
    m.SetTexte(QStringLiteral("2"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
    EXPECT_EQ(m.Couleur(true), TModeleGenEdit::ecChanging);
    // A maximum of 1, below the minimum of 2, is accepted without an error. The text 2 then fails
    // the upper limit alone.
    m.SetValMax(QStringLiteral("1"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
}

TEST(TModeleGenEdit, IntegerTextLosesBlanksInsideAndAround)
{
    // The value drops every blank, so " 1 234 " reads 1234. Texte keeps the inner blank and loses
    // only the outer ones.
    TModeleGenEdit m = Champ(_integer, QStringLiteral(" 1 234 "));
    EXPECT_EQ(m.ValeurI(), 1234);
    EXPECT_EQ(m.Texte(), QStringLiteral("1 234"));
    // A no-break space between digit groups is dropped as well.
    m.SetTexte(QStringLiteral("1\u00A0234"));
    EXPECT_EQ(m.ValeurI(), 1234);
}

TEST(TModeleGenEdit, TextThatDoesNotConvertReadsAsNothing)
{
    // Letters give 0, TradOk false and the error colour, all at once.
    TModeleGenEdit i = Champ(_integer, QStringLiteral("abc"));
    EXPECT_EQ(i.ValeurI(), 0);
    EXPECT_FALSE(i.TradOk());
    EXPECT_EQ(i.Couleur(false), TModeleGenEdit::ecErr);
    // Typed digits beyond an integer field's 32 bits: neither wrapped nor clipped.
    for (const char *texte : {"99999999999", "2147483648", "-2147483649"}) {
        // 2147483648 is one past the int maximum and -2147483649 one below the minimum. Each reads
        // 0 with TradOk false, the same as letters.
        TModeleGenEdit g = Champ(_integer, QString::fromLatin1(texte));
        EXPECT_EQ(g.ValeurI(), 0) << texte;
        EXPECT_FALSE(g.TradOk()) << texte;
    }
    // A comma is not a decimal separator here, so "1,5" reads 0.0.
    TModeleGenEdit d = Champ(_double, QStringLiteral("1,5"));
    EXPECT_EQ(d.ValeurD(), 0.0);
    // 31 February is no real date, so the date value is 0.0.
    TModeleGenEdit t = Champ(_date, QStringLiteral("31/02/2023"));
    EXPECT_EQ(t.ValeurDT(), 0.0);
}

TEST(TModeleGenEdit, DisplayCoefficientAndFormat)
{
    // The value is the shown number divided by the coefficient: 12.50 / 100 = 0.125.
    TModeleGenEdit m = Champ(_double, QStringLiteral("12.50"));
    m.SetCoefAff(100);
    // The format is set with blanks around it, yet the shown text below has none.
    m.SetChnFrmt(QStringLiteral(" %.2f "));
    EXPECT_DOUBLE_EQ(m.ValeurD(), 0.125);
    // Going the other way, 0.125 × 100 = 12.5, which %.2f shows as "12.50".
    m.SetValeurD(0.125);
    EXPECT_EQ(m.TexteAffiche(), QStringLiteral("12.50"));

    // With no format, 0.015 × 100 is shown in its shortest form, "1.5", with no trailing zeros.
    m.SetChnFrmt(QString());
    m.SetValeurD(0.015);
    EXPECT_EQ(m.TexteAffiche(), QStringLiteral("1.5"));

    // A coefficient of 0 reads back as 1, which keeps the division of the shown number by the
    // coefficient defined.
    m.SetCoefAff(0);
    EXPECT_EQ(m.CoefAff(), 1.0);

    // An integer field shows -42 plainly. A %4d format pads it to four characters, " -42".
    TModeleGenEdit i = Champ(_integer);
    i.SetValeurI(-42);
    EXPECT_EQ(i.TexteAffiche(), QStringLiteral("-42"));
    i.SetChnFrmt(QStringLiteral("%4d"));
    EXPECT_EQ(i.TexteAffiche(), QStringLiteral(" -42"));
}

TEST(TModeleGenEdit, DoubleLimitsAreInShownUnits)
{
    // Shown in cm, kept in m: the limits are typed as shown.
    TModeleGenEdit m = Champ(_double, QStringLiteral("250"));
    // The text 250 with a coefficient of 100 is kept as 2.5. The minimum 300 is compared with 250,
    // not with 2.5.
    m.SetCoefAff(100);
    m.SetValMin(QStringLiteral("300"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    m.SetValMin(QStringLiteral("200"));
    // Exponent notation is accepted in a limit: "2.6E2" is 260.
    m.SetValMax(QStringLiteral("2.6E2"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
    EXPECT_DOUBLE_EQ(m.ValeurD(), 2.5);
}

TEST(TModeleGenEdit, UpperLimitItselfIsValidAndOneStepAboveIsNot)
{
    struct Cas
    {
        TTypeVal type;
        double coef;
        const char *max;
        const char *texte;
        bool valide;
    };
    // Each maximum is met by the limit itself and by the next double above it. The second fails,
    // so no tolerance is applied to the comparison, with or without a coefficient.
    const Cas cas[] = {
        {_integer, 1, "10", "10", true},
        {_integer, 1, "10", "11", false},
        {_integer, 1, "-3", "-3", true},
        {_integer, 1, "-3", "-2", false},
        {_double, 1, "2.5", "2.5", true},
        {_double, 1, "2.5", "2.5000000000000004", false}, // the next double
        {_double, 100, "250", "250", true},                // shown in cm, kept in m
        {_double, 100, "250", "250.00000000000003", false},
    };
    for (const Cas &c : cas) {
        TModeleGenEdit m = Champ(c.type, QString::fromLatin1(c.texte));
        m.SetCoefAff(c.coef);
        // A minimum of -1000 lies below every text here, so only the upper limit decides.
        m.SetValMin(QStringLiteral("-1000"));
        m.SetValMax(QString::fromLatin1(c.max));
        EXPECT_EQ(m.Couleur(false), c.valide ? TModeleGenEdit::ecOk : TModeleGenEdit::ecErr)
            << c.max << " / " << c.texte;
        EXPECT_EQ(m.ValOK(true), c.valide) << c.max << " / " << c.texte;
    }
}

TEST(TModeleGenEdit, StringLimitsAreLengths)
{
    // For a string field the limits are read as lengths. A minimum given as "x" means one
    // character, so the empty text fails.
    TModeleGenEdit m = Champ(_string);
    m.SetValMin(QStringLiteral("x"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    // A single blank counts as one character: the text is not trimmed before it is measured.
    m.SetTexte(QStringLiteral(" "));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
    m.SetTexte(QStringLiteral("un texte long"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
    // A maximum given as "abc" means three characters. The 13-character text fails, and "abc"
    // itself passes.
    m.SetValMax(QStringLiteral("abc"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    m.SetTexte(QStringLiteral("abc"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
    EXPECT_EQ(m.ValeurS(), QStringLiteral("abc"));
}

TEST(TModeleGenEdit, LimitThatDoesNotConvertIsNoLimit)
{
    // Limits that do not convert to integers, "abc" and "1.5", impose nothing, so -5 passes.
    TModeleGenEdit m = Champ(_integer, QStringLiteral("-5"));
    m.SetValMin(QStringLiteral("abc"));
    m.SetValMax(QStringLiteral("1.5"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
}

TEST(TModeleGenEdit, OwnersTestCanReadTheValueAndItsFaultIsSwallowed)
{
    // Couleur consults OnGetValOK, and ValeurI can be read from inside the callback, giving 7
    // here.
    TModeleGenEdit m = Champ(_integer, QStringLiteral("7"));
    int lu = 0;
    m.OnGetValOK = [&] {
        lu = m.ValeurI(); // no re-entry while it runs
        return lu < 10;
    };
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecOk);
    EXPECT_EQ(lu, 7);
    // The value 12 is refused by the owner's test alone: TradOk stays true while the colour is
    // ecErr.
    m.SetTexte(QStringLiteral("12"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    EXPECT_TRUE(m.TradOk());
    // An EErreur thrown by the callback does not leave Couleur. It reads as the error colour, and
    // the callback is still set afterwards.
    m.OnGetValOK = [] () -> bool { throw EErreur(QStringLiteral("panne")); };
    m.SetTexte(QStringLiteral("1"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    EXPECT_TRUE(bool(m.OnGetValOK)); // attached again
}

TEST(TModeleGenEdit, AccessorOfAnotherTypeRaises)
{
    // On a double field, the integer, string and date accessors all raise EErreur, in both
    // directions. The message is the field name followed by " : erreur d'affectation de type".
    // ValeurD does not raise.
    TModeleGenEdit m = Champ(_double);
    try {
        m.ValeurI();
        FAIL();
    } catch (const EErreur &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GEdLargeur : erreur d'affectation de type"));
    }
    EXPECT_THROW(m.SetValeurI(1), EErreur);
    EXPECT_THROW(m.ValeurS(), EErreur);
    EXPECT_THROW(m.SetValeurDT(1), EErreur);
    EXPECT_NO_THROW(m.ValeurD());
}

TEST(TModeleGenEdit, TypeImposesItsFilters)
{
    // A string field takes its filters as given. The character list follows the case filter,
    // lowered for ulLOcase and raised again for ulUPcase.
    TModeleGenEdit m = Champ(_string);
    m.SetFltrSpace(fsNoLeadingSpace);
    m.SetFltrChars(fcRefused);
    m.SetFltrUpLo(ulLOcase);
    m.SetFltrCharsList(QStringLiteral("XY"));
    EXPECT_EQ(m.FltrCharsList(), QStringLiteral("xy"));
    m.SetFltrUpLo(ulUPcase);
    EXPECT_EQ(m.FltrCharsList(), QStringLiteral("XY"));

    // Switching to double forces no spaces, an allowed list of sign, point, digits and E, and
    // upper case. It keeps the coefficient.
    m.SetCoefAff(10);
    m.SetTypeVal(_double);
    EXPECT_EQ(m.CoefAff(), 10.0); // a decimal field keeps its coefficient
    EXPECT_EQ(m.FltrSpace(), fsNoSpace);
    EXPECT_EQ(m.FltrChars(), fcAllowed);
    EXPECT_EQ(m.FltrCharsList(), QStringLiteral("-+.0123456789E"));
    EXPECT_EQ(m.FltrUpLo(), ulUPcase);
    // Once the type imposes its filters, later setters do not change them.
    m.SetFltrSpace(fsNeutre);
    m.SetFltrCharsList(QStringLiteral("abc"));
    EXPECT_EQ(m.FltrSpace(), fsNoSpace);
    EXPECT_EQ(m.FltrCharsList(), QStringLiteral("-+.0123456789E"));

    // Switching to integer resets the coefficient to 1 and drops the point and E from the list. A
    // date field allows only the slash and digits.
    m.SetTypeVal(_integer);
    EXPECT_EQ(m.CoefAff(), 1.0);
    EXPECT_EQ(m.FltrCharsList(), QStringLiteral("-+0123456789"));
    m.SetTypeVal(_date);
    EXPECT_EQ(m.FltrCharsList(), QStringLiteral("/0123456789"));
    // Going back to string returns every filter to neutral and empties the list.
    m.SetTypeVal(_string);
    EXPECT_EQ(m.FltrChars(), fcNeutre);
    EXPECT_EQ(m.FltrSpace(), fsNeutre);
    EXPECT_TRUE(m.FltrCharsList().isEmpty());
}

TEST(TModeleGenEdit, TypedCharacters)
{
    struct Cas {
        TTypeVal type;
        const char *texte; // the field's text before the key
        char16_t car;
        TModeleGenEdit::TActionCar action;
        char16_t apres;
    };
    using M = TModeleGenEdit;
    // Each case gives the field's text, the key, the action expected and the key as rewritten. '='
    // starts an expression only in numeric fields. In a double field 'e' becomes 'E'. Carriage
    // return, escape and 0x16 are refused even in a string field, while backspace passes an
    // integer field. é is refused there, while a blank passes a string field.
    const Cas cas[] = {
        {_integer, "", u'5', M::acPasse, u'5'},
        {_integer, "", u'a', M::acRejete, u'a'},
        {_integer, "1", u' ', M::acRejete, u' '},
        {_integer, "", u'=', M::acExpression, u'='},
        {_double, "", u'=', M::acExpression, u'='},
        {_double, "1", u'e', M::acPasse, u'E'},
        {_double, "1", u',', M::acPasse, u'.'}, // the French decimal comma
        {_integer, "1", u',', M::acRejete, u','},
        {_string, "", u'=', M::acPasse, u'='},
        {_string, "", u'\r', M::acRejete, u'\r'},
        {_string, "", u'\x1B', M::acRejete, u'\x1B'},
        {_string, "", u'\x16', M::acRejete, u'\x16'}, // Ctrl+V as a character
        {_integer, "", u'\b', M::acPasse, u'\b'},
        {_integer, "", u'\u00E9', M::acRejete, u'\u00E9'},
        {_integer, "", u'\u0416', M::acPasse, u'\u0416'}, // beyond 255: unfiltered
        {_string, "", u' ', M::acPasse, u' '},
        {_string, "a", u'\u00E0', M::acPasse, u'\u00E0'},
    };
    for (const Cas &c : cas) {
        TModeleGenEdit m = Champ(c.type, QString::fromLatin1(c.texte));
        QChar q(c.car);
        // FiltrerCar takes the key by reference and may rewrite it, which apres checks.
        EXPECT_EQ(m.FiltrerCar(q), c.action) << int(c.type) << " " << int(c.car);
        EXPECT_EQ(q, QChar(c.apres)) << int(c.car);
    }
}

TEST(TModeleGenEdit, TextFieldFilters)
{
    // fsNoLeadingSpace refuses a blank only while the text is empty. fsNoSpace refuses it at any
    // position.
    TModeleGenEdit m = Champ(_string);
    m.SetFltrSpace(fsNoLeadingSpace);
    QChar c(u' ');
    EXPECT_EQ(m.FiltrerCar(c), TModeleGenEdit::acRejete);
    m.SetTexte(QStringLiteral("a"));
    EXPECT_EQ(m.FiltrerCar(c), TModeleGenEdit::acPasse);
    m.SetFltrSpace(fsNoSpace);
    EXPECT_EQ(m.FiltrerCar(c), TModeleGenEdit::acRejete);

    // The refused list is stored as "Q" under upper case. The typed q is raised to Q first and
    // then refused.
    m.SetFltrUpLo(ulUPcase);
    m.SetFltrChars(fcRefused);
    m.SetFltrCharsList(QStringLiteral("q"));
    QChar q(u'q');
    EXPECT_EQ(m.FiltrerCar(q), TModeleGenEdit::acRejete); // upper-cased, then refused
    QChar e(u'\u00E9');
    EXPECT_EQ(m.FiltrerCar(e), TModeleGenEdit::acPasse);
    EXPECT_EQ(e, QChar(u'\u00E9')); // only a to z change case

    // Under lower case the allowed list "AB" becomes "ab". B is lowered to b and then found in the
    // list.
    m.SetFltrUpLo(ulLOcase);
    m.SetFltrChars(fcAllowed);
    m.SetFltrCharsList(QStringLiteral("AB"));
    QChar b(u'B');
    EXPECT_EQ(m.FiltrerCar(b), TModeleGenEdit::acPasse);
    EXPECT_EQ(b, QChar(u'b'));
}

TEST(TModeleGenEdit, HintCarriesTheLimits)
{
    // The hint is built as the base text, a carriage return, "min < (valeur admise) < max", '|'
    // and the base again. "(rien)" stands in for a limit that is not set.
    TModeleGenEdit m = Champ(_double);
    m.SetValMin(QStringLiteral("0"));
    const QString h = m.HintLimites(QStringLiteral("Largeur"));
    EXPECT_EQ(h, QStringLiteral("Largeur\r0 < (valeur admise) < (rien)|Largeur"));
    m.SetValMax(QStringLiteral("10"));
    // Feeding the built hint back in still gives one limits line, not a second one added to it.
    EXPECT_EQ(m.HintLimites(h), QStringLiteral("Largeur\r0 < (valeur admise) < 10|Largeur"));

    TModeleGenEdit sans = Champ(_integer);
    // With an empty base, only the carriage return, the limits line and the '|' remain.
    EXPECT_EQ(sans.HintLimites(QString()), QStringLiteral("\r(rien) < (valeur admise) < (rien)|"));
}

TEST(TModeleGenEdit, TypedTextFollowsTheControl)
{
    TModeleGenEdit m = Champ(_string, QStringLiteral("a"));
    // ChangerTexte returns false when the text is unchanged. Otherwise it returns true and keeps
    // the former text in ValPrec.
    EXPECT_FALSE(m.ChangerTexte(QStringLiteral("a")));
    EXPECT_TRUE(m.ChangerTexte(QStringLiteral("ab")));
    EXPECT_EQ(m.ValPrec(), QStringLiteral("a"));
    EXPECT_EQ(m.Texte(), QStringLiteral("ab"));
}

TEST(TModeleGenEdit, Dates)
{
    double dt = 0;
    // A four-digit year and a two-digit year give the same value.
    ASSERT_TRUE(TexteVersDate(QStringLiteral("14/07/2023"), dt));
    EXPECT_EQ(dt, 45121.0);
    ASSERT_TRUE(TexteVersDate(QStringLiteral("14/07/23"), dt));
    EXPECT_EQ(dt, 45121.0);
    // Day and month with no year do not convert.
    EXPECT_FALSE(TexteVersDate(QStringLiteral("14/07"), dt));

    TModeleGenEdit m = Champ(_date, QStringLiteral("14/07/2023"));
    // A date past its maximum gives the error colour, but ValeurDT still reads the value.
    m.SetValMax(QStringLiteral("13/07/2023"));
    EXPECT_EQ(m.Couleur(false), TModeleGenEdit::ecErr);
    EXPECT_EQ(m.ValeurDT(), 45121.0);
    // For dates the format is a day/month/year pattern, not a printf format.
    m.SetChnFrmt(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(m.TexteAffiche(), QStringLiteral("2023-07-14"));
}

TEST(TModeleGenEdit, ExpressionResults)
{
    struct Cas {
        TTypeVal type;
        const char *expr;
        TModeleGenEdit::TResultatExpression res;
        double valeur; // the value afterwards (the former one is 7)
    };
    using M = TModeleGenEdit;
    // An integer result is truncated toward zero, so -7.9 gives -7. With a coefficient of 10, 1/4
    // = 0.25 shown is kept as 0.025, and (2+3)*2 = 10 shown is kept as 1. Any refusal, failure or
    // incomplete reading leaves the former 7.
    const Cas cas[] = {
        {_integer, "2*3", M::reApplique, 6},
        {_integer, "2/3", M::reApplique, 0}, // the double truncated
        {_integer, "-7.9", M::reApplique, -7},
        {_integer, "7/2", M::reApplique, 3},
        // An integer field holds 32 bits: a result beyond them is refused,
        // never cut to its low bits nor clipped, whether the evaluator gives
        // it as an integer or as a double.
        {_integer, "65536*65536+5", M::reHorsEntier, 7},
        {_integer, "2147483647+1", M::reHorsEntier, 7},
        {_integer, "-2147483647-2", M::reHorsEntier, 7},
        {_integer, "2147483647", M::reApplique, 2147483647},
        {_integer, "-2147483647-1", M::reApplique, -2147483648.0},
        {_integer, "2^32+12", M::reHorsEntier, 7},
        {_integer, "-2^31-1", M::reHorsEntier, 7},
        {_integer, "2^31", M::reHorsEntier, 7},
        {_integer, "1e10", M::reHorsEntier, 7},
        {_integer, "-1e300", M::reHorsEntier, 7},
        {_integer, "2^31-1", M::reApplique, 2147483647},
        {_integer, "-2^31", M::reApplique, -2147483648.0},
        {_integer, "2147483647.9", M::reApplique, 2147483647}, // truncated, then within
        {_integer, "-2147483648.9", M::reApplique, -2147483648.0},
        {_integer, "1=1", M::reApplique, 1}, // a Boolean reads as 0 or 1
        {_integer, "1/0", M::reRefuse, 7},
        {_integer, "0/0", M::reRefuse, 7},
        {_integer, "2 +", M::reEchec, 7},
        {_double, "1/4", M::reApplique, 0.025}, // shown in tenths: divided by 10
        {_double, "1/0", M::reRefuse, 7},
        {_double, "-1/0", M::reRefuse, 7},
        {_double, "0/0", M::reRefuse, 7},
        {_double, "", M::reEchec, 7},
        // Only a text read to its end is taken, trailing blanks aside.
        {_integer, "2 3", M::reIncomplet, 7},
        {_integer, "2)", M::reIncomplet, 7},
        {_double, "1,5", M::reIncomplet, 7},
        {_double, "2\u2075", M::reIncomplet, 7},
        {_double, "1/0 x", M::reIncomplet, 7},
        {_integer, " 4 ", M::reApplique, 4},
        {_double, "1.5", M::reApplique, 0.15},
        {_double, "(2+3)*2", M::reApplique, 1},
    };
    // Each case starts from 7. In a double field that is 7 kept with a coefficient of 10.
    for (const Cas &c : cas) {
        TModeleGenEdit m = Champ(c.type);
        const QString expr = QString::fromUtf8(c.expr);
        if (c.type == _integer) {
            m.SetValeurI(7);
        } else {
            m.SetCoefAff(10);
            m.SetValeurD(7);
        }
        EXPECT_EQ(m.AppliquerExpression(expr), c.res) << c.expr;
        // FCalculPrec keeps the expression as typed, whatever the outcome.
        EXPECT_EQ(m.FCalculPrec, expr);
        // Reading the value back through the shown text checks what the field displays after the
        // expression.
        m.SetTexte(m.TexteAffiche());
        if (c.type == _integer)
            EXPECT_EQ(m.ValeurI(), int(c.valeur)) << c.expr;
        else
            EXPECT_DOUBLE_EQ(m.ValeurD(), c.valeur) << c.expr;
    }
}

// The popup says where the reading of a text stopped, and that the decimal
// separator is the point when a comma stopped it.
TEST(TModeleGenEdit, ATextReadInPartIsRefusedWithWhereItStopped)
{
    // The position is counted from 1, in characters, and a leading blank is counted too. The rest
    // of the text is cut after twenty characters and marked with "…". The note on the decimal
    // point appears only when a comma stopped the reading.
    const struct {
        const char *expr;
        const char *raison;
    } cas[] = {
        {"1,5", "Lecture arrêtée au caractère 2 : « ,5 » n'est pas lu. Le séparateur décimal est le point."},
        {"(1+2)*1,25 ", "Lecture arrêtée au caractère 8 : « ,25 » n'est pas lu. Le séparateur décimal est le point."},
        {"2 3", "Lecture arrêtée au caractère 3 : « 3 » n'est pas lu."},
        {"2\u2075", "Lecture arrêtée au caractère 2 : « \u2075 » n'est pas lu."},
        {" 2 =< 3  ", "Lecture arrêtée au caractère 4 : « =< 3 » n'est pas lu."},
        {"1 abcdefghijklmnopqrstuvwxyz", "Lecture arrêtée au caractère 3 : « abcdefghijklmnopqrst… » n'est pas lu."},
        // Cut after twenty characters, a letter outside the basic plane whole.
        {"1 abcdefghijklmnopqrs\U0001D11Etuv", "Lecture arrêtée au caractère 3 : « abcdefghijklmnopqrs\U0001D11E… » n'est pas lu."},
        {"1 \U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E"
         "\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E",
         "Lecture arrêtée au caractère 3 : « \U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E"
         "\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E"
         "\U0001D11E\U0001D11E\U0001D11E » n'est pas lu."},
        // Counted in characters, not in UTF-16 units.
        {"'\U0001D11E' 2", "Lecture arrêtée au caractère 5 : « 2 » n'est pas lu."},
    };
    for (const auto &c : cas) {
        QString raison;
        EXPECT_FALSE(Champ(_double).VerifierExpression(QString::fromUtf8(c.expr), raison)) << c.expr;
        EXPECT_EQ(raison, QString::fromUtf8(c.raison)) << c.expr;
    }
    // A text read to its end passes, and the reason is left empty.
    QString raison;
    EXPECT_TRUE(Champ(_double).VerifierExpression(QStringLiteral(" 4 "), raison));
    EXPECT_TRUE(raison.isEmpty());
}

TEST(TModeleGenEdit, TextResultRaisesTheAssignmentError)
{
    // A text result in an integer field raises EErreur. The value stays 3 afterwards.
    TModeleGenEdit m = Champ(_integer);
    m.SetValeurI(3);
    EXPECT_THROW(m.AppliquerExpression(QStringLiteral("'abc'")), EErreur);
    m.SetTexte(m.TexteAffiche());
    EXPECT_EQ(m.ValeurI(), 3);
}
