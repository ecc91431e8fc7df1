/*
 * These tests check TTableau, an array of fixed-size elements that copies each element's bytes
 * into a block that grows by a set increment. They also check the ArrayOfPointer helpers,
 * including writing pointers as text and reading them back through the object identities kept by
 * RegistreIds. Failures come back as EErreur, and the tests compare the exact message text.
 */
#include "shared/ArrayOfPointer.h"
#include "shared/Erreur.h"
#include "shared/RegistreIds.h"
#include "shared/TTableau.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane;

namespace {

// Mixes an int and a double, so both fields coming back intact shows that the whole element size
// was copied.
struct TRec
{
    int a;
    double b;
};

// Reads field a of element i through the untyped pointer that GetPtr returns.
int Lire(const TTableau &t, int i)
{
    return static_cast<const TRec *>(t.GetPtr(i))->a;
}

// Returns the message of any EErreur that f throws, or an empty QString when f throws nothing.
QString MessageDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EErreur &e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(TTableau, GrowsByItsIncrementAndKeepsTheBytes)
{
    // Element size is sizeof(TRec) and the increment is 8, and no block exists before the first
    // Add.
    TTableau t(sizeof(TRec), 8);
    EXPECT_EQ(t.Capacite(), 0);
    for (int i = 0; i < 9; ++i) {
        TRec r { i * 10, i + 0.5 };
        EXPECT_EQ(t.Add(&r), i);
        // Adds 0 to 7 fit in the first 8 slots; the ninth add (i = 8) grows the block by the
        // increment to 16.
        EXPECT_EQ(t.Capacite(), i < 8 ? 8 : 16);
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Lire(t, i), i * 10);
        EXPECT_EQ(static_cast<const TRec *>(t.GetPtr(i))->b, i + 0.5);
    }
    // High is the last index, one less than Count: 9 elements give 8.
    EXPECT_EQ(t.High(), 8);
}

TEST(TTableau, InsertAppendsAtTheCountAndShiftsAtZero)
{
    TTableau t(sizeof(TRec), 2);
    TRec r1 { 1, 0 }, r2 { 2, 0 }, r3 { 3, 0 };
    t.Add(&r1);
    EXPECT_EQ(t.Insert(1, &r2), 1); // at the count: appended
    // Both slots are full after two elements, so the block must grow before the shift; the order
    // becomes 3, 1, 2.
    EXPECT_EQ(t.Insert(0, &r3), 0); // grows past capacity 2 while shifting
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(Lire(t, 0), 3);
    EXPECT_EQ(Lire(t, 1), 1);
    EXPECT_EQ(Lire(t, 2), 2);
}

TEST(TTableau, BoundsAndSizeErrorsLeaveTheArrayUnchanged)
{
    TTableau t(sizeof(TRec), 8);
    TRec r { 7, 0 };
    t.Add(&r);
    // Index 1 equals Count here, which is out of range for reads and writes, unlike Insert at the
    // count.
    EXPECT_EQ(MessageDe([&] { t.GetPtr(1); }), QStringLiteral("lecture hors tableau"));
    EXPECT_EQ(MessageDe([&] { t.GetPtr(-1); }), QStringLiteral("lecture hors tableau"));
    EXPECT_EQ(MessageDe([&] { t.SetVal(1, &r); }), QStringLiteral("écriture hors tableau"));
    TTableau autre(sizeof(int), 8);
    // Element sizes differ (TRec against int), so the copy is refused and t keeps its single
    // element.
    EXPECT_EQ(MessageDe([&] { t.CopieDepuis(autre); }),
        QStringLiteral("tailles incompatibles pour le cumul"));
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(Lire(t, 0), 7);
}

TEST(TTableau, ExactSizesCopiesAndClear)
{
    TTableau t(sizeof(int), 8);
    // InitData sets the capacity to exactly the count and the new elements read as zero.
    t.InitData(3);
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Capacite(), 3);
    EXPECT_EQ(*static_cast<int *>(t.GetPtr(2)), 0);
    const int v[] = { 4, 5 };
    // CopyData replaces the contents and shrinks the capacity to exactly 2.
    t.CopyData(v, 2);
    EXPECT_EQ(t.Capacite(), 2);
    EXPECT_EQ(*static_cast<int *>(t.GetPtr(1)), 5);
    t.SetLength(5); // grows to exactly 5, keeping what was there
    EXPECT_EQ(t.Capacite(), 5);
    EXPECT_EQ(*static_cast<int *>(t.GetPtr(0)), 4);
    // The duplicate keeps the count, the exact capacity and the increment of 8.
    std::unique_ptr<TTableau> d = t.Duplicata();
    EXPECT_EQ(d->Count(), 5);
    EXPECT_EQ(d->Capacite(), 5);
    EXPECT_EQ(d->Increment(), 8);
    EXPECT_EQ(*static_cast<int *>(d->GetPtr(1)), 5);
    t.Clear();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Capacite(), 0);
    EXPECT_EQ(*static_cast<int *>(d->GetPtr(0)), 4); // the copy owns its block
}

TEST(ArrayOfPointer, AddRemoveAndFind)
{
    int a = 0, b = 0, c = 0;
    ArrayOfPointer t;
    // With true, a pointer already present is not added again; with false, duplicates are
    // appended.
    t = AjouterPtr(&a, t, true);
    t = AjouterPtr(&b, t, true);
    t = AjouterPtr(&a, t, true);
    EXPECT_EQ(t, (ArrayOfPointer { &a, &b }));
    t = AjouterPtr(&a, t, false);
    EXPECT_EQ(t, (ArrayOfPointer { &a, &b, &a }));
    EXPECT_EQ(RetirerPtr(&c, t), t);
    // Only the first match is removed: {a, b, a} becomes {b, a}. An absent pointer leaves the
    // array as it was.
    EXPECT_EQ(RetirerPtr(&a, t), (ArrayOfPointer { &b, &a }));
    // Negative indexes and indexes at or past the count leave the array unchanged.
    EXPECT_EQ(SupprimerPtrIndex(-1, t), t);
    EXPECT_EQ(SupprimerPtrIndex(3, t), t);
    EXPECT_EQ(IndexPtr(&b, t), 1);
    EXPECT_EQ(IndexPtr(&c, t), -1);
}

TEST(ArrayOfPointer, ReferenceTextRoundTripsThroughIdentities)
{
    int a = 0, b = 0;
    const ArrayOfPointer t { &a, nullptr, &b };
    // Each identity is written as uppercase hexadecimal, zero-padded to 8 digits.
    const QString ha
        = QString::number(IdentiteObjet(&a), 16).toUpper().rightJustified(8, QLatin1Char('0'));
    const QString hb
        = QString::number(IdentiteObjet(&b), 16).toUpper().rightJustified(8, QLatin1Char('0'));
    // With true, null pointers are skipped; with false, each is written as 00000000.
    EXPECT_EQ(PtrsEnTexte(t, true), ha + QLatin1Char(' ') + hb);
    EXPECT_EQ(PtrsEnTexte(t, false), ha + QStringLiteral(" 00000000 ") + hb);
    EXPECT_EQ(PtrsEnTexte({}, false), QString());
    EXPECT_EQ(TexteEnPtrs(PtrsEnTexte(t, false), false), t);
    EXPECT_EQ(TexteEnPtrs(PtrsEnTexte(t, false), true), (ArrayOfPointer { &a, &b }));
    // Hexadecimal is read without regard to case.
    EXPECT_EQ(TexteEnPtrs(ha.toLower(), false), ArrayOfPointer { &a });

    // A gone object is named by nothing any more, and its identity is not reused.
    OublierObjet(&a);
    // Once an object is forgotten, its former identity reads back as nullptr.
    EXPECT_EQ(TexteEnPtrs(ha, false), ArrayOfPointer { nullptr });
    EXPECT_NE(IdentiteObjet(&a), ha.toUInt(nullptr, 16));
}

TEST(ArrayOfPointer, ItemsThatAreNotIdentitiesReadAsZero)
{
    // The double blank yields an empty third item, which reads as zero.
    EXPECT_EQ(TexteEnPtrs(QStringLiteral("1F  2A"), false).size(), 3);
    EXPECT_EQ(TexteEnPtrs(QStringLiteral("zz"), false), ArrayOfPointer { nullptr });
    EXPECT_TRUE(TexteEnPtrs(QStringLiteral("zz"), true).isEmpty());
    EXPECT_TRUE(
        TexteEnPtrs(QStringLiteral(" 123456789"), true).isEmpty()); // 9 digits, leading blank
    EXPECT_TRUE(TexteEnPtrs(QString(), false).isEmpty());
}
