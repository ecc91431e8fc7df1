/*
 * Tests the CSS helpers of the output code. ValeurCss finds one property of one selector in a
 * style sheet text, BordureCss splits a border shorthand into width, line style and colour, and
 * PourCentCss reads a percentage. The first test reads the sheet StyleNoteCalcul returns; the
 * others use inline texts, so the matching rules they fix do not depend on that sheet.
 */
#include "output/ReglesCss.h"
#include "output/NoteCalcul.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ReglesCss, ReadsTheNoteStyleSheet)
{
    const QString style = StyleNoteCalcul();
    EXPECT_EQ(
        ValeurCss(style, QStringLiteral("table"), QStringLiteral("width")), QStringLiteral("95%"));
    // Selector and property names match whatever their case.
    EXPECT_EQ(ValeurCss(style, QStringLiteral("TABLE"), QStringLiteral("Border-Collapse")),
        QStringLiteral("collapse"));
    EXPECT_EQ(ValeurCss(style, QStringLiteral("td"), QStringLiteral("border")),
        QStringLiteral("1px solid black"));
    // "th { }" declares nothing; a class rule is not an element rule.
    EXPECT_EQ(ValeurCss(style, QStringLiteral("th"), QStringLiteral("border")), QString());
    // A bare class name does not reach the ".stylcolodd" rule; only the name with its dot does.
    EXPECT_EQ(
        ValeurCss(style, QStringLiteral("stylcolodd"), QStringLiteral("background")), QString());
    EXPECT_EQ(ValeurCss(style, QStringLiteral(".stylcolodd"), QStringLiteral("background")),
        QStringLiteral("#FCFCFC"));
}

TEST(ReglesCss, SelectorListsCommentsAndTheLastDeclaration)
{
    const QString style
        = QStringLiteral("/* td { width: 1% } */ th, td {width: 10%; width:20% }\r\n"
                         "td{ color: red }  td { width : 30% } p { width: 40% }");
    // The commented-out rule is skipped. td takes 30% because, among all the rules that name it,
    // the last declaration wins across rules. th keeps 20%, the last width in the list "th, td".
    EXPECT_EQ(
        ValeurCss(style, QStringLiteral("td"), QStringLiteral("width")), QStringLiteral("30%"));
    EXPECT_EQ(
        ValeurCss(style, QStringLiteral("th"), QStringLiteral("width")), QStringLiteral("20%"));
    // A block left unclosed still gives its declaration, and an empty sheet gives an empty string.
    EXPECT_EQ(
        ValeurCss(QStringLiteral("td { width: 5%"), QStringLiteral("td"), QStringLiteral("width")),
        QStringLiteral("5%"));
    EXPECT_EQ(ValeurCss(QString(), QStringLiteral("td"), QStringLiteral("width")), QString());
}

TEST(ReglesCss, BordersAndPercentages)
{
    struct Cas
    {
        const char *texte;
        double largeur;
        const char *trait;
        const char *couleur;
    };
    // The parts may come in any order and any case. A style without a width gives 3, and a width
    // without a line style gives no border at all. "1.5pt" comes out as 2.
    const Cas cas[] = {
        { "1px solid black", 1, "solid", "black" },
        { "black  DASHED 2px", 2, "dashed", "black" },
        { "solid #808080", 3, "solid", "#808080" }, // medium width
        { "1px black", 0, "", "black" }, // no line style: no border
        { "none", 0, "none", "" },
        { "0 solid", 0, "solid", "" },
        { "1.5pt solid", 2, "solid", "" },
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.texte);
        const TBordureCss b = BordureCss(QString::fromLatin1(c.texte));
        EXPECT_DOUBLE_EQ(b.Largeur, c.largeur);
        EXPECT_EQ(b.Trait, QLatin1String(c.trait));
        EXPECT_EQ(b.Couleur, QLatin1String(c.couleur));
    }
    // Only a non-negative number followed by "%" is read; anything else gives -1.
    EXPECT_DOUBLE_EQ(PourCentCss(QStringLiteral(" 95% ")), 95);
    EXPECT_DOUBLE_EQ(PourCentCss(QStringLiteral("12.5%")), 12.5);
    EXPECT_DOUBLE_EQ(PourCentCss(QStringLiteral("95")), -1);
    EXPECT_DOUBLE_EQ(PourCentCss(QStringLiteral("%")), -1);
    EXPECT_DOUBLE_EQ(PourCentCss(QStringLiteral("-5%")), -1);
}
