/*
 * Drives the tracing window over a white 200 by 150 picture and checks what it writes back: the
 * joint lines text, the tracing data in the application data, and what the scripted dialogs
 * recorded. Each test fills the application data, queues the answers the file, input and
 * confirmation dialogs will give, then runs the tool through Executer with the actions to do while
 * its window shows. Clicks are given in picture pixels and turned into picture box coordinates
 * through the window's view, so they hit the same pixel whatever the zoom. Copie paints the
 * picture and the trace offscreen with the panel's own painters, so colours can be checked without
 * grabbing the screen.
 */
#include "app/TFDecalqarc.h"
#include "app/TPBxDecalq.h"
#include "controls/TGenEdit.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"
#include "shared/Fiches.h"

#include "DecalqEssai.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

class Decalquer : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the window goes first, before the data, the
    // scripted dialogs and the folder holding the picture.
    QTemporaryDir Dir;
    // Scripted dialog answers and the messages, questions and proposed paths they record, for the
    // test's lifetime.
    TDialoguesScriptPortee Dlg;
    TDonneesAppli DA;
    std::unique_ptr<TFDecalqarc> F;
    QString Image;

    void SetUp() override
    {
        // a small picture, shown enlarged so that each click names one pixel
        Image = Dir.filePath(QStringLiteral("arche.png"));
        QImage img(200, 150, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(Image));
        // Fresh data marked unmodified, so a test can tell by Modified() whether the tool changed
        // them.
        DA.InitDA();
        DA.CalCRC();
        DA.ClearModified();
        F = std::make_unique<TFDecalqarc>();
        // Larger than the picture, so the view enlarges it, as the first test requires of
        // coefzoom.
        F->resize(800, 700);
    }

    // Runs the tool with actions done while its window shows; the window is
    // closed afterwards whatever the actions did.
    bool Executer(QString &jts, const std::function<void()> &actions)
    {
        return ExecuterDecalq(*F, DA, jts, actions);
    }

    // A picture pixel as a picture box point: the view's display point shifted by the panel's
    // top-left corner.
    QPoint Affiche(int x, int y) const { return F->Vue().PointAffiche(QPoint(x, y)) + F->Vue().Panneau.topLeft(); }
    void Cliquer(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p = Affiche(x, y);
        // A press then a release at the same point, both sent straight to the picture box; the
        // press lists the button as held, the release none.
        QMouseEvent ev(QEvent::MouseButtonPress, p, F->PBx->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(F->PBx, &ev);
        QMouseEvent rel(QEvent::MouseButtonRelease, p, F->PBx->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(F->PBx, &rel);
    }
    void Molette(int delta)
    {
        const QPointF p(50, 50);
        // Only the vertical angle delta is set; 120 is one standard wheel notch.
        QWheelEvent ev(p, F->PBx->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(F->PBx, &ev);
    }
    QImage Copie() const
    {
        // Sized like the picture box; the trace is painted after the picture so it lies on top.
        QImage img(F->PBx->size(), QImage::Format_RGB32);
        QPainter p(&img);
        TPBxDecalq::PeindreImage(p, img.rect(), F->Image(), F->Vue());
        TPBxDecalq::PeindreTrace(p, F->Modele(), F->Vue());
        return img;
    }
};

TEST_F(Decalquer, ClicksOnAPictureGiveTheJointLines)
{
    // The file dialog answers with the white picture, and the input dialog with 0.5, the offset in
    // metres used by the intrados offset button.
    Dlg.ReponsesFichier = {Image};
    Dlg.ReponsesSaisie = {QStringLiteral("0.5")};
    QString jts = QStringLiteral("inchangé");
    QImage vue;
    QPoint intra, extra, fond;
    // Refused as they stood: new tracing data are new inputs.
    DA.NoterFinCalcul(TDonneesAppli::fcArret, QStringLiteral("refusé"));
    ASSERT_EQ(DA.ResultatPresent(), -1);
    const bool ok = Executer(jts, [&] {
        ASSERT_GT(F->Vue().coefzoom, 1.0);
        // 50 pixels per metre: the 160 pixel span between the two clicks becomes 3.20 m and the
        // 0.5 m offset 25 pixels.
        F->GEdPixParM->TypeText(QStringLiteral("50"));
        F->PCsaisie->setCurrentIndex(1);
        // Left clicks at (20,100) and (180,100) trace the intrados; the offset then adds the
        // extrados 25 pixels higher, giving jointspix "20 100 20 75 180 100 180 75 ".
        Cliquer(20, 100);
        Cliquer(100, 60, Qt::RightButton);  // only the left button traces
        Cliquer(180, 100);
        F->PCsaisie->setCurrentIndex(2);
        F->BtDecalerIntrados->click();  // 0.5 m = 25 pixels above
        F->PCsaisie->setCurrentIndex(4);
        F->BtDefOrigine->click();
        Cliquer(22, 73);  // snaps to the first extrados point
        F->GEdNivRef->TypeText(QStringLiteral("10"));
        F->PCsaisie->setCurrentIndex(5);
        vue = Copie();
        intra = Affiche(100, 100);
        extra = Affiche(100, 75);
        // Below both lines, so this pixel must stay white.
        fond = Affiche(100, 130);
        F->BbTerminer->click();
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Dlg.Messages.isEmpty()) << Dlg.Messages.join(u'|').toStdString();
    // With the origin at (20,75) and level 10: x is (20-20)/50 = 0.00 and (180-20)/50 = 3.20; the
    // extrados at y 75 is 10.00 and the intrados 25 pixels lower is 10 - 0.5 = 9.50.
    EXPECT_EQ(jts, QStringLiteral("      0.00       9.50       0.00      10.00\r\n"
                                  "      3.20       9.50       3.20      10.00\r\n"));
    const TDataCalq &c = DA.Data.DataCalq;
    EXPECT_EQ(c.PathImage, Image);
    EXPECT_EQ(c.jointspix, QStringLiteral("20 100 20 75 180 100 180 75 "));
    EXPECT_EQ(QPoint(c.XrefPix, c.YrefPix), QPoint(20, 75));
    EXPECT_EQ(c.NbPixParM, 50);
    EXPECT_EQ(c.NiveauPtRef, 10.0);
    EXPECT_TRUE(DA.Modified());
    // The result state was -1 before the run and is 0 after it, once new tracing data are taken.
    EXPECT_EQ(DA.ResultatPresent(), 0);

    // the intrados shows red and the extrados green over the white picture
    ASSERT_FALSE(vue.isNull());
    auto couleurVers = [&](QPoint p, QRgb c) {
        // Allows the drawn line two display pixels either way of the computed point.
        for (int dy = -2; dy <= 2; ++dy)
            if (vue.pixel(p.x(), p.y() + dy) == c)
                return true;
        return false;
    };
    EXPECT_TRUE(couleurVers(intra, qRgb(255, 0, 0)));
    EXPECT_TRUE(couleurVers(extra, qRgb(0, 128, 0)));
    EXPECT_EQ(vue.pixel(fond), qRgb(255, 255, 255));
}

TEST_F(Decalquer, LeavingWithoutTerminerRestoresTheTracingData)
{
    TDataCalq &c = DA.Data.DataCalq;
    c.PathImage = Image;
    c.jointspix = QStringLiteral("10 20 10 10 ");
    c.XrefPix = 3;
    c.NbPixParM = 80;
    c.NiveauPtRef = 10.125;
    // Any change to the application data would show as a different string.
    const QString avant = DA.DAToStr();
    // The first "Abandon?" is answered no and the window stays; the second yes and it closes.
    Dlg.ReponsesConfirmer = {false, true};
    QString jts = QStringLiteral("inchangé");
    const bool ok = Executer(jts, [&] {
        EXPECT_EQ(F->GEdPixParM->Text(), QStringLiteral("80"));
        // "10 20 10 10 " is read as one joint of four values.
        EXPECT_EQ(F->Modele().jtspix, (TJtsPix{{10, 20, 10, 10}}));
        F->GEdPixParM->TypeText(QStringLiteral("40"));
        // the scale reaches the tracing data at once, the case on "Terminer"
        EXPECT_EQ(F->Modele().Calq->NbPixParM, 40);
        F->PCsaisie->setCurrentIndex(4);
        F->BtDefOrigine->click();
        Cliquer(150, 120);
        EXPECT_EQ(F->Modele().Calq->XrefPix, 150);
        // Modele().Calq is not the application's tracing data: the scale and origin changed above
        // leave the snapshot equal.
        EXPECT_EQ(DA.DAToStr(), avant);
        // the close box asks first
        F->close();
        EXPECT_TRUE(F->isVisible());
        F->close();
    });
    // Leaving without "Terminer" returns false, with jts and the data as they were.
    EXPECT_FALSE(ok);
    EXPECT_EQ(Dlg.Questions, (QStringList{"Abandon?", "Abandon?"}));
    EXPECT_EQ(jts, QStringLiteral("inchangé"));
    EXPECT_EQ(DA.DAToStr(), avant);
}

// Escape and "Annuler" leave as the close box does, after "Abandon?";
// Escape first drops a selection or a measurement under way.
TEST_F(Decalquer, EscapeAndAnnulerLeaveAsTheCloseBoxDoes)
{
    TDataCalq &c = DA.Data.DataCalq;
    c.PathImage = Image;
    c.jointspix = QStringLiteral("10 20 10 10 ");
    c.NbPixParM = 80;
    const QString avant = DA.DAToStr();
    // Three questions in all: the first two answered no, the third yes.
    Dlg.ReponsesConfirmer = {false, false, true};
    QString jts = QStringLiteral("inchangé");
    const auto echap = [](QWidget *w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    const bool ok = Executer(jts, [&] {
        EXPECT_TRUE(F->BtAnnuler->isVisible());
        // Not auto-default, so Enter in a field cannot press it.
        EXPECT_FALSE(F->BtAnnuler->autoDefault());
        F->GEdPixParM->TypeText(QStringLiteral("40"));
        F->PCsaisie->setCurrentIndex(3);
        Cliquer(10, 20);
        // On page 3 a click at the joint's first point (10,20) selects it; Escape then drops the
        // selection without asking.
        ASSERT_EQ(F->Modele().PointSel1, 1);
        echap(F.get());
        EXPECT_EQ(F->Modele().PointSel1, 0);
        EXPECT_TRUE(Dlg.Questions.isEmpty());
        F->PCsaisie->setCurrentIndex(2);
        // Starts a measurement, which Escape cancels back to 0, again with no question.
        F->BtPrendreCote->click();
        echap(F.get());
        EXPECT_EQ(F->Modele().PriseCote, 0);
        EXPECT_TRUE(Dlg.Questions.isEmpty());
        // nothing under way: Esc asks, "Non" stays
        echap(F.get());
        EXPECT_TRUE(F->isVisible());
        // Annuler asks the same question; the second no keeps the window.
        F->BtAnnuler->click();
        EXPECT_TRUE(F->isVisible());
        // from a field too
        F->PCsaisie->setCurrentIndex(0);
        // Escape sent to a field still reaches the window's handling; the third answer, yes,
        // closes it.
        echap(F->GEdPixParM);
        EXPECT_FALSE(F->isVisible());
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Dlg.Questions, (QStringList{"Abandon?", "Abandon?", "Abandon?"}));
    EXPECT_EQ(jts, QStringLiteral("inchangé"));
    EXPECT_EQ(DA.DAToStr(), avant);
}

// Enter in a field presses no button: neither "Annuler" nor the first one,
// "Charger fichier image", whose new picture would drop the joints traced.
TEST_F(Decalquer, EnterInAFieldPressesNoButton)
{
    DA.Data.DataCalq.PathImage = Image;
    DA.Data.DataCalq.jointspix = QStringLiteral("10 20 10 10 ");
    Dlg.ReponsesFichier = {Image};
    QString jts;
    Executer(jts, [&] {
        // Page 0 holds the scale field and page 5 the reference level field.
        for (int page : {0, 5}) {
            F->PCsaisie->setCurrentIndex(page);
            TGenEdit *champ = page == 0 ? F->GEdPixParM : F->GEdNivRef;
            // Both the main Return key and the keypad Enter.
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
                QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
                QApplication::sendEvent(champ, &e);
                EXPECT_TRUE(F->isVisible()) << page;
            }
        }
        // No file was asked for, so the picture button was not pressed, and the one joint traced
        // remains.
        EXPECT_TRUE(Dlg.CheminsProposes.isEmpty());
        EXPECT_EQ(F->Modele().jtspix.size(), 1);
        EXPECT_TRUE(Dlg.Questions.isEmpty());
    });
}

// The window larger than its screen, by its own size or by a size the
// settings restored (once spread over two screens), fits the screen when it
// opens.
TEST_F(Decalquer, TheWindowFitsItsScreenWhenItOpens)
{
    DA.Data.DataCalq.PathImage = Image;
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize grande(ecran.width() + 100, ecran.height() + 100);
    // Only x and y are filled; the two markers left take width and height in each pass.
    const QString bornes = QStringLiteral("%1 %2 %3 %4").arg(ecran.x()).arg(ecran.y());
    for (const bool reglages : {true, false}) {
        // A new window each pass, so bounds restored in the first pass do not carry into the
        // second.
        F = std::make_unique<TFDecalqarc>();
        // Either way the window is 100 pixels wider and taller than the screen's available area.
        if (reglages)
            RestaurerBornesFiche(bornes.arg(grande.width()).arg(grande.height()), F.get());
        else
            F->resize(grande);
        QString jts;
        QRect cadre;
        Executer(jts, [&] {
            QApplication::processEvents();
            cadre = F->frameGeometry();
        });
        EXPECT_TRUE(ecran.contains(cadre)) << reglages << ": " << cadre.x() << ' ' << cadre.y() << ' '
                                           << cadre.width() << ' ' << cadre.height();
    }
}

TEST_F(Decalquer, TerminerNeedsAValidScaleAndKeepsAnUntouchedLevel)
{
    TDataCalq &c = DA.Data.DataCalq;
    c.PathImage = Image;
    c.jointspix = QStringLiteral("50 100 50 50 ");
    c.NbPixParM = 0;  // as an old document may hold: shown as 1
    c.NiveauPtRef = 10.125;
    QString jts;
    const bool ok = Executer(jts, [&] {
        EXPECT_EQ(F->GEdPixParM->Text(), QStringLiteral("1"));
        // 10.125 is shown with two decimals; the untouched field must still leave 10.125 in the
        // data.
        EXPECT_EQ(F->GEdNivRef->Text(), QStringLiteral("10.13"));
        // Zero, negative, empty and a lone sign: each is refused with a message, the window stays
        // and the scale stays 1.
        for (const char *faux : {"0", "-2", "", "+"}) {
            F->GEdPixParM->TypeText(QString::fromUtf8(faux));
            F->BbTerminer->click();
            EXPECT_TRUE(F->isVisible()) << faux;
            EXPECT_EQ(F->Modele().Calq->NbPixParM, 1) << faux;
        }
        EXPECT_EQ(Dlg.Messages.size(), 4);
        F->GEdPixParM->TypeText(QStringLiteral("50"));
        F->BbTerminer->click();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(c.NbPixParM, 50);
    EXPECT_EQ(c.NiveauPtRef, 10.125);
    // At 50 px/m, x is 50/50 = 1.00; the intrados 100 pixels down is 10.125 - 2 = 8.125 and the
    // extrados 50 pixels down 9.125, printed 8.13 and 9.13.
    EXPECT_EQ(jts, QStringLiteral("      1.00       8.13       1.00       9.13\r\n"));
}

TEST_F(Decalquer, NoPictureChosenEndsTheRunWithNothingChanged)
{
    // a first tracing whose file dialog is cancelled
    QString jts = QStringLiteral("inchangé");
    const QString avant = DA.DAToStr();
    // No file answer is queued, so the file dialog gives nothing and the run ends at once.
    EXPECT_FALSE(F->executer(DA, jts));
    EXPECT_FALSE(F->isVisible());

    // a picture moved away, not found beside the document either
    DA.Data.DataCalq.PathImage = QStringLiteral("C:\\Relevés\\absente.tif");
    const QString avant2 = DA.DAToStr();
    EXPECT_FALSE(F->executer(DA, jts));
    EXPECT_EQ(Dlg.Messages,
              QStringList{"l'image à décalquer absente.tif est introuvable ; veuillez la resélectionner"});
    EXPECT_EQ(DA.DAToStr(), avant2);
    EXPECT_EQ(jts, QStringLiteral("inchangé"));
    // Both runs left the data unchanged; the snapshots differ only by the PathImage the test set
    // between them.
    EXPECT_NE(avant, avant2);
}

TEST_F(Decalquer, APictureThatCannotBeDecodedIsReported)
{
    const QString faux = Dir.filePath(QStringLiteral("faux.tif"));
    QFile f(faux);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    Dlg.ReponsesFichier = {faux};
    // The one confirmation, yes, lets the close below leave.
    Dlg.ReponsesConfirmer = {true};
    QString jts;
    EXPECT_FALSE(Executer(jts, [&] {
        EXPECT_TRUE(F->Image().isNull());
        F->close();
    }));
    ASSERT_EQ(Dlg.Messages.size(), 1);
    // Only the prefix is fixed; the rest is the reader's own error text.
    EXPECT_TRUE(Dlg.Messages[0].startsWith(QStringLiteral("impossible de lire l'image faux.tif : ")))
        << Dlg.Messages[0].toStdString();
}

TEST_F(Decalquer, WheelZoomsByStepsOfOneHundredAndTwenty)
{
    Dlg.ReponsesFichier = {Image};
    QString jts;
    Executer(jts, [&] {
        const double c0 = F->Vue().coefzoom;
        Molette(120);
        // One 120 notch is one zoom step of 1.05.
        EXPECT_DOUBLE_EQ(F->Vue().coefzoom, c0 * 1.05);
        for (int i = 0; i < 3; ++i)
            Molette(40);
        EXPECT_DOUBLE_EQ(F->Vue().coefzoom, c0 * 1.05 * 1.05);
        Molette(-240);
        // Two steps back out; near rather than equal, since multiplying then dividing by 1.05 may
        // not give back the exact double.
        EXPECT_NEAR(F->Vue().coefzoom, c0, 1e-12);
    });
}

} // namespace
