/*
 * Tests TScriptTrace, which parses a drawing script of CRLF-ended, TAB-separated lines into
 * Elements, a shared Points list and a Textes list. Keyword lines give the Couleur, Epaisseur,
 * Ligne, Repere, Fleche and Texte elements. Runs of number-pair lines give one Points element,
 * whose Debut and Fin bound its slice of Points. Genres reduces a script to kinds and values so
 * that a whole parse can be compared at once.
 */
#include "output/TScriptTrace.h"

#include <gtest/gtest.h>

using namespace orvane;
using E = TElementScript;

namespace {

// Element kinds of a script, with the value of word lines.
std::vector<std::pair<E::TGenre, int>> Genres(const TScriptTrace &s)
{
    std::vector<std::pair<E::TGenre, int>> r;
    for (const E &e : s.Elements)
        r.emplace_back(e.Genre, e.Genre == E::Points ? e.Fin - e.Debut : e.Valeur);
    return r;
}

} // namespace

TEST(TScriptTrace, EveryKeywordAndPointLine)
{
    // On the fifth line the leading TAB and the trailing blank go with the trimming, and the third
    // field is ignored.
    const TScriptTrace s(QStringLiteral("COULEUR\t255\r\n"
                                        "EPTRAIT\t2\r\n"
                                        "LIGNE\r\n"
                                        "1.5\t-2\r\n"
                                        "\t 3\t4\textra \r\n"
                                        "REPERE\t65280\r\n"
                                        "FLECHE\t0\t1\t2\t3\r\n"
                                        "TEXTE\tArial\t-14\tgi\t1.25\t2.5\tHello\tworld \r\n"
                                        "TEXTE\tCourier\tx\t\t0\t0\tplain\r\n"
                                        "5\t6\r\n"));
    // Point lines in a row merge: the two after LIGNE make one Points element of 2.
    const std::vector<std::pair<E::TGenre, int>> attendu = {
        { E::Couleur, 255 },
        { E::Epaisseur, 2 },
        { E::Ligne, 0 },
        { E::Points, 2 },
        { E::Repere, 65280 },
        { E::Fleche, 0 },
        { E::Texte, 0 },
        { E::Texte, 0 },
        { E::Points, 1 },
    };
    EXPECT_EQ(Genres(s), attendu);
    ASSERT_EQ(s.Points.size(), 5u);
    EXPECT_EQ(s.Points[0].x, 1.5);
    EXPECT_EQ(s.Points[0].y, -2.0);
    EXPECT_EQ(s.Points[1].x, 3.0); // the leading TAB goes with the trimming
    EXPECT_EQ(s.Points[1].y, 4.0);
    // FLECHE 0 1 2 3 appends its start (0, 1) and end (2, 3) to Points, at indices 2 and 3.
    EXPECT_EQ(s.Points[2].y, 1.0); // arrow start
    EXPECT_EQ(s.Points[3].x, 2.0); // arrow end
    EXPECT_EQ(s.Points[3].y, 3.0);
    EXPECT_EQ(s.Points[4].x, 5.0);

    ASSERT_EQ(s.Textes.size(), 2u);
    const TTexteScript &t = s.Textes[0];
    EXPECT_EQ(t.Police, QStringLiteral("Arial"));
    EXPECT_EQ(t.Hauteur, -14);
    // The style field "gi" sets both italic and bold; the height -14 is kept as given.
    EXPECT_TRUE(t.Italique);
    EXPECT_TRUE(t.Gras);
    EXPECT_FALSE(t.Souligne);
    EXPECT_EQ(t.x, 1.25);
    EXPECT_EQ(t.y, 2.5);
    // The text is everything after the position fields, inner TAB included, with the trailing
    // blank trimmed.
    EXPECT_EQ(t.Texte, QStringLiteral("Hello\tworld"));
    const TTexteScript &u = s.Textes[1];
    // An unreadable height gives 0, and an empty style field sets no flag.
    EXPECT_EQ(u.Hauteur, 0);
    EXPECT_FALSE(u.Italique || u.Gras || u.Souligne);
    EXPECT_EQ(u.Texte, QStringLiteral("plain"));
}

TEST(TScriptTrace, LinesThatAreNotWhatTheySeem)
{
    // A line that is not a keyword in upper case followed by a TAB becomes a point line, and an
    // unreadable number in it becomes 0. "couleur\t255" gives (0, 255), a comma decimal gives 0,
    // and an out-of-range 1e999 gives 0. "$FF" is read as 255, while "1.5" is not an integer and
    // gives 0.
    struct Cas
    {
        const char *ligne;
        E::TGenre genre;
        int valeur;
        double x, y; // for a point line
    } cas[] = {
        // the empty value field loses its TAB in the trimming: a point (0, 0)
        { "COULEUR\t", E::Points, 1, 0, 0 },
        { "COULEUR\tabc", E::Couleur, 0, 0, 0 },
        { "COULEUR\t$FF", E::Couleur, 255, 0, 0 },
        { "EPTRAIT\t1.5", E::Epaisseur, 0, 0, 0 },
        { "couleur\t255", E::Points, 1, 0, 255 },
        { "COULEUR 255", E::Points, 1, 0, 0 },
        { "LIGNE\tx", E::Points, 1, 0, 0 },
        { "  LIGNE  ", E::Ligne, 0, 0, 0 },
        { "1,5\t2e1", E::Points, 1, 0, 20 },
        { "-.5\t+3", E::Points, 1, -0.5, 3 },
        { "1e999\t1", E::Points, 1, 0, 1 },
    };
    for (const Cas &c : cas) {
        const TScriptTrace s(QString::fromUtf8(c.ligne) + QStringLiteral("\r\n"));
        ASSERT_EQ(s.Elements.size(), 1u) << c.ligne;
        EXPECT_EQ(s.Elements[0].Genre, c.genre) << c.ligne;
        if (c.genre == E::Points) {
            EXPECT_EQ(s.Points[0].x, c.x) << c.ligne;
            EXPECT_EQ(s.Points[0].y, c.y) << c.ligne;
        } else {
            EXPECT_EQ(s.Elements[0].Valeur, c.valeur) << c.ligne;
        }
    }
}

TEST(TScriptTrace, LinesAreCrLfAndEmptyOnesSkipped)
{
    // LF alone does not end a line: the whole text is one point line.
    EXPECT_EQ(TScriptTrace(QStringLiteral("1\t2\n3\t4\n")).Points.size(), 1u);
    // Empty lines and blank lines are skipped, a lone TAB included, and the last line is read even
    // without its CRLF: one Ligne and one Points element.
    const TScriptTrace s(QStringLiteral("\r\n  \r\nLIGNE\r\n\t\r\n1\t2"));
    EXPECT_EQ(s.Elements.size(), 2u);
    EXPECT_TRUE(TScriptTrace(QString()).Elements.empty());
}
