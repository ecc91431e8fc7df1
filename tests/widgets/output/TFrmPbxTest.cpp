#include "output/TFrmPbx.h"

#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "output/CouleurQt.h"
#include "output/DessinerCas.h"
#include "output/TraceDonnees.h"
#include "shared/DialoguesScript.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TJoint Joint(double x, double yi, double ye)
{
    TJoint j;
    j.intrados = { x, yi };
    j.extrados = { x, ye };
    j.JTcoo = { x, (yi + ye) / 2 };
    return j;
}

// A flat arch of five joints 2 m apart, 1 m deep, under a level at 3 m.
void Remplir(TDonneesAppli &da)
{
    TData &d = da.Data;
    d.NivSolFini = 3;
    for (int i = 0; i < 5; ++i)
        d.Joints.push_back(Joint(2.0 * i, 0, 1));
    d.HiJointsCal = 4;
    d.HiClaveauxCal = 3;
    d.IndexJtCle0 = 2;
}

struct Dessin
{
    TFrmPbx frame;

    explicit Dessin(const TDonneesAppli &da)
    {
        double xmin, ymin, xmax, ymax;
        QString script;
        TraceDonnees(da, xmin, ymin, xmax, ymax, script, -1, 0, CouleursTraceDefaut);
        frame.Init(xmin, ymin, xmax, ymax);
        frame.Trace(script, CouleurVersQColor(CouleursTraceDefaut[ClrFond]));
    }

    QImage Image() { return frame.PBx->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QColor Pixel(double x, double y) { return Image().pixelColor(frame.Vue().VersPixels(x, y)); }
};

void Souris(QWidget *w, QEvent::Type t, QPoint p)
{
    QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
        t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Molette(QWidget *w, QPoint p, int delta)
{
    QWheelEvent e(QPointF(p), w->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(TFrmPbx, RendersTheBackgroundAndTheVoussoirs)
{
    TDonneesAppli da;
    Remplir(da);
    Dessin d(da);
    const QImage im = d.Image();
    ASSERT_EQ(im.size(), QSize(575, 376));
    EXPECT_EQ(im.pixelColor(3, 3), QColor(Qt::white));
    // a joint, the intrados and the extrados in the voussoir colour
    EXPECT_EQ(d.Pixel(4, 0.5), QColor(Qt::black));
    EXPECT_EQ(d.Pixel(3, 0), QColor(Qt::black));
    EXPECT_EQ(d.Pixel(5, 1), QColor(Qt::black));
    // between them, the background
    EXPECT_EQ(d.Pixel(3, 0.5), QColor(Qt::white));
    // the finished level in its colour
    EXPECT_EQ(d.Pixel(5, 3), CouleurVersQColor(CouleursTraceDefaut[ClrNiveauFini]));
}

TEST(TFrmPbx, EmptyCaseShowsOnlyTheBackground)
{
    TDonneesAppli da;
    Dessin d(da);
    const QImage im = d.Image();
    EXPECT_EQ(d.frame.Vue().ech, 1.0);
    for (int y = 0; y < im.height(); y += 7)
        for (int x = 0; x < im.width(); x += 7)
            ASSERT_EQ(im.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST(TFrmPbx, DragPansAndWheelZoomsAboutTheCursor)
{
    TDonneesAppli da;
    Remplir(da);
    Dessin d(da);
    QWidget *pbx = d.frame.PBx;
    const QPoint joint = d.frame.Vue().VersPixels(4, 1);

    Souris(pbx, QEvent::MouseButtonPress, QPoint(100, 100));
    Souris(pbx, QEvent::MouseButtonRelease, QPoint(130, 80));
    EXPECT_EQ(d.frame.Vue().VersPixels(4, 1), joint + QPoint(30, -20));
    EXPECT_EQ(d.Image().pixelColor(joint + QPoint(30, -20)), QColor(Qt::black));

    const QPoint sous = joint + QPoint(30, -20);
    const double e0 = d.frame.Vue().ech;
    Molette(pbx, sous, 120);
    EXPECT_DOUBLE_EQ(d.frame.Vue().ech, e0 * 1.1);
    EXPECT_LE((d.frame.Vue().VersPixels(4, 1) - sous).manhattanLength(), 1);
    Molette(pbx, sous, -1200); // would make the scale zero: ignored
    EXPECT_DOUBLE_EQ(d.frame.Vue().ech, e0 * 1.1);
}

TEST(TFrmPbx, CopyPutsWhatIsShownOnTheClipboard)
{
    TDonneesAppli da;
    Remplir(da);
    Dessin d(da);
    Molette(d.frame.PBx, QPoint(200, 150), 240);
    d.frame.BtTracePP->click();
    const QImage copie = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copie, d.Image());
}

TEST(TFrmPbx, RehostedFrameFillsItsHostAndRefitsWhenItIsResized)
{
    QWidget forme;
    QWidget hote(&forme);
    hote.resize(400, 300);
    forme.show();
    TDonneesAppli da;
    Remplir(da);
    Dessin d(da);
    d.frame.SetParents(&forme, &hote);
    QWidget *f = nullptr;
    QWidget *p = nullptr;
    d.frame.GetParents(f, p);
    EXPECT_EQ(f, &forme);
    EXPECT_EQ(p, &hote);
    EXPECT_EQ(d.frame.size(), QSize(400, 300));
    EXPECT_EQ(d.frame.PBx->size(), QSize(400, 277));
    Molette(d.frame.PBx, QPoint(10, 10), 120);
    hote.resize(500, 323);
    EXPECT_EQ(d.frame.PBx->size(), QSize(500, 300));
    // 8 by 4 m (with the room for the load arrows) in 500 by 323 pixels
    EXPECT_DOUBLE_EQ(d.frame.Vue().ech, 0.9 * 500 / 8.0);
    EXPECT_EQ(d.frame.Vue().VersPixels(4, 1.65), QPoint(250, 150));
    d.frame.setParent(nullptr);
}

// The semicircular bridge of the examples, calculated, drawn as the case frame
// draws it: its voussoirs over the background and its retained line.
TEST(TFrmPbx, ExampleCaseDrawnWithItsRetainedLine)
{
    TDialoguesScriptPortee dlg;
    TFichPb pb;
    bool ok = false, modif = false;
    pb.Lire(QStringLiteral(ORVANE_EXAMPLES "/PontPleinCintre.OVR"), ok, modif);
    ASSERT_TRUE(ok);
    ASSERT_EQ(pb.Calculs.size(), 1);
    TDonneesAppli &da = *pb.Calculs[0]->DAP;
    CalculerCas(da, mfRetenu);
    ASSERT_GT(da.Data.NbFuniOk, 0);

    TFrmPbx frame;
    DessinerCas(frame, da, true, 0);
    const QImage im = frame.PBx->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(im.pixelColor(2, 2), QColor(Qt::white));
    // the intrados between the first two joints, in the voussoir colour (the
    // line is 2 pixels wide: within a pixel of its middle)
    const TJoint &j0 = da.Data.Joints[0], &j1 = da.Data.Joints[1];
    const QPoint p = frame.Vue().VersPixels(
        (j0.intrados.x + j1.intrados.x) / 2, (j0.intrados.y + j1.intrados.y) / 2);
    bool noir = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            noir = noir || im.pixelColor(p + QPoint(dx, dy)) == QColor(Qt::black);
    EXPECT_TRUE(noir);
    // one thrust line, in its colour
    int rouges = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            rouges += im.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(rouges, 100);
    qDeleteAll(pb.Calculs);
}

// Axes from the origin's pixel to the right and top edges; an arrow whose head
// is 10 pixels long and wide whatever the scale.
TEST(TFrmPbx, AxesAndArrowsInPixels)
{
    TFrmPbx frame;
    frame.Init(-10, -10, 10, 10);
    frame.Trace(
        QStringLiteral("REPERE\t255\r\nCOULEUR\t65280\r\nFLECHE\t-8\t-5\t-2\t-5\r\n"), Qt::white);
    const QImage im = frame.PBx->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint o = frame.Vue().VersPixels(0, 0);
    auto proche = [&im](QPoint p, QColor c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (im.pixelColor(p + QPoint(dx, dy)) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(proche(QPoint(im.width() - 20, o.y()), Qt::red));
    EXPECT_TRUE(proche(QPoint(o.x(), 20), Qt::red));
    EXPECT_TRUE(proche(QPoint(o.x() + 40, o.y() - 40), Qt::white));
    const QPoint bout = frame.Vue().VersPixels(-2, -5);
    EXPECT_TRUE(proche(frame.Vue().VersPixels(-5, -5), Qt::green));
    EXPECT_TRUE(proche(bout + QPoint(-10, -5), Qt::green));
    EXPECT_TRUE(proche(bout + QPoint(-10, 5), Qt::green));
    EXPECT_TRUE(proche(bout + QPoint(-10, 0), Qt::green));
    EXPECT_FALSE(proche(bout + QPoint(-10, 9), Qt::green));
}

// A text's background box covers what was drawn before it; a line drawn again
// after it, in the same pen, shows over the box.
TEST(TFrmPbx, LineDrawnAgainAfterATextShowsOverItsBox)
{
    TFrmPbx frame;
    frame.Init(0, 0, 100, 100);
    frame.Trace(QStringLiteral("COULEUR\t255\r\nLIGNE\r\n10\t50\r\n90\t50\r\n"
                               "TEXTE\tArial\t-40\t\t40\t60\t      .\r\n"
                               "LIGNE\r\n10\t50\r\n90\t50\r\n"),
        Qt::white);
    const QImage im = frame.PBx->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(im.pixelColor(frame.Vue().VersPixels(45, 50)), QColor(Qt::red));
    EXPECT_EQ(im.pixelColor(frame.Vue().VersPixels(20, 50)), QColor(Qt::red));
}
