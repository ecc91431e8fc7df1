/*
 * Checks the listing layouts loaded from text. Each line is a two-digit style number followed by
 * words made of a letter and a percentage. The tests cover the character span each column gets in
 * a 132-character line, how odd words are read, how FormaterLigneColonnes pads tab-separated
 * fields into those columns, and the table errors raised for absent layouts. Every test reloads
 * the global layout table with ChargerColonnesListages before reading it, so earlier tests leave
 * nothing behind.
 */
#include "output/ColonnesListages.h"
#include "output/TListeur.h"
#include "shared/Erreur.h"
#include "shared/TTableau.h"

#include "ImpressionQt.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// "a-b c-d ..." of layout 0.
QString Positions(const QString &spec)
{
    // Replaces every loaded layout with this single spec, so layout 0 is always the one just
    // given.
    ChargerColonnesListages(spec);
    const TColonnesListage *c = ColonnesListage(0);
    QStringList r;
    for (int i = 0; i < c->NbCols; ++i)
        r << QStringLiteral("%1-%2").arg(c->Cols[i].Premier).arg(c->Cols[i].Dernier);
    return r.join(QLatin1Char(' '));
}

} // namespace

TEST(ColonnesListages, ColumnPositionsOfTheLayouts)
{
    // In every row the last column ends at 132 and one position separates neighbours, which the
    // gaps show. For example, "G70 D30" gives 1-92, a separator at 93, then 94-132. The widths are
    // rounded per column, which is why D18 columns come out as 23 or 22 characters.
    const std::pair<const char *, const char *> cas[] = {
        { "00 G70 D30", "1-92 94-132" },
        { "00 D10 D18 D18 D18 D18 D18", "1-13 15-37 39-61 63-85 87-108 110-132" },
        { "00 D10 G15 G15 D15 D15 D15 D15", "1-13 15-33 35-53 55-73 75-93 95-112 114-132" },
        { "00 D09 D13 D13 D13 D13 D13 D13 D13",
            "1-11 13-28 30-45 47-62 64-79 81-97 99-114 116-132" },
        { "00 D20 D40 D40", "1-26 28-79 81-132" },
        { "00 G40 D30 D30", "1-52 54-92 94-132" },
        { "00 G75 D25", "1-98 100-132" },
        { "00 D05 G40 G15 G20 D20", "1-6 8-58 60-78 80-105 107-132" },
    };
    for (const auto &[spec, positions] : cas)
        EXPECT_EQ(Positions(QString::fromLatin1(spec)), QString::fromLatin1(positions)) << spec;
}

TEST(ColonnesListages, ReadingLayoutLines)
{
    // The blank line is skipped, which leaves three layouts. "07" is a style with no column words.
    // "03 G X20 Dx 0" tries each fallback: a letter alone, an unknown letter, a non-integer rest,
    // and a bare digit taken as the letter.
    ChargerColonnesListages(QStringLiteral("00 G70 D30\r\n\r\n07\r\n03 G X20 Dx 0"));
    ASSERT_EQ(TableColonnesListages().Count(), 3);
    const TColonnesListage *a = ColonnesListage(0);
    EXPECT_EQ(a->NumStyle, 0);
    EXPECT_EQ(a->SpecTexte(), QStringLiteral("G70 D30"));
    const TColonnesListage *b = ColonnesListage(1);
    EXPECT_EQ(b->NumStyle, 7);
    EXPECT_EQ(b->NbCols, 0);
    const TColonnesListage *c = ColonnesListage(2);
    EXPECT_EQ(c->NumStyle, 3);
    ASSERT_EQ(c->NbCols, 4);
    EXPECT_EQ(c->Cols[0].Lettre, u'G');
    EXPECT_EQ(c->Cols[0].Largeur, 10); // letter alone
    EXPECT_EQ(c->Cols[1].Lettre, u'X');
    EXPECT_EQ(c->Cols[1].Largeur, 20);
    EXPECT_EQ(c->Cols[2].Largeur, 10); // rest not an integer
    EXPECT_EQ(c->Cols[3].Lettre, u'0');
    EXPECT_EQ(c->Cols[3].Largeur, 10);

    // Words beyond twelve columns are ignored; the spec text keeps 64 characters.
    QString longue = QStringLiteral("01");
    // Thirty " D5" words are enough to pass both the twelve-column limit and the 64-character
    // limit on the spec text.
    for (int i = 0; i < 30; ++i)
        longue += QStringLiteral(" D5");
    ChargerColonnesListages(longue);
    EXPECT_EQ(ColonnesListage(0)->NbCols, 12);
    EXPECT_EQ(ColonnesListage(0)->SpecTexte().size(), 64);
    // Even when truncated to twelve columns, the layout still reaches the full line width.
    EXPECT_EQ(ColonnesListage(0)->Cols[11].Dernier, 132);
}

TEST(ColonnesListages, LayingRowsOut)
{
    ChargerColonnesListages(QStringLiteral("00 G70 D30"));
    // The third field is dropped because the layout has only two columns. G pads "abc" on the
    // right to 92 characters (3 + 89). The '|' takes position 93. D right-aligns "12.5" in the
    // remaining 39 characters (35 + 4), for 132 in all.
    const QString ligne = FormaterLigneColonnes(QStringLiteral("abc\t12.5\tplus"), false, 0);
    EXPECT_EQ(ligne,
        QStringLiteral("abc") + QString(89, QLatin1Char(' ')) + QLatin1Char('|')
            + QString(35, QLatin1Char(' ')) + QStringLiteral("12.5"));
    EXPECT_EQ(ligne.size(), 132);

    // Titles are centred, whatever the letters.
    const QString titre = FormaterLigneColonnes(QStringLiteral("ab\tcd"), true, 0);
    // Centring puts an odd leftover space on the right: the 39-character column gets 18 spaces,
    // "cd", then 19 spaces.
    EXPECT_EQ(titre,
        QString(45, QLatin1Char(' ')) + QStringLiteral("ab") + QString(45, QLatin1Char(' '))
            + QLatin1Char('|') + QString(18, QLatin1Char(' ')) + QStringLiteral("cd")
            + QString(19, QLatin1Char(' ')));

    // A field too long pushes the line; the next column pads to its own end.
    const QString longue
        = FormaterLigneColonnes(QString(95, QLatin1Char('x')) + QStringLiteral("\t1"), false, 0);
    // Here 95 'x' overflow the 92-character column, so the '|' moves to position 96. The D column
    // still ends at 132, using 35 spaces plus "1".
    EXPECT_EQ(longue,
        QString(95, QLatin1Char('x')) + QLatin1Char('|') + QString(35, QLatin1Char(' '))
            + QLatin1Char('1'));

    // A letter outside G, C and D never pads; a layout without column is empty.
    ChargerColonnesListages(QStringLiteral("00 X20 D80\r\n07"));
    EXPECT_EQ(
        FormaterLigneColonnes(QStringLiteral("a\tb"), false, 0).left(2), QStringLiteral("a|"));
    // Layout 1 comes from the "07" line, which has no columns.
    EXPECT_EQ(FormaterLigneColonnes(QStringLiteral("a\tb"), false, 1), QString());
}

TEST(ColonnesListages, BoundsErrors)
{
    // With an empty load, ColonnesListage(0) answers nullptr, while FormaterLigneColonnes on the
    // same index throws EErrTbl.
    ChargerColonnesListages(QString());
    EXPECT_EQ(ColonnesListage(0), nullptr);
    EXPECT_THROW(FormaterLigneColonnes(QStringLiteral("a"), false, 0), EErrTbl);
    Listeur().Init(0, 95); // an empty table raises nothing

    ChargerColonnesListages(QStringLiteral("00 G70 D30"));
    // An index past the last loaded layout throws rather than returning nullptr, and the error
    // carries that exact message.
    try {
        ColonnesListage(1);
        FAIL();
    } catch (const EErrTbl &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("lecture hors tableau"));
    }
    EXPECT_THROW(Listeur().Init(1, 95), EErrTbl);
}
