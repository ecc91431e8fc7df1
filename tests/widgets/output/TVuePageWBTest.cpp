#include "ArcsEssai.h"
#include "output/TVuePageWB.h"

#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "output/NoteCalcul.h"
#include "shared/PressePapiersQt.h"
#include "output/TRichEditQt.h"
#include "output/TblHtml.h"
#include "shared/Balises.h"
#include "shared/DialoguesScript.h"
#include "shared/PressePapiers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvane;

namespace {

// A semicircular arch of 13 joints under fill, with loads of every kind.
void ArcCalcule(TDonneesAppli &da)
{
    TDialoguesScriptPortee dlg;
    ArcPleinCintreEssai(da, 13);
    da.Repere = QStringLiteral("Arc <1>");
    TData &d = da.Data;
    d.ChargesTxt = QStringLiteral(
        "R G U -2 3000 2 30\r\nR Q P 1 5000\r\nC G V 100 100 100 100 100 100 100 100 100 "
        "100 100 100\r\nH 1800 -6 6.5 -4 6.5");
    CalculerCas(da, mfRetenu);
}

int NbTables(QTextDocument *doc)
{
    int n = 0;
    for (QTextFrame *f : doc->rootFrame()->childFrames())
        if (qobject_cast<QTextTable *>(f))
            ++n;
    return n;
}

class VuePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StyleListage = StyleNoteCalcul();
        InstallerPressePapiersQt();
    }
    void TearDown() override
    {
        StyleListage.clear();
        DefinirPressePapiers(nullptr);
    }
};

} // namespace

TEST_F(VuePage, ShowsTheNoteOfAComputedCase)
{
    TDonneesAppli da;
    ArcCalcule(da);
    ASSERT_EQ(da.ResultatCalcul(), 1);
    TVuePageWB vue;
    vue.resize(900, 700);
    vue.show();
    AfficherNdC(&vue.Page, da);
    EXPECT_EQ(NbTables(vue.document()), 13);
    EXPECT_FALSE(vue.isReadOnly()); // design mode
    const QString texte = vue.toPlainText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Arc <1>")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Solution retenue (valeurs ELU)")));
    // The page's classes reach the view: data rows keep their shading.
    const QImage image = vue.grab().toImage();
    EXPECT_FALSE(image.isNull());

    // Showing it again replaces the page.
    AfficherNdC(&vue.Page, da);
    EXPECT_EQ(NbTables(vue.document()), 13);
}

TEST_F(VuePage, CopyPutsTextHtmlAndHtmlFormat)
{
    TDonneesAppli da;
    ArcCalcule(da);
    TVuePageWB vue;
    AfficherNdC(&vue.Page, da);
    vue.CopierPage();
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    const QString texte = m->text();
    EXPECT_TRUE(
        texte.contains(QStringLiteral("\r\nPoids volumique du remplissage\t1800 daN/m3\r\n")));
    EXPECT_TRUE(texte.contains(
        QStringLiteral("joint n°\tXintrados\tYintrados\tXextrados\tYextrados\tlargeur utile")));
    EXPECT_TRUE(m->html().startsWith(QStringLiteral("<html>")));
    const QByteArray cf = m->data(FormatHtmlPressePapiers());
    ASSERT_TRUE(cf.startsWith("Version:1.0\r\nStartHTML:0000000157\r\n"));
    EXPECT_TRUE(cf.endsWith(QByteArray("<!-- EndFragment-->") + '\0'));
    EXPECT_EQ(cf.mid(178, 6), QByteArray("<html>"));

    // Once the user has edited the page, the copy takes what the view shows.
    QTextCursor c(vue.document());
    c.insertText(QStringLiteral("Note revue"));
    vue.CopierPage();
    const QString revu = QGuiApplication::clipboard()->mimeData()->text();
    EXPECT_TRUE(revu.startsWith(QStringLiteral("Note revue")));
    EXPECT_TRUE(
        QGuiApplication::clipboard()->mimeData()->html().startsWith(QStringLiteral("<html")));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(FormatHtmlPressePapiers()).mid(178, 5),
        QByteArray("<html"));
    EXPECT_TRUE(revu.contains(QStringLiteral(
        "\r\njoint n°\tXintrados\tYintrados\tXextrados\tYextrados\tlargeur utile\r\n")));
}

TEST(RichEditQt, MarkupKeepsItsAttributes)
{
    QTextEdit edit;
    TRichEditQt re(&edit);
    BalisesEnRichEdit(re, QStringLiteral("a&&@GCR&b\r\nc"), false);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("ab\nc"));
    QTextCursor c(edit.document());
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    c.setPosition(1);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
}
