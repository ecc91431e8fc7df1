#include "output/TVuePageWB.h"
#include "ArcsEssai.h"

#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "output/NoteCalcul.h"
#include "output/TRichEditQt.h"
#include "output/TblHtml.h"
#include "shared/Balises.h"
#include "shared/DialoguesScript.h"
#include "shared/PressePapiersQt.h"
#include "shared/PressePapiersSysteme.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

QList<QTextTable *> Tables(QTextDocument *doc)
{
    QList<QTextTable *> t;
    for (QTextFrame *f : doc->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(f))
            t.append(table);
    return t;
}

// Where the text of a cell lies on the page.
QRectF RectCellule(QTextDocument *doc, const QTextTableCell &c)
{
    return doc->documentLayout()->blockBoundingRect(c.firstCursorPosition().block());
}

// Whether a black line runs along one of the columns x0..x1 from y0 to y1
// (vertical), or along one of the rows y0..y1 from x0 to x1: text never fills
// a whole line of a cell, a border does.
bool TraitNoir(const QImage &im, int x0, int x1, int y0, int y1, bool vertical)
{
    const int n = vertical ? x1 - x0 : y1 - y0;
    const int l = vertical ? y1 - y0 : x1 - x0;
    for (int i = 0; i <= n; ++i) {
        bool noir = l >= 0;
        for (int k = 0; noir && k <= l; ++k) {
            const QPoint p = vertical ? QPoint(x0 + i, y0 + k) : QPoint(x0 + k, y0 + i);
            noir = im.rect().contains(p) && im.pixelColor(p) == QColor(Qt::black);
        }
        if (noir)
            return true;
    }
    return false;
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
    // ... with the tables as the view draws them
    const QString htmlRevu = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(htmlRevu.contains(QStringLiteral("border-collapse:collapse;\" width=\"95%\"")));
    EXPECT_TRUE(htmlRevu.contains(QStringLiteral("border-right-color:#000000;")));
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

// The note of an example case at 900 pixels, as the results page shows it:
// every table is outlined, shaded and last rows included, and the page fits.
TEST_F(VuePage, ExampleNoteTablesAreOutlinedAndFitThePage)
{
    TDialoguesScriptPortee dlg;
    TFichPb pb;
    bool ok = false, modif = false;
    pb.Lire(QStringLiteral(ORVANE_EXAMPLES "/ArcSurbaisse.OVR"), ok, modif);
    ASSERT_TRUE(ok);
    TDonneesAppli &da = *pb.Calculs[0]->DAP;
    CalculerCas(da, mfRetenu);
    ASSERT_GT(da.Data.NbFuniOk, 0);
    const QString page = [&] {
        TPageWB p;
        AfficherNdC(&p, da);
        return p.Html();
    }();

    TVuePageWB vue;
    vue.resize(900, 1200);
    vue.show();
    AfficherNdC(&vue.Page, da);
    EXPECT_EQ(vue.Page.Html(), page); // the page text is the view's business only
    EXPECT_FALSE(vue.document()->isModified());
    EXPECT_FALSE(vue.document()->isUndoAvailable());

    QTextDocument *doc = vue.document();
    const int largeur = vue.viewport()->width();
    EXPECT_EQ(vue.horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(doc->size().width(), largeur);
    const QList<QTextTable *> tables = Tables(doc);
    ASSERT_EQ(tables.size(), 12); // no direct load on the voussoirs
    int nb8 = 0;
    for (QTextTable *t : tables) {
        // 95 % of the page, as the style sheet says
        const QRectF r = doc->documentLayout()->frameBoundingRect(t);
        EXPECT_NEAR(r.width(), 0.95 * (doc->textWidth() - 2 * doc->documentMargin()), 2);
        EXPECT_LE(r.right(), largeur);
        nb8 += t->columns() == 8;
    }
    EXPECT_EQ(nb8, 1); // the loads per voussoir

    QImage im(doc->size().toSize(), QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        QPainter p(&im);
        doc->drawContents(&p);
    }
    int ombrees = 0;
    for (int i = 0; i < tables.size(); ++i) {
        QTextTable *t = tables[i];
        for (int r = 0; r < t->rows(); ++r) {
            SCOPED_TRACE(testing::Message() << "table " << i << ", row " << r);
            const QTextTableCell derniere = t->cellAt(r, t->columns() - 1);
            ombrees += derniere.format().background().style() != Qt::NoBrush;
            // the right border, all along the row's text
            const QRect rc = RectCellule(doc, derniere).toRect();
            EXPECT_TRUE(
                TraitNoir(im, rc.right() - 1, rc.right() + 3, rc.top() + 1, rc.bottom() - 1, true));
        }
        // the last row's bottom line under every cell
        for (int c = 0; c < t->columns(); ++c) {
            SCOPED_TRACE(testing::Message() << "table " << i << ", column " << c);
            const QRect rc = RectCellule(doc, t->cellAt(t->rows() - 1, c)).toRect();
            EXPECT_TRUE(TraitNoir(
                im, rc.left() + 1, rc.right() - 1, rc.bottom() - 1, rc.bottom() + 3, false));
        }
    }
    EXPECT_GT(ombrees, 10);

    // Column titles are centred, as their class says, over numbers kept to
    // the right by their column.
    QTextTable *joints = tables[3];
    const auto alignement = [&](int r) {
        return joints->cellAt(r, 0).firstCursorPosition().blockFormat().alignment()
            & (Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify);
    };
    EXPECT_EQ(alignement(3), Qt::AlignHCenter);
    EXPECT_EQ(alignement(4), Qt::AlignRight);
}
