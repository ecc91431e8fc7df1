/*
 * Drives the global Listeur from LstInit, through the calls that add lines, to Afficher. It checks
 * what each destination receives: an HTML page, laid-out plain text, the clipboard and a rich
 * edit. The fixture sets StyleListage to a marker style and resets the destination before and
 * after each test. An in-memory clipboard is installed only for as long as a TPressePapiersPortee
 * lives.
 */
#include "output/ColonnesListages.h"
#include "output/IPressePapiers.h"
#include "output/TListeur.h"
#include "output/TPageWB.h"
#include "output/TblHtml.h"
#include "shared/IRichEdit.h"
#include "shared/TTableau.h"

#include "ImpressionQt.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Ties the global clipboard to this object's lifetime, so it is removed before the object is
// destroyed.
class TPressePapiersPortee : public TPressePapiersMemoire
{
public:
    TPressePapiersPortee() { DefinirPressePapiers(this); }
    ~TPressePapiersPortee() override { DefinirPressePapiers(nullptr); }
};

class Listeur_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StyleListage = QStringLiteral("<style>x</style>\r\n");
        Listeur().DefinirDestSorties(nullptr, nullptr, 0, false, false);
    }
    void TearDown() override
    {
        Listeur().DefinirDestSorties(nullptr, nullptr, 0, false, false);
        StyleListage.clear();
    }
};

} // namespace

TEST_F(Listeur_, InitTakesTheStyleOfTheLayout)
{
    // Layout 0 is style 00 and gives table style 95. Layout 1 is style 07 and gives 7.
    LstInit(0, QStringLiteral("00 G70 D30\r\n07"));
    EXPECT_EQ(Listeur().StyleTable(), 95);
    Listeur().Init(1, 95);
    EXPECT_EQ(Listeur().StyleTable(), 7);
    LstTitre1(QStringLiteral("t"));
    EXPECT_EQ(Listeur().NbLignes(), 1);

    // An empty spec keeps the layouts and starts a new listing.
    LstInit(0, QString());
    EXPECT_EQ(Listeur().NbLignes(), 0);
    // The two layouts loaded by the first LstInit remain.
    EXPECT_EQ(TableColonnesListages().Count(), 2);
    EXPECT_EQ(Listeur().StyleTable(), 95);
}

TEST_F(Listeur_, PageDestinationAppendsOneTablePerShow)
{
    TPageWB page;
    LstInit(0, QStringLiteral("00 G70 D30"));
    // Choosing the page destination loads an empty page at once, with StyleListage in its head,
    // and puts it in edit mode.
    Listeur().DefinirDestSorties(&page, nullptr, DestPageWB, false, false);
    EXPECT_EQ(page.Html(),
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n"
                       "<style>x</style>\r\n\r\n<body>&nbsp;</body>\r\n</html>\r\n"));
    EXPECT_TRUE(page.ModeEdition);
    LstTitre1(QStringLiteral("Titre"));
    LstLigneColonnes(QStringLiteral("a\t1"));
    LstLigneColonnes(QStringLiteral("b\t2"));
    Listeur().Afficher();
    const QString html = page.Html();
    EXPECT_TRUE(
        html.contains(QStringLiteral("<body>&nbsp;<TABLE class=\"table95\" >\r\n<COLGROUP>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</TABLE><p>&nbsp;</p></body>\r\n</html>\r\n")));
    // The first data row after the title is the odd-styled one.
    EXPECT_LT(html.indexOf(QLatin1String("stylcolodd")),
        html.indexOf(QLatin1String("<TR class=\"stylcol\"")));
    EXPECT_EQ(page.Texte(), QStringLiteral("\u00A0\r\nTitre\r\na\t1\r\nb\t2\r\n\u00A0"));

    // The lines stay until the next Init: a second show appends them again.
    Listeur().Afficher();
    // Afficher does not clear the lines, so the second show adds as many tables again.
    EXPECT_EQ(html.count(QLatin1String("<TABLE")) * 2, page.Html().count(QLatin1String("<TABLE")));
}

TEST_F(Listeur_, PageCopyNeedsALoadedPage)
{
    TPressePapiersPortee pp;
    pp.Contenu.Texte = QStringLiteral("avant");
    TPageWB page;
    // A page never loaded gives nothing to copy, so both clipboard formats keep their contents.
    CopierPageWB(&page);
    EXPECT_EQ(pp.Contenu.Texte, QStringLiteral("avant"));
    EXPECT_TRUE(pp.Contenu.FormatHtml.isEmpty());

    InitPageWB(&page, StyleListage);
    CopierPageWB(&page);
    EXPECT_EQ(pp.Contenu.Texte, QStringLiteral("\u00A0"));
    EXPECT_EQ(pp.Contenu.FormatHtml, DonneesCfHtml(page.HtmlRacine(), QString(), QString()));
    EXPECT_TRUE(page.HtmlRacine().startsWith(QLatin1String("<html>\r\n")));
}

TEST_F(Listeur_, TextDestinationLaysColumnsOutAndDropsMarkup)
{
    LstInit(0, QStringLiteral("00 G70 D30"));
    Listeur().DefinirDestSorties(nullptr, nullptr, DestTexte, false, false);
    LstTitre1(QStringLiteral("&&@G&Titre"));
    LstTitresColonnes(QStringLiteral("a\tb"));
    // The "&&...&" markup is dropped from the text. What remains, "x y", is padded to 92
    // characters. The '|' follows, then 38 spaces and "1" fill the 39-character D column.
    LstLigneColonnes(QStringLiteral("&&Px y&\t1"));
    Listeur().Afficher();
    const QStringList lignes = Listeur().SortieTexte.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0], QStringLiteral("Titre"));
    EXPECT_EQ(lignes[1], FormaterLigneColonnes(QStringLiteral("a\tb"), true, 0));
    EXPECT_EQ(lignes[2],
        QStringLiteral("x y") + QString(89, QLatin1Char(' ')) + QLatin1Char('|')
            + QString(38, QLatin1Char(' ')) + QLatin1Char('1'));
    // The last split entry is empty because every line, the last one included, ends with CRLF.
    EXPECT_EQ(lignes[3], QString());
}

TEST_F(Listeur_, ClipboardTextAndSavedDestinations)
{
    TPressePapiersPortee pp;
    LstInit(0, QStringLiteral("00 G70 D30"));
    Listeur().DefinirDestSorties(nullptr, nullptr, DestTexte, false, false);
    Listeur().PopSorties(); // nothing saved: nothing changes
    EXPECT_EQ(Listeur().DestMode(), DestTexte);

    // With these two flags the clipboard destination is used for one show only, after which the
    // previous text destination comes back.
    Listeur().DefinirDestSorties(nullptr, nullptr, DestPressePapiers, true, true);
    LstLigneColonnes(QStringLiteral("a\t&&@G&1"));
    Listeur().Afficher();
    EXPECT_EQ(pp.Contenu.Texte, QStringLiteral("a\t&&@G&1\r\n")); // raw, TAB included
    EXPECT_EQ(Listeur().DestMode(), DestTexte); // popped after one show

    pp.Contenu = {};
    // The second show therefore goes to the text output and leaves the cleared clipboard
    // untouched.
    Listeur().Afficher();
    EXPECT_FALSE(pp.Contenu.Texte.has_value());
    EXPECT_TRUE(Listeur().SortieTexte.startsWith(QLatin1Char('a')));
}

namespace {

// Records each inserted text with the current font and a code of 1 for bold plus 2 for italic, so
// that the tests can check the styling line by line.
class TRichEditTrace : public IRichEdit
{
public:
    QStringList traces;
    TAttributsTexte courant;
    void Effacer() override { traces << QStringLiteral("effacer"); }
    TAttributsTexte Attributs() const override { return courant; }
    void DefinirAttributs(const TAttributsTexte &a) override { courant = a; }
    void InsererTexte(const QString &t) override
    {
        traces << t + QLatin1Char('/') + courant.Police + QLatin1Char('/')
                + QString::number(int(courant.Gras) + 2 * int(courant.Italique));
    }
};

} // namespace

TEST_F(Listeur_, RichEditDestinationStylesEachLine)
{
    TRichEditTrace re;
    LstInit(0, QStringLiteral("00 G50 D50"));
    Listeur().DefinirDestSorties(nullptr, &re, DestRichEdit, false, false);
    LstTitre1(QStringLiteral("T"));
    Listeur().AjouterLigne(8, QStringLiteral("bi"));
    Listeur().AjouterLigne(10, QStringLiteral("a&&@G&b"));
    Listeur().Afficher();
    // The four traces hold no "effacer", so Effacer is never called. The style-10 line is split at
    // its markup: "a" is written plain, then "b" bold.
    ASSERT_EQ(re.traces.size(), 4);
    EXPECT_EQ(re.traces[0], QStringLiteral("T\r\n/Arial/1"));
    EXPECT_EQ(re.traces[1], QStringLiteral("bi\r\n/Courier New/3"));
    EXPECT_EQ(re.traces[2], QStringLiteral("a/Courier New/0")); // appended, not cleared
    EXPECT_EQ(re.traces[3], QStringLiteral("b\r\n/Courier New/1"));
}
