/*
 * Exercises Tvaleur, the evaluator's typed value: an undefined, Boolean, integer, real or text
 * scalar, or a typed array. Values come from the Create* factories and are read and written
 * through val_* accessors. Numeric kinds convert among themselves; other combinations throw
 * EErrAffectation. Select and SelectSuivant move an active element that the scalar accessors then
 * use, and they throw EErrIndice on bad indices. messageDe runs a call and returns the caught
 * message, so each test compares error texts exactly. Further tests cover formattxt, Assign
 * copies, AffecterScalaire conversion and SetSize.
 */
#include "CasEvaluation.h"

#include "evaluator/ErreursValeur.h"
#include "evaluator/Tvaleur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace orvane;

namespace {

const QString kAffectation = QStringLiteral("impossible d'affecter la valeur à cette variable");
// Raised when a scalar is given indices or an array gets the wrong count of them.
const QString kNbIndices = QStringLiteral("valeur scalaire ou nombre d'indices incorrect sur valeur tableau");
// Raised when an index falls outside 1..size of its dimension.
const QString kDepassement = QStringLiteral("dépassement d'indice sur valeur tableau");
// Raised when SelectSuivant is asked to move past the last element.
const QString kAuDela = QStringLiteral("accès au-delà des limites du tableau");

// Returns the message of an E thrown by f, or "<rien>" when f returns normally, so a missing throw
// shows as a mismatched text. Exceptions of other types escape to the test.
template<typename E>
QString messageDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const E &e) {
        return e.Message();
    }
    return QStringLiteral("<rien>");
}

// Value val_I gives for every double that does not fit a 64-bit integer.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

// val_I truncates toward zero (2.9 gives 2, -2.9 gives -2). val_B is true for any nonzero number,
// NaN included. A long double 0.1L read through val_D equals the double literal 0.1.
TEST(Tvaleur, ReadersConvertNumbersAndBooleans)
{
    EXPECT_EQ(Tvaleur::CreateValD(2.9).val_I(), 2);
    EXPECT_EQ(Tvaleur::CreateValD(-2.9).val_I(), -2);
    EXPECT_EQ(Tvaleur::CreateVal(true).val_I(), 1);
    EXPECT_EQ(Tvaleur::CreateValI(3).val_D(), 3.0);
    EXPECT_EQ(Tvaleur::CreateVal(true).val_D(), 1.0);
    EXPECT_TRUE(Tvaleur::CreateValI(-5).val_B());
    EXPECT_FALSE(Tvaleur::CreateValD(0.0).val_B());
    EXPECT_TRUE(Tvaleur::CreateValD(kNaN).val_B());
    EXPECT_EQ(Tvaleur::CreateValX(0.1L).val_D(), 0.1);
    EXPECT_EQ(Tvaleur::CreateValI(-7).val_I(), -7);
}

TEST(Tvaleur, IntegerReadingOfAnUnrepresentableDoubleIsTheSmallestInteger)
{
    // 9223372036854775808.0 is 2^63, one past the largest int64, so it is also out of range. The
    // largest double below it, 9223372036854774784, converts exactly.
    for (double d : {kNaN, kInf, -kInf, 1e19, -1e19, 9223372036854775808.0, -9223372036854775808.0})
        EXPECT_EQ(Tvaleur::CreateValD(d).val_I(), kMin64) << d;
    EXPECT_EQ(Tvaleur::CreateValD(9223372036854774784.0).val_I(), 9223372036854774784LL);
}

TEST(Tvaleur, ReadersRefuseOtherTypes)
{
    const Tvaleur texte = Tvaleur::CreateVal(QStringLiteral("a"));
    const Tvaleur entier = Tvaleur::CreateValI(1);
    const Tvaleur booleen = Tvaleur::CreateVal(false);
    // A default Tvaleur and one made by CreateTyp(0) are both undefined, and neither reads as a
    // number or as text.
    const Tvaleur indefini;
    const Tvaleur indefiniScalaire = Tvaleur::CreateTyp(0);
    // Text and numbers never read as each other, and Booleans and integers never read as text.
    const std::function<void()> cas[] = {
        [&] { (void)entier.val_S(); },        [&] { (void)booleen.val_S(); },
        [&] { (void)texte.val_D(); },         [&] { (void)texte.val_I(); },
        [&] { (void)texte.val_B(); },         [&] { (void)indefini.val_I(); },
        [&] { (void)indefiniScalaire.val_D(); }, [&] { (void)indefini.val_S(); },
    };
    for (const auto &f : cas)
        EXPECT_EQ(messageDe<EErrAffectation>(f), kAffectation);
}

TEST(Tvaleur, WritersConvertOrGiveTheUndefinedValueATypeOrRefuse)
{
    // An integer written into a real converts and keeps the real type. The reverse writes into an
    // integer all throw and leave its 4 in place.
    Tvaleur d = Tvaleur::CreateValD(1.5);
    d.val_I(7);
    EXPECT_EQ(d.TypeVal(), Tvaleur::tvReel);
    EXPECT_EQ(d.val_D(), 7.0);

    Tvaleur i = Tvaleur::CreateValI(4);
    EXPECT_EQ(messageDe<EErrAffectation>([&] { i.val_D(7.5); }), kAffectation);
    EXPECT_EQ(messageDe<EErrAffectation>([&] { i.val_B(true); }), kAffectation);
    EXPECT_EQ(messageDe<EErrAffectation>([&] { i.val_S(QStringLiteral("x")); }), kAffectation);
    EXPECT_EQ(i.val_I(), 4);

    struct {
        std::function<void(Tvaleur &)> ecrire;
        std::uint8_t type;
        QString texte;
    } const cas[] = {
        {[](Tvaleur &v) { v.val_I(-3); }, Tvaleur::tvEntier, QStringLiteral("-3")},
        {[](Tvaleur &v) { v.val_D(2.5); }, Tvaleur::tvReel, QStringLiteral("2.5")},
        {[](Tvaleur &v) { v.val_B(true); }, Tvaleur::tvBooleen, QStringLiteral("TRUE")},
        {[](Tvaleur &v) { v.val_S(QStringLiteral("é")); }, Tvaleur::tvChaine, QStringLiteral("é")},
    };
    // Each writer gives an undefined value (default or CreateTyp(0)) the writer's type and makes
    // it a scalar: no dimensions, one element.
    for (const auto &c : cas) {
        // The loop takes each value by copy, so every writer starts from a fresh undefined value.
        for (Tvaleur v : {Tvaleur(), Tvaleur::CreateTyp(0)}) {
            c.ecrire(v);
            EXPECT_EQ(v.TypeVal(), c.type);
            EXPECT_EQ(v.NbDimTbl(), 0);
            EXPECT_EQ(v.NbElts(1), 1);
            EXPECT_EQ(v.formattxt(), c.texte);
        }
    }

    // A value typed tvChaineConst still accepts text through val_S and reports both valstr and
    // valconststr.
    Tvaleur constante = Tvaleur::CreateTyp(Tvaleur::tvChaineConst);
    constante.val_S(QStringLiteral("k"));
    EXPECT_EQ(constante.val_S(), QStringLiteral("k"));
    EXPECT_TRUE(constante.valstr());
    EXPECT_TRUE(constante.valconststr());
}

TEST(Tvaleur, FormatsEveryKindOfScalar)
{
    Tvaleur vide;
    // A default value formats as empty text, unlike CreateTyp(0), which prints the undefined
    // marker.
    EXPECT_EQ(vide.formattxt(), QString());
    // Reals print up to 15 significant digits without trailing zeros (1/3 gives
    // 0.333333333333333). Large and small magnitudes use an uppercase E with no plus sign or
    // padding. Booleans print in English.
    const struct {
        Tvaleur v;
        QString texte;
    } cas[] = {
        {Tvaleur::CreateTyp(0), QStringLiteral("**indéfini**")},
        {Tvaleur::CreateVal(false), QStringLiteral("FALSE")},
        {Tvaleur::CreateVal(true), QStringLiteral("TRUE")},
        {Tvaleur::CreateValI(-42), QStringLiteral("-42")},
        {Tvaleur::CreateVal(QStringLiteral("a,b")), QStringLiteral("a,b")},
        {Tvaleur::CreateTyp(Tvaleur::tvChaine), QString()},
        {Tvaleur::CreateValD(100.0), QStringLiteral("100")},
        {Tvaleur::CreateValD(-2.5), QStringLiteral("-2.5")},
        {Tvaleur::CreateValD(0.1), QStringLiteral("0.1")},
        {Tvaleur::CreateValD(1.0 / 3.0), QStringLiteral("0.333333333333333")},
        {Tvaleur::CreateValD(1e20), QStringLiteral("1E20")},
        {Tvaleur::CreateValD(1.5e-7), QStringLiteral("1.5E-7")},
    };
    for (auto c : cas)
        EXPECT_EQ(c.v.formattxt(), c.texte);
}

TEST(Tvaleur, ArrayElementsAreNumberedFirstIndexFastestAndListedLastIndexFastest)
{
    // Sizes {2, 3, 1} with two dimensions give six integer zeros. Element (2, 1) is element 1 when
    // counting from 0 with the first index fastest. formattxt lists the last index fastest, so the
    // same element comes fourth.
    Tvaleur t = Tvaleur::CreateTbl(Tvaleur::tvEntier, 2, {2, 3, 1});
    EXPECT_TRUE(t.valtableau());
    EXPECT_EQ(t.formattxt(), QStringLiteral("0,0,0,0,0,0"));
    t.Select(2, {2, 1, 1}, true);
    t.val_I(5);
    EXPECT_EQ(t.formattxt(), QStringLiteral("0,0,0,5,0,0"));
    // The last element listed stays active: (2, 3), element number 5.
    EXPECT_TRUE(t.FinDuTableau());

    // The indexed accessors number elements the same way.
    t.SetVal_I(1, 2, 0, 7);
    // Reading back through Select shows that SetVal_I(1, 2, 0, ...) wrote element (1, 2), and that
    // GetVal_I(2, 0, 0) finds the 5 written at (2, 1).
    t.Select(2, {1, 2, 1}, true);
    EXPECT_EQ(t.val_I(), 7);
    EXPECT_EQ(t.GetVal_I(2, 0, 0), 5);
    EXPECT_EQ(t.NbElts(1), 2);
    EXPECT_EQ(t.NbElts(2), 3);
    // NbElts gives the size along dimensions 1 to 3, and 0 for a dimension outside that range.
    EXPECT_EQ(t.NbElts(0), 0);
    EXPECT_EQ(t.NbElts(4), 0);

    // Boolean elements start FALSE. An array of type 0 prints each element as undefined.
    Tvaleur b = Tvaleur::CreateTbl(Tvaleur::tvBooleen, 1, {2, 1, 1});
    b.SetVal_B(2, 0, 0, true);
    EXPECT_EQ(b.formattxt(), QStringLiteral("FALSE,TRUE"));
    EXPECT_EQ(Tvaleur::CreateTbl(0, 1, {2, 1, 1}).formattxt(), QStringLiteral("**indéfini**,**indéfini**"));
}

TEST(Tvaleur, WrongIndicesRaiseAndLeaveTheActiveElement)
{
    Tvaleur t = Tvaleur::CreateTbl(Tvaleur::tvReel, 1, {3, 1, 1});
    t.Select(1, {2, 1, 1}, true);
    t.val_D(2.5);

    // Each refused call throws and keeps element 2 active, so 2.5 still reads back. Index 0 is out
    // of range because indices start at 1, and a second index of 2 exceeds that dimension's size
    // of 1. Reading text from a real array fails on type, not on index.
    EXPECT_EQ(messageDe<EErrIndice>([&] { t.Select(2, {1, 1, 1}, true); }), kNbIndices);
    EXPECT_EQ(messageDe<EErrIndice>([&] { t.Select(1, {4, 1, 1}, true); }), kDepassement);
    EXPECT_EQ(messageDe<EErrIndice>([&] { t.Select(1, {0, 1, 1}, true); }), kDepassement);
    EXPECT_EQ(messageDe<EErrIndice>([&] { t.Select(1, {1, 2, 1}, true); }), kDepassement);
    EXPECT_EQ(messageDe<EErrIndice>([&] { (void)t.GetVal_D(4, 0, 0); }), kDepassement);
    EXPECT_EQ(messageDe<EErrAffectation>([&] { (void)t.GetVal_S(1, 0, 0); }), kAffectation);
    EXPECT_EQ(t.val_D(), 2.5);

    // Without the check the number of indices does not matter.
    t.Select(2, {3, 1, 1}, false);
    // With the check off, the call still reaches element 3, the last, and stepping beyond it
    // throws.
    EXPECT_TRUE(t.FinDuTableau());
    EXPECT_EQ(messageDe<EErrIndice>([&] { t.SelectSuivant(); }), kAuDela);

    Tvaleur s = Tvaleur::CreateTbl(Tvaleur::tvEntier, 1, {2, 1, 1});
    // A fresh array's active element is the first, so one step reaches the end of a two-element
    // array.
    s.SelectSuivant();
    EXPECT_TRUE(s.FinDuTableau());

    // A negative size is refused, and so is a total of 65536 * 65536 * 2 = 2^33 elements.
    EXPECT_THROW(Tvaleur::CreateTbl(Tvaleur::tvEntier, 1, {-1, 1, 1}), EErrIndice);
    EXPECT_THROW(Tvaleur::CreateTbl(Tvaleur::tvEntier, 3, {65536, 65536, 2}), EErrIndice);
}

TEST(Tvaleur, AssignLeavesAnExactCopy)
{
    Tvaleur t = Tvaleur::CreateTbl(Tvaleur::tvChaine, 1, {2, 1, 1});
    t.SetVal_S(2, 0, 0, QStringLiteral("b"));
    Tvaleur i = Tvaleur::CreateValI(9);
    // i takes t's type, sizes and texts, and its scalar reader gives "b". It can no longer be read
    // as an integer.
    i.Assign(t);
    EXPECT_EQ(i.TypeVal(), Tvaleur::tvChaine);
    EXPECT_TRUE(i.SameSize(t));
    EXPECT_EQ(i.val_S(), QStringLiteral("b"));
    EXPECT_EQ(i.formattxt(), QStringLiteral(",b"));
    EXPECT_THROW((void)i.val_I(), EErrAffectation);

    Tvaleur s = Tvaleur::CreateVal(QStringLiteral("texte"));
    s.Assign(Tvaleur::CreateValI(9));
    EXPECT_EQ(s.TypeVal(), Tvaleur::tvEntier);
    EXPECT_EQ(s.val_I(), 9);
    EXPECT_THROW((void)s.val_S(), EErrAffectation);

    // A copy owns its texts.
    t.SetVal_S(2, 0, 0, QStringLiteral("changé"));
    EXPECT_EQ(i.val_S(), QStringLiteral("b"));

    Tvaleur x = Tvaleur::CreateValI(1);
    // Assigning a default value leaves a value that formats as empty and no longer matches a
    // scalar's size.
    x.Assign(Tvaleur());
    EXPECT_EQ(x.formattxt(), QString());
    EXPECT_FALSE(x.SameSize(Tvaleur::CreateValI(1)));
}

TEST(Tvaleur, AffecterScalaireConvertsIntoTheTargetType)
{
    // Numbers convert into the target's type: -2.9 truncates to -2, and 2 makes a Boolean true.
    Tvaleur i = Tvaleur::CreateValI(0);
    i.AffecterScalaire(Tvaleur::CreateValD(-2.9));
    EXPECT_EQ(i.val_I(), -2);
    Tvaleur d = Tvaleur::CreateValD(0);
    d.AffecterScalaire(Tvaleur::CreateValI(3));
    EXPECT_EQ(d.val_D(), 3.0);
    Tvaleur b = Tvaleur::CreateVal(false);
    b.AffecterScalaire(Tvaleur::CreateValI(2));
    EXPECT_TRUE(b.val_B());
    Tvaleur s = Tvaleur::CreateVal(QStringLiteral("a"));
    s.AffecterScalaire(Tvaleur::CreateVal(QStringLiteral("b")));
    EXPECT_EQ(s.val_S(), QStringLiteral("b"));

    // Neither target throws: an undefined target stays undefined, and a constant text target keeps
    // its empty text.
    Tvaleur indefini;
    indefini.AffecterScalaire(Tvaleur::CreateValI(3));
    EXPECT_TRUE(indefini.valna());
    Tvaleur constante = Tvaleur::CreateTyp(Tvaleur::tvChaineConst);
    constante.AffecterScalaire(Tvaleur::CreateVal(QStringLiteral("b")));
    EXPECT_EQ(constante.val_S(), QString());

    // Text never goes into a number or a number into text. An array target is refused with the
    // index-count message.
    EXPECT_EQ(messageDe<EErrAffectation>([&] { s.AffecterScalaire(Tvaleur::CreateValI(1)); }), kAffectation);
    EXPECT_EQ(messageDe<EErrAffectation>([&] { i.AffecterScalaire(Tvaleur::CreateVal(QStringLiteral("1"))); }),
              kAffectation);
    Tvaleur t = Tvaleur::CreateTbl(Tvaleur::tvEntier, 1, {2, 1, 1});
    EXPECT_EQ(messageDe<EErrIndice>([&] { t.AffecterScalaire(Tvaleur::CreateValI(1)); }), kNbIndices);
}

TEST(Tvaleur, SetSizeKeepsTheTypeAndClearsTheElements)
{
    // SetSize turns the scalar into a 2 x 2 text array of four empty elements. SameSize also
    // compares the type, since an integer array of the same shape differs.
    Tvaleur t = Tvaleur::CreateVal(QStringLiteral("x"));
    t.SetSize(2, {2, 2, 1});
    EXPECT_EQ(t.TypeVal(), Tvaleur::tvChaine);
    EXPECT_EQ(t.NbDimTbl(), 2);
    EXPECT_EQ(t.formattxt(), QStringLiteral(",,,"));
    EXPECT_TRUE(t.SameSize(Tvaleur::CreateTbl(Tvaleur::tvChaine, 2, {2, 2, 1})));
    EXPECT_FALSE(t.SameSize(Tvaleur::CreateTbl(Tvaleur::tvEntier, 2, {2, 2, 1})));
}
