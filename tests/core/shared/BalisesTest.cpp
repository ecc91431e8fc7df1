/*
 * Checks the markup converter in its three outputs: plain text and HTML from a table of source
 * strings, and a rich-edit target through a recording fake. In the sources, "&&@" letters switch
 * bold and colours, "+" and "-" wrap superscript and subscript, "P" keeps spaces together, "#"
 * sets size and face, "\" switches to GreekC and "Z" drops its text. The rich-edit test writes
 * twice to one fake to show that a second write can append rather than clear, with attributes
 * carried across.
 */
#include "shared/Balises.h"
#include "shared/IRichEdit.h"

#include "ImpressionQt.h"

#include <vector>

#include <gtest/gtest.h>

using namespace orvane;

TEST(Balises, PlainTextAndHtml)
{
    // Each row pairs a source with its expected plain text and HTML; a tag that is never closed
    // leaves its HTML open, and a bare trailing "&&" just disappears.
    struct Cas
    {
        const char *source;
        const char *texte;
        const char *html;
    };
    const Cas cas[] = {
        { "a&&@G&b&&@g&c", "abc", "a<b>b</b>c" },
        { "x&&+2&", "x", "x<sup>2</sup>" },
        { "x&&+&2&&+&", "x2", "x<sup>2</sup>" },
        { "H&&-2&O &&-&n&&-&", "HO n", "H<sub>2</sub>O <sub>n</sub>" },
        { "&&P1 000&", "1 000", "1&nbsp;000" },
        { "&&@CR&danger", "danger", "<font color=\"red\">danger" },
        { "&&@SCBIiCX&t", "t", "<u><font color=\"blue\"><i></i>t" },
        { "&&#12 Arial&T&&#&", "T", "<font face=\"Arial\" size=12pt>T</font>" },
        { "&&#12&T", "T", "<font size=12pt>T" },
        { "&&\\a&", "a", "<font style=\"font-family:GreekC;\">a</font>" },
        { "a&&Zxyz&b", "ab", "ab" },
        { "a & b <i>\r\nc", "a & b <i>\r\nc", "a & b <i><BR>c" },
        { "&&P1\r\n2&", "1\r\n2", "1<BR>2" },
        { "fin&&", "fin", "fin" },
        { "&&Psans fin", "sans fin", "sans&nbsp;fin" },
    };
    // The source goes into each failure message so a broken row is named.
    for (const Cas &c : cas) {
        const QString s = QString::fromUtf8(c.source);
        EXPECT_EQ(BalisesEnTexte(s), QString::fromUtf8(c.texte)) << c.source;
        EXPECT_EQ(BalisesEnHtml(s), QString::fromUtf8(c.html)) << c.source;
    }
}

namespace {

// Records every insertion with the attributes current at that moment, so the test reads back the
// style each piece was written in; Effacer counts its calls to tell whether a write cleared the
// target.
class TRichEditFaux : public IRichEdit
{
public:
    struct Morceau
    {
        QString texte;
        TAttributsTexte at;
    };
    std::vector<Morceau> morceaux;
    TAttributsTexte courant;
    int effacements = 0;

    void Effacer() override
    {
        ++effacements;
        morceaux.clear();
    }
    TAttributsTexte Attributs() const override { return courant; }
    void DefinirAttributs(const TAttributsTexte &a) override { courant = a; }
    void InsererTexte(const QString &t) override { morceaux.push_back({ t, courant }); }
};

} // namespace

TEST(Balises, RichEditKeepsAttributesForLaterWrites)
{
    TRichEditFaux re;
    // A non-default font set beforehand shows that the GreekC switch gives back this font
    // afterwards rather than a default.
    re.courant.Police = QStringLiteral("Courier New");
    // Expected pieces: "a" plain, "b" bold red, "p" in GreekC, "c" back in Courier New, "2"
    // without any superscript.
    BalisesEnRichEdit(re, QStringLiteral("a&&@GCR&b&&\\p&c&&+2&"), false);
    EXPECT_EQ(re.effacements, 1);
    ASSERT_EQ(re.morceaux.size(), 5);
    EXPECT_EQ(re.morceaux[0].texte, QStringLiteral("a"));
    EXPECT_FALSE(re.morceaux[0].at.Gras);
    EXPECT_EQ(re.morceaux[1].texte, QStringLiteral("b"));
    EXPECT_TRUE(re.morceaux[1].at.Gras);
    EXPECT_EQ(re.morceaux[1].at.Couleur, 0xFF0000u);
    EXPECT_EQ(re.morceaux[2].texte, QStringLiteral("p"));
    EXPECT_EQ(re.morceaux[2].at.Police, QStringLiteral("GreekC"));
    EXPECT_EQ(re.morceaux[3].at.Police, QStringLiteral("Courier New"));
    EXPECT_EQ(re.morceaux[4].texte, QStringLiteral("2")); // superscripts come out plain

    // With true the target is not cleared: pieces 5 and 6 follow the first five, and bold from the
    // first write stays on until "@g" here turns it off.
    BalisesEnRichEdit(re, QStringLiteral("&&#12 Arial&T&&@g&u"), true);
    EXPECT_EQ(re.effacements, 1);
    ASSERT_EQ(re.morceaux.size(), 7);
    EXPECT_EQ(re.morceaux[5].at.Police, QStringLiteral("12 Arial"));
    EXPECT_TRUE(re.morceaux[5].at.Gras); // bold stayed on from the first write
    EXPECT_FALSE(re.morceaux[6].at.Gras);
}
