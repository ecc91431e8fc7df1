/*
 * Checks the HTML side of the output code. THtmlTable is driven by DebutTable, then DebutLigne,
 * Cellule and FinLigne for each row, and returns its text from FinTable. TblDebut,
 * TblAjouterLigne, TblLigneGen and TblFin turn listing lines, chosen by style number, into rows of
 * one shared table built from a layout's spec text. DonneesCfHtml wraps HTML in the clipboard HTML
 * format header with byte offsets. CopierHtmlPressePapiers stores that result in whatever
 * clipboard DefinirPressePapiers installed.
 */
#include "output/ColonnesListages.h"
#include "output/IPressePapiers.h"
#include "output/THtmlTable.h"
#include "output/TblHtml.h"

#include "ImpressionQt.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(THtmlTable, SpellingOfATable)
{
    THtmlTable t;
    // The spec "G70 D30" becomes a COLGROUP of two columns, 70% left-aligned and 30%
    // right-aligned, written right after the TABLE tag.
    t.DebutTable(
        QStringLiteral("table95"), QStringLiteral("border=1 "), QStringLiteral("G70 D30"), 2);
    t.DebutLigne(QStringLiteral("styltit1"), QString());
    t.Cellule(QStringLiteral("styltit1"), 1, 2, 0, 1, QString(), QStringLiteral("Titre"), false);
    t.FinLigne();
    // LigOdd changes with each FinLigne: it is true after the first row and false after the
    // second.
    EXPECT_TRUE(t.LigOdd());
    t.DebutLigne(QString(), QStringLiteral("id=x "));
    // A blank content ("  ") is written as &nbsp;. The true flag makes the cell a TH, and "nowrap"
    // is appended inside the tag as given.
    t.Cellule(QString(), 2, 1, 3, 2, QStringLiteral("nowrap"), QStringLiteral("  "), true);
    t.Cellule(QStringLiteral("c"), 1, 1, 0, 0, QString(), QStringLiteral("v"), false);
    t.FinLigne();
    EXPECT_FALSE(t.LigOdd());
    EXPECT_EQ(t.FinTable(),
        QStringLiteral("<TABLE class=\"table95\" border=1 >\r\n"
                       "<COLGROUP><COL width=\"70%\" align=\"left\">"
                       "<COL width=\"30%\" align=\"right\"></COLGROUP>"
                       "<TR class=\"styltit1\" >\r\n"
                       "<TD class=\"styltit1\" colspan=\"2\" width=\"100%\" >Titre</TD>\r\n"
                       "</TR>\r\n\r\n"
                       "<TR id=x >\r\n"
                       "<TH rowspan=\"2\" width=\"30%\" align=\"right\" nowrap>&nbsp;</TH>\r\n"
                       "<TD class=\"c\" >v</TD>\r\n"
                       "</TR>\r\n\r\n"
                       "</TABLE>"));
}

TEST(THtmlTable, ColumnGroupWords)
{
    THtmlTable t;
    // Of the four words, the first has no letter, so its digits give the width. The final bare "G"
    // falls back to width 10.
    t.DebutTable(QString(), QString(), QStringLiteral("70 D30 X5 G"), 0);
    ASSERT_EQ(t.NbCols(), 4);
    EXPECT_EQ(t.Colonnes()[0].GCD1, 2); // a digit keeps all its digits, centred
    EXPECT_EQ(t.Colonnes()[0].wcolpc, 70);
    EXPECT_EQ(t.Colonnes()[2].GCD1, 2); // an unknown letter centres
    EXPECT_EQ(t.Colonnes()[2].wcolpc, 5);
    EXPECT_EQ(t.Colonnes()[3].wcolpc, 10);

    // A zero width in any word leaves no columns at all. FinTable then still writes an empty
    // COLGROUP.
    t.DebutTable(QString(), QString(), QStringLiteral("G0 D30"), 0);
    EXPECT_EQ(t.NbCols(), 0);
    EXPECT_EQ(t.FinTable(), QStringLiteral("<TABLE >\r\n<COLGROUP></COLGROUP></TABLE>"));

    // An empty spec keeps the previous columns.
    t.DebutTable(QString(), QString(), QStringLiteral("D40"), 0);
    // Once the spec is empty, the columns of the previous call stay, but FinTable writes no
    // COLGROUP.
    t.DebutTable(QString(), QString(), QString(), 0);
    EXPECT_EQ(t.NbCols(), 1);
    EXPECT_EQ(t.FinTable(), QStringLiteral("<TABLE >\r\n</TABLE>"));
}

TEST(TblHtml, RowsOfListingLines)
{
    ChargerColonnesListages(QStringLiteral("00 G70 D30"));
    const QString spec = ColonnesListage(0)->SpecTexte();
    struct Cas
    {
        int style;
        const char *texte;
        // The expected row text, or an empty string when the line must produce no row.
        const char *ligne; // the row, or "" for none
    };
    // Style 13 with empty text, and styles 3 and 10 with one field, give a single cell spanning
    // both columns at 100%. Style 6 with blank text gives no row, and neither do styles 0, 14 and
    // 17. Style 9 fills a missing field with &nbsp;. Style 15 leaves extra fields, tab included,
    // in the last cell. Style 12 makes an image row whose size comes from the last two arguments.
    // The "%" case shows that text and file name are copied literally. Style 16 reads its first
    // line as row settings and its second line as the content.
    const Cas cas[] = {
        { 13, "",
            "<TR class=\"styllig\" >\r\n<TD class=\"styllig\" colspan=\"2\" width=\"100%\" "
            ">&nbsp;</TD>\r\n</TR>\r\n\r\n" },
        { 6, "   ", "" },
        { 0, "x", "" },
        { 14, "x", "" },
        { 17, "x", "" },
        { 3, "t",
            "<TR class=\"styltit3\" >\r\n<TD class=\"styltit3\" colspan=\"2\" width=\"100%\" "
            ">t</TD>\r\n</TR>\r\n\r\n" },
        { 4, "a\tb",
            "<TR class=\"styltitcol\" >\r\n<TH class=\"styltitcol\" width=\"70%\" align=\"left\" "
            ">a</TH>\r\n"
            "<TH class=\"styltitcol\" width=\"30%\" align=\"right\" >b</TH>\r\n</TR>\r\n\r\n" },
        { 9, "a",
            "<TR class=\"stylcol\" >\r\n<TD class=\"stylcol\" width=\"70%\" align=\"left\" "
            ">a</TD>\r\n"
            "<TD class=\"stylcol\" width=\"30%\" align=\"right\" >&nbsp;</TD>\r\n</TR>\r\n\r\n" },
        { 10, "&&@G&a",
            "<TR class=\"stylcolg\" >\r\n<TD class=\"stylcolg\" colspan=\"2\" width=\"100%\" "
            "><b>a</TD>\r\n</TR>\r\n\r\n" },
        { 10, "&&@G&a\tb",
            "<TR class=\"stylcol\" >\r\n<TD class=\"stylcol\" width=\"70%\" align=\"left\" "
            "><b>a</TD>\r\n"
            "<TD class=\"stylcol\" width=\"30%\" align=\"right\" >b</TD>\r\n</TR>\r\n\r\n" },
        { 15, "a\tb\tc",
            "<TR class=\"stylcol\" >\r\n<TD class=\"stylcol\" width=\"70%\" align=\"left\" "
            ">a</TD>\r\n"
            "<TD class=\"stylcol\" width=\"30%\" align=\"right\" >b\tc</TD>\r\n</TR>\r\n\r\n" },
        { 12, "Vue\timg.png",
            "<TR >\r\n<TD class=\"stylimg\" colspan=\"2\" ><DIV class=\"stylimg\" ><IMG "
            "src=\"img.png\" width=\"40\" "
            "height=\"30\" > <br> Vue</DIV></TD>\r\n</TR>\r\n\r\n" },
        { 12, "100%2\ta%1b.png",
            "<TR >\r\n<TD class=\"stylimg\" colspan=\"2\" ><DIV class=\"stylimg\" ><IMG "
            "src=\"a%1b.png\" width=\"40\" "
            "height=\"30\" > <br> 100%2</DIV></TD>\r\n</TR>\r\n\r\n" },
        { 16, "TA2\r\n&&@G&x",
            "<TR class=\"styltitcol\" >\r\n<TH class=\"styltitcol\" colspan=\"2\" width=\"100%\" "
            "align=\"left\" >"
            "<b>x</TH>\r\n</TR>\r\n\r\n" },
        { 16, "Sperso 1 1\r\na\tb",
            "<TR class=\"perso\" >\r\n<TD class=\"perso\" width=\"70%\" align=\"left\" >a</TD>\r\n"
            "<TD class=\"perso\" width=\"30%\" align=\"right\" >b</TD>\r\n</TR>\r\n\r\n" },
    };
    const QString debut
        = QStringLiteral("<TABLE class=\"t\" >\r\n<COLGROUP><COL width=\"70%\" align=\"left\">"
                         "<COL width=\"30%\" align=\"right\"></COLGROUP>");
    for (const Cas &c : cas) {
        // Every case starts a fresh table, so each expected row is compared between the same fixed
        // head and tail.
        TblDebut(QStringLiteral("t"), QString(), spec, 1);
        TblAjouterLigne(QString::fromUtf8(c.texte), c.style, 0, 40, 30);
        EXPECT_EQ(
            TblFin(), debut + QString::fromUtf8(c.ligne) + QStringLiteral("</TABLE><p>&nbsp;</p>"))
            << c.style << " " << c.texte;
    }
}

TEST(TblHtml, DataRowsAlternateAndGenericRowsSpan)
{
    ChargerColonnesListages(QStringLiteral("00 G20 D30 D50"));
    TblDebut(QStringLiteral("t"), QString(), ColonnesListage(0)->SpecTexte(), 0);
    TblAjouterLigne(QStringLiteral("T"), 1, 0, 0, 0);
    // The two identical data rows show the alternation: the first gets stylcolodd and the second
    // stylcol.
    TblAjouterLigne(QStringLiteral("a\tb\tc"), 5, 0, 0, 0);
    TblAjouterLigne(QStringLiteral("a\tb\tc"), 5, 0, 0, 0);
    // The colspans come from "2 9". The first cell covers G20 and D30, so its width is 50% and it
    // is left-aligned like its first column. The second cell asks for 9 columns, but only D50
    // remains, so its width is 50% and it is right-aligned. The row takes "p=1 " and each cell
    // takes "q=2 ".
    TblLigneGen(QStringLiteral("x\ty"), 0, QStringLiteral("g"), QStringLiteral("2 9"),
        QStringLiteral("p=1 "), QStringLiteral("q=2 "), true);
    const QString html = TblFin();
    const qsizetype odd = html.indexOf(QLatin1String("<TR class=\"stylcolodd\" >"));
    const qsizetype even = html.indexOf(QLatin1String("<TR class=\"stylcol\" >"));
    EXPECT_GT(odd, 0);
    EXPECT_GT(even, odd);
    EXPECT_TRUE(html.contains(
        QStringLiteral("<TR class=\"g\" p=1 >\r\n"
                       "<TH class=\"g\" colspan=\"2\" width=\"50%\" align=\"left\" q=2 >x</TH>\r\n"
                       "<TH class=\"g\" colspan=\"9\" width=\"50%\" align=\"right\" q=2 >y</TH>\r\n"
                       "</TR>")));
}

TEST(PressePapiers, HtmlFormatHeaderAndOffsets)
{
    const QByteArray abc = DonneesCfHtml(QStringLiteral("abc"), QString(), QString());
    // The header is 157 bytes. "<!-- StartFragment-->" adds 21 bytes, so the fragment starts at
    // 178. "abc" ends it at 181. "<!-- EndFragment-->" adds 19 bytes, which gives EndHTML 200.
    EXPECT_EQ(abc,
        QByteArray("Version:1.0\r\n"
                   "StartHTML:0000000157\r\n"
                   "EndHTML:0000000200\r\n"
                   "StartFragment:0000000178\r\n"
                   "EndFragment:0000000181\r\n"
                   "StartSelection:0000000178\r\n"
                   "EndSelection:0000000181\r\n"
                   "<!-- StartFragment-->abc<!-- EndFragment-->"));
    EXPECT_EQ(abc.indexOf("abc"), 178);

    const QByteArray e
        = DonneesCfHtml(QStringLiteral("é"), QStringLiteral("<b>"), QStringLiteral("</b>"));
    // The offsets count UTF-8 bytes. "<b>" comes before the start marker, giving 157+3+21=181. "é"
    // takes 2 bytes, ending at 183. The end marker and "</b>" give 183+19+4=206.
    EXPECT_TRUE(e.contains("StartFragment:0000000181\r\nEndFragment:0000000183\r\n"));
    EXPECT_TRUE(e.contains("EndHTML:0000000206\r\n"));
    EXPECT_EQ(e.size(), 206);
    EXPECT_EQ(e.mid(181, 2), QStringLiteral("é").toUtf8());

    TPressePapiersMemoire pp;
    DefinirPressePapiers(&pp);
    pp.Contenu.Texte = QStringLiteral("avant");
    // With the last argument false the HTML is added next to the existing text. With true the text
    // is removed.
    CopierHtmlPressePapiers(QStringLiteral("abc"), QString(), QString(), false);
    EXPECT_EQ(pp.Contenu.Texte, QStringLiteral("avant")); // joined, not emptied
    EXPECT_EQ(pp.Contenu.FormatHtml, abc);
    CopierHtmlPressePapiers(QStringLiteral("abc"), QString(), QString(), true);
    EXPECT_FALSE(pp.Contenu.Texte.has_value());
    // The global clipboard pointer is cleared so that no later test uses this local object.
    DefinirPressePapiers(nullptr);
}
