/*
 * Table-driven tests of the expression evaluator covering operator priority, literals,
 * comparisons, integer wrap-around, division by zero, powers, nesting depth and where
 * EvaluerDepuis stops reading. Most rows go through verifier. THote supplies variable and
 * identifier callbacks and records each name it is asked for, so the tests can check both the
 * values returned and the order of the queries.
 */
#include "CasEvaluation.h"

#include "evaluator/ErreursValeur.h"

#include <QStringList>

using namespace orvane;
using namespace orvane::test;

namespace {
const double kInf = std::numeric_limits<double>::infinity();
// -2^63 as a double: the value a DIV gives when its double operand has no integer image.
const double kMin64D = -9223372036854775808.0;
const char16_t kDivZero[] = u"Division par zéro";
} // namespace

// Order and priority as the rows show: 2^3^2 is (2^3)^2 = 64, and -2^2 is (-2)^2 = 4. ^ and /
// always give reals, even for 6/3. DIV truncates toward zero, MOD keeps the dividend's sign (-7
// MOD 2 = -1), and 7.5 MOD 2 gives 1.0. Dividing by zero with / gives infinity or NaN rather than
// an error.
TEST(Evaluateur, OperatorsPrioritiesAndLiterals)
{
    const TCasEval cas[] = {
        entier(u"2+3*4", 14),
        entier(u"(2+3)*4", 20),
        entier(u"10-2-3", 5),
        reel(u"2^3^2", 64.0),
        reel(u"-2^2", 4.0),
        reel(u"2^-1", 0.5),
        entier(u"2*-3", -6),
        entier(u"7 DIV 2", 3),
        entier(u"-7 DIV 2", -3),
        entier(u"-7 MOD 2", -1),
        entier(u"7 MOD -2", 1),
        entier(u"7 mod 2", 1),
        reel(u"7.9 DIV 2", 3.0),
        reel(u"7.5 MOD 2", 1.0),
        reel(u"7/2", 3.5),
        reel(u"6/3", 2.0),
        reel(u"1/0", kInf),
        reel(u"-1/0", -kInf),
        nan(u"0/0"),
        reel(u"1.5*2", 3.0),
        entier(u"+5", 5),
        entier(u"8-+5", 3),
    };
    for (const auto &c : cas)
        verifier(c);
}

// 'B'<'a' is true because strings compare by character code and case matters. 1/0=1/0 is false
// because infinity minus infinity is NaN. Type mismatches give false rather than an exception.
TEST(Evaluateur, ComparisonsLogicAndConcatenation)
{
    const TCasEval cas[] = {
        // The comparison and ET share one priority: ((1=1) ET 2)=2 is a type error.
        echec(u"1=1 ET 2=2"),
        booleen(u"(1=1) ET (2=2)", true),
        booleen(u"NON VRAI ET FAUX", false),
        booleen(u"NON FAUX", true),
        booleen(u"VRAI OU FAUX", true),
        booleen(u"VRAI OUEX VRAI", false),
        booleen(u"VRAI OUEX FAUX", true),
        booleen(u"1=1.0", true),
        booleen(u"2>1", true),
        booleen(u"2<=2", true),
        booleen(u"2>=3", false),
        booleen(u"2<>2.5", true),
        booleen(u"'abc'<'abd'", true),
        booleen(u"'B'<'a'", true),
        booleen(u"'ab'<'abc'", true),
        booleen(u"'abc'='abc'", true),
        booleen(u"'abc'='ABC'", false),
        booleen(u"VRAI>FAUX", true),
        // A NaN difference: "=" is false, every other comparison true.
        booleen(u"0/0=1", false),
        booleen(u"0/0<1", true),
        booleen(u"0/0>1", true),
        booleen(u"1/0=1/0", false),
        texte(u"'a'&'b'", u"ab"),
        texte(u"'it''s'", u"it's"),
        texte(u"''", u""),
        texte(u"'a' & 'é'", u"aé"),
        echec(u"'a'+'b'"),
        echec(u"1&2"),
        echec(u"1+VRAI"),
        echec(u"1<'a'"),
        echec(u"VRAI=1"),
        echec(u"NON 1"),
        echec(u"-VRAI"),
        echec(u"-'a'"),
        echec(u"VRAI NON FAUX"),
        echec(u"1 ET 2"),
    };
    for (const auto &c : cas)
        verifier(c);
}

// EvaluerExpression keeps the value read before any character that continues no expression, so
// "1,5", "2 3" and "2 =< 3" all give their first number. 1E400 fails as too large while 1E-400
// reads as 0.
TEST(Evaluateur, SyntaxAndLiteralEdges)
{
    const TCasEval cas[] = {
        entier(u"1,5", 1),
        reel(u".5", 0.5),
        reel(u"1e3", 1000.0),
        reel(u"1E+3", 1000.0),
        reel(u"1.5E-3", 0.0015),
        reel(u"5.", 5.0),
        echec(u"2E"),
        echec(u"1.2.3"),
        echec(u"1E400"),
        reel(u"1E-400", 0.0),
        entier(u"2 3", 2),
        entier(u"2\u2075", 2), // a superscript 5 is no operator either
        entier(u"2)", 2),
        entier(u"2 =< 3", 2),
        entier(u"  2  ", 2),
        entier(u"2 ETX", 2),
        entier(u"((2))", 2),
        echec(u"2 +"),
        echec(u"(2"),
        echec(u"(2 3)"),
        echec(u"- -1"),
        echec(u"NON NON VRAI"),
        echec(u"abc"),
        echec(u"%x"),
        echec(u"'abc"),
        echec(u""),
        echec(u"   "),
        echec(u"*2"),
        echec(u"()"),
        echec(u"#"),
        // Literals are 32-bit, arithmetic is 64-bit.
        entier(u"2147483647", 2147483647),
        entier(u"2147483647+1", 2147483648LL),
        echec(u"2147483648"),
        reel(u"2147483648.0", 2147483648.0),
    };
    for (const auto &c : cas)
        verifier(c);
}

// 65536*65536*65536*32768 is 2^48*2^15 = 2^63, one past the largest integer. DIV and MOD truncate
// a real divisor, so 0.5 and 0.9 count as zero. The division error is raised before the mismatched
// 'a' is looked at. For (1/0) MOD 3, infinity becomes -2^63, and since 2^63 leaves 2 when divided
// by 3, the result is -2.0 with the dividend's sign.
TEST(Evaluateur, IntegerArithmeticWrapsAndDivisionByZeroRaises)
{
    const TCasEval cas[] = {
        // 2^63 does not fit: it wraps to the smallest integer.
        entier(u"65536*65536*65536*32768", std::numeric_limits<std::int64_t>::min()),
        entier(u"65536*65536*65536*32768-1", std::numeric_limits<std::int64_t>::max()),
        entier(u"-(65536*65536*65536*32768)", std::numeric_limits<std::int64_t>::min()),
        entier(u"(65536*65536*65536*32768) DIV -1", std::numeric_limits<std::int64_t>::min()),
        entier(u"(65536*65536*65536*32768) MOD -1", 0),
        entier(u"65536*65536*65536*65536", 0),
        erreur(u"1 DIV 0", kDivZero),
        erreur(u"1 MOD 0", kDivZero),
        erreur(u"1 DIV 0.5", kDivZero),
        erreur(u"1.5 MOD 0.9", kDivZero),
        erreur(u"(1 DIV 0)+'a'", kDivZero),
        // Doubles without an integer image divide as the smallest integer.
        reel(u"(0/0) DIV 1", kMin64D),
        reel(u"1E300 DIV 1", kMin64D),
        reel(u"-1E300 DIV 1", kMin64D),
        reel(u"(1/0) MOD 3", -2.0),
    };
    for (const auto &c : cas)
        verifier(c);
}

// 0^-1 gives infinity, yet 0^-0.5 gives 0. A negative base with a fractional exponent gives NaN,
// while whole exponents keep the sign: (-1)^2147483647 = -1.
TEST(Evaluateur, PowerRules)
{
    const TCasEval cas[] = {
        reel(u"2^10", 1024.0),
        reel(u"(-2)^3", -8.0),
        reel(u"(-2)^-2", 0.25),
        reel(u"0^0", 1.0),
        reel(u"(0/0)^0", 1.0),
        reel(u"0^-1", kInf),
        reel(u"0^0.5", 0.0),
        reel(u"0^-0.5", 0.0),
        nan(u"(-8)^(1/3)"),
        proche(u"2^0.5", std::sqrt(2.0)),
        proche(u"9^0.5", 3.0),
        reel(u"(-1)^2147483647", -1.0),
        reel(u"(-1)^2147483646", 1.0),
        reel(u"2^2147483647", kInf),
        reel(u"2^-2147483647", 0.0),
        reel(u"10^400", kInf),
        reel(u"1^(2147483647+1)", 1.0),
    };
    for (const auto &c : cas)
        verifier(c);

    // A large whole exponent takes a few dozen multiplications, not billions.
    Tvaleur v;
    ASSERT_TRUE(EvaluerExpression(v, QStringLiteral("1.0000001^2147483647")));
    // The result is about e^214.7, so it is checked as a ratio to std::pow, with a relative error
    // of 1e-9.
    EXPECT_NEAR(v.val_D() / std::pow(1.0000001, 2147483647.0), 1.0, 1e-9);
}

// 50 levels evaluate. 100000 levels give false instead of exhausting the stack, and v keeps the 7
// from the earlier success.
TEST(Evaluateur, DeepNestingIsRefusedNotFatal)
{
    Tvaleur v = Tvaleur::CreateValI(-1);
    const QString peu = QString(50, u'(') + u'7' + QString(50, u')');
    ASSERT_TRUE(EvaluerExpression(v, peu));
    EXPECT_EQ(v.val_I(), 7);
    const QString trop = QString(100000, u'(') + u'7' + QString(100000, u')');
    EXPECT_FALSE(EvaluerExpression(v, trop));
    EXPECT_EQ(v.val_I(), 7);
}

// Positions count from 1. After "  2 + 3  xyz", pos 10 is the 'x': trailing blanks are consumed.
// With the sixth argument true, a blank ends the expression: "2 + 3" reads 2 and stops at the '+'
// in position 3.
TEST(Evaluateur, PositionsOfEvaluerDepuis)
{
    Tvaleur v;
    int pos = 1;
    ASSERT_TRUE(EvaluerDepuis(v, QStringLiteral("  2 + 3  xyz"), pos));
    EXPECT_EQ(v.val_I(), 5);
    EXPECT_EQ(pos, 10);

    pos = 1;
    ASSERT_TRUE(EvaluerDepuis(v, QStringLiteral("2 + 3"), pos, {}, {}, true));
    EXPECT_EQ(v.val_I(), 2);
    EXPECT_EQ(pos, 3);

    // Blanks inside parentheses are allowed even when blanks end the expression.
    pos = 1;
    ASSERT_TRUE(EvaluerDepuis(v, QStringLiteral("(2 + 3)*2 9"), pos, {}, {}, true));
    EXPECT_EQ(v.val_I(), 10);
    EXPECT_EQ(pos, 11);

    // Failure leaves pos where it was, except that leading blanks are still skipped: "   2 +"
    // leaves pos at 4.
    pos = 1;
    EXPECT_FALSE(EvaluerDepuis(v, QStringLiteral("2 +"), pos));
    EXPECT_EQ(pos, 1);
    pos = 1;
    EXPECT_FALSE(EvaluerDepuis(v, QStringLiteral("   2 +"), pos));
    EXPECT_EQ(pos, 4);

    // Starting at 4 reads "7*2" and stops on the ';' at position 7. A start past the end fails and
    // leaves pos unchanged.
    pos = 4;
    ASSERT_TRUE(EvaluerDepuis(v, QStringLiteral("x; 7*2;"), pos));
    EXPECT_EQ(v.val_I(), 14);
    EXPECT_EQ(pos, 7);

    pos = 3;
    EXPECT_FALSE(EvaluerDepuis(v, QStringLiteral("12"), pos));
    EXPECT_EQ(pos, 3);
}

// The expression popup refuses a text read only in part by where the reading
// stopped: past the end when the whole text (trailing blanks too) was read.
TEST(Evaluateur, WhereTheReadingOfATextStops)
{
    // fin is one past the last character read. "1.5" gives 4 and "1 + 2  " gives 8, the whole text
    // trailing blanks included. "2)" stops at 2, on the parenthesis.
    const struct {
        const char16_t *texte;
        double valeur;
        int fin;
    } cas[] = {
        {u"1,5", 1, 2},       {u"2 3", 2, 3},      {u"2\u2075", 2, 2}, {u"2)", 2, 2},
        {u"1.5", 1.5, 4},     {u"(2+3)*2", 10, 8}, {u" 4 ", 4, 4},      {u"2 =< 3", 2, 3},
        {u"1 + 2  ", 3, 8},
    };
    for (const auto &c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        SCOPED_TRACE(texte.toStdString());
        Tvaleur v;
        int pos = 1;
        ASSERT_TRUE(EvaluerDepuis(v, texte, pos));
        EXPECT_EQ(v.val_D(), c.valeur);
        EXPECT_EQ(pos, c.fin);
        // The whole-text entry point reads the same value and ignores the rest.
        Tvaleur w;
        ASSERT_TRUE(EvaluerExpression(w, texte));
        EXPECT_EQ(w.val_D(), c.valeur);
    }
}

namespace {

// A host with a scalar, an integer array T = (10, 20, 30), a 2 x 2 array M
// and a record of every name asked.
struct THote {
    // Every name or call trace the callbacks received, in order.
    QStringList demandes;

    // Names arrive uppercased ("longueur" is asked as LONGUEUR). Returning nullptr for an unknown
    // name makes the evaluation give false.
    TRappelVariable variable()
    {
        return [this](const QString &nom) -> std::unique_ptr<Tvaleur> {
            demandes << nom;
            if (nom == u"LONGUEUR" || nom == u"%#L" || nom == u"SIN")
                return std::make_unique<Tvaleur>(Tvaleur::CreateValD(2.5));
            if (nom == u"T") {
                // A one-dimensional integer array of 3 elements, filled with 10, 20 and 30.
                auto t = std::make_unique<Tvaleur>(Tvaleur::CreateTbl(Tvaleur::tvEntier, 1, {3, 1, 1}));
                for (int i = 1; i <= 3; ++i)
                    t->SetVal_I(i, 0, 0, 10 * i);
                return t;
            }
            if (nom == u"M") {
                auto m = std::make_unique<Tvaleur>(Tvaleur::CreateTbl(Tvaleur::tvEntier, 2, {2, 2, 1}));
                // Only element (2,1) is set, to 21, through Select followed by val_I.
                m->Select(2, {2, 1, 1}, true);
                m->val_I(21);
                return m;
            }
            return nullptr;
        };
    }

    TRappelIdentificateur identificateur()
    {
        // Records "NAME(arg;arg;)" using each argument's formattxt. SOMME adds the arguments'
        // val_I, so T[3] is passed as the whole array, traced as "10,20,30", yet counts as its
        // active element 30: 1+2+30 = 33.
        return [this](const QString &nom, const TValArray &args) -> std::unique_ptr<Tvaleur> {
            QString trace = nom + u'(';
            for (const auto &a : args)
                trace += Tvaleur(a).formattxt() + u';';
            demandes << trace + u')';
            if (nom == u"SOMME") {
                std::int64_t s = 0;
                for (const auto &a : args)
                    s += a.val_I();
                auto r = std::make_unique<Tvaleur>(Tvaleur::CreateTyp(Tvaleur::tvEntier));
                r->val_I(s);
                return r;
            }
            if (nom == u"PI")
                return std::make_unique<Tvaleur>(Tvaleur::CreateValI(3));
            return nullptr;
        };
    }

    // Always starts at position 1 and discards where the reading stopped.
    bool evaluer(const QString &texte, Tvaleur &v)
    {
        int pos = 1;
        return EvaluerDepuis(v, texte, pos, variable(), identificateur());
    }
};

} // namespace

TEST(Evaluateur, VariablesWithIndices)
{
    THote hote;
    Tvaleur v;
    ASSERT_TRUE(hote.evaluer(QStringLiteral("longueur*2"), v));
    EXPECT_EQ(v.val_D(), 5.0);
    ASSERT_TRUE(hote.evaluer(QStringLiteral("%#l+1"), v));
    EXPECT_EQ(v.val_D(), 3.5);
    ASSERT_TRUE(hote.evaluer(QStringLiteral("T[2]*2"), v));
    EXPECT_EQ(v.val_I(), 40);
    // Blanks inside the brackets are allowed; the index 1+2 is evaluated first.
    ASSERT_TRUE(hote.evaluer(QStringLiteral("T[ 1+2 ]"), v));
    EXPECT_EQ(v.val_I(), 30);
    EXPECT_EQ(v.NbDimTbl(), 1); // the whole array, its element 3 active
    ASSERT_TRUE(hote.evaluer(QStringLiteral("M[2,1]-1"), v));
    EXPECT_EQ(v.val_I(), 20);
    // A built-in name given the wrong arguments is tried as a variable.
    ASSERT_TRUE(hote.evaluer(QStringLiteral("SIN"), v));
    EXPECT_EQ(v.val_D(), 2.5);
    EXPECT_EQ(hote.demandes.last(), QStringLiteral("SIN"));

    // Malformed brackets and unknown names give false, whereas an out-of-range, missing or surplus
    // index throws EErrIndice, and a text index throws EErrAffectation.
    for (const char16_t *t : {u"T[1", u"T[1;2]", u"T[]", u"M[1,1,1,1]", u"INCONNU", u"%inconnu"}) {
        SCOPED_TRACE(QString::fromUtf16(t).toStdString());
        EXPECT_FALSE(hote.evaluer(QString::fromUtf16(t), v));
    }

    EXPECT_THROW(hote.evaluer(QStringLiteral("T[4]"), v), EErrIndice);
    EXPECT_THROW(hote.evaluer(QStringLiteral("T[0]"), v), EErrIndice);
    EXPECT_THROW(hote.evaluer(QStringLiteral("T"), v), EErrIndice);
    EXPECT_THROW(hote.evaluer(QStringLiteral("T[1,1]"), v), EErrIndice);
    EXPECT_THROW(hote.evaluer(QStringLiteral("T['a']"), v), EErrAffectation);
}

TEST(Evaluateur, HostIdentifiers)
{
    THote hote;
    Tvaleur v;
    ASSERT_TRUE(hote.evaluer(QStringLiteral("somme(1, 2, T[3])"), v));
    EXPECT_EQ(v.val_I(), 33);
    EXPECT_EQ(hote.demandes.last(), QStringLiteral("SOMME(1;2;10,20,30;)"));
    // After "?" the host answers even a built-in name.
    ASSERT_TRUE(hote.evaluer(QStringLiteral("?PI"), v));
    EXPECT_EQ(v.val_I(), 3);
    ASSERT_TRUE(hote.evaluer(QStringLiteral("PI"), v));
    EXPECT_EQ(v.TypeVal(), Tvaleur::tvReel);
    ASSERT_TRUE(hote.evaluer(QStringLiteral("?SOMME"), v));
    EXPECT_EQ(v.val_I(), 0);

    hote.demandes.clear();
    // An unknown call is offered first to the identifier callback with its arguments, then to the
    // variable callback by name; when both return null the evaluation gives false.
    EXPECT_FALSE(hote.evaluer(QStringLiteral("COSINUS(0)"), v));
    EXPECT_EQ(hote.demandes, QStringList({QStringLiteral("COSINUS(0;)"), QStringLiteral("COSINUS")}));
    EXPECT_FALSE(hote.evaluer(QStringLiteral("?1"), v));
    EXPECT_FALSE(hote.evaluer(QStringLiteral("?"), v));
}
