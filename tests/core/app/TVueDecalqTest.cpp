#include "app/TVueDecalq.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TVueDecalq VueAjustee(int w, int h, QSize fenetre)
{
    TVueDecalq v;
    v.WImg = w;
    v.HImg = h;
    v.Fenetre = fenetre;
    v.Ajuster();
    return v;
}

TEST(VueDecalq, FitShowsTheWholePicture)
{
    TVueDecalq v = VueAjustee(2000, 1000, QSize(500, 400));
    EXPECT_DOUBLE_EQ(v.coefzoom, 0.25);
    EXPECT_EQ(v.Panneau, QRect(0, 0, 500, 250));
    EXPECT_EQ(v.TexteEtat(), QStringLiteral("L=0 T=0 W=500 H=250"));

    // a picture not yet loaded or a viewport not yet shown divide by nothing
    for (TVueDecalq w : {VueAjustee(0, 0, QSize(500, 400)), VueAjustee(100, 100, QSize(0, 0))}) {
        EXPECT_DOUBLE_EQ(w.coefzoom, 1.0);
        EXPECT_EQ(w.Panneau.topLeft(), QPoint(0, 0));
    }
}

TEST(VueDecalq, ZoomKeepsThePointUnderTheMouse)
{
    // the picture is lower than the viewport: the point below it stays too
    TVueDecalq v = VueAjustee(2000, 1000, QSize(500, 400));
    const QPoint souris(200, 300);  // in the viewport, which does not move
    const QPoint pixel = v.PixelImage(souris - v.Panneau.topLeft());
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(v.Zoomer(TVueDecalq::PasZoom, souris - v.Panneau.topLeft()));
    // within the rounding of ten steps, the pixel is still under the mouse
    const QPoint ecart = v.PointAffiche(pixel) + v.Panneau.topLeft() - souris;
    EXPECT_LE(ecart.manhattanLength(), 4) << ecart.x() << ',' << ecart.y();
    EXPECT_EQ(v.Panneau.width(), qRound(2000 * v.coefzoom));
    EXPECT_EQ(v.TexteEtat(), QStringLiteral("L=%1 T=%2 W=%3 H=%4")
                                 .arg(v.Panneau.left()).arg(v.Panneau.top())
                                 .arg(v.Panneau.width()).arg(v.Panneau.height()));

    const TVueDecalq::TDefil h = v.DefilH();
    EXPECT_EQ(h.Max, v.Panneau.width() - 500);
    EXPECT_EQ(h.PasGrand, h.Max / 10);
    EXPECT_EQ(h.PasPetit, h.PasGrand / 10);
    EXPECT_EQ(h.Position, -v.Panneau.left());

    v.Defiler(h.Max, 0);
    EXPECT_EQ(v.Panneau.left(), -h.Max);
    EXPECT_EQ(v.Panneau.right(), 499);

    // pushed beyond its size, the panel stays within the bars' reach
    TVueDecalq w = VueAjustee(100, 100, QSize(1000, 100));
    for (int i = 0; i < 5; ++i)
        w.Zoomer(TVueDecalq::PasZoom, QPoint(900, 50));
    ASSERT_LT(w.Panneau.right(), 0);
    EXPECT_EQ(w.DefilH().Max, -w.Panneau.left());
    w.Defiler(0, 0);
    EXPECT_EQ(w.Panneau.topLeft(), QPoint(0, 0));

    // a new fit shows the whole picture again from its corner
    v.Ajuster();
    EXPECT_EQ(v.Panneau, QRect(0, 0, 500, 250));
}

TEST(VueDecalq, TwoNotchesUpThenTwoDownRestoreTheZoom)
{
    TVueDecalq v = VueAjustee(2000, 1000, QSize(500, 400));
    const double c0 = v.coefzoom;
    for (int delta : {120, 120, -120, -120}) {
        const int pas = v.Molette(delta);
        ASSERT_EQ(std::abs(pas), 1);
        v.Zoomer(pas > 0 ? TVueDecalq::PasZoom : 1.0 / TVueDecalq::PasZoom, QPoint(50, 50) - v.Panneau.topLeft());
    }
    EXPECT_DOUBLE_EQ(v.coefzoom, c0);
    EXPECT_EQ(v.Panneau.size(), QSize(500, 250));
    // back where it was, within the rounding of the steps
    EXPECT_LE(v.Panneau.topLeft().manhattanLength(), 2);
}

TEST(VueDecalq, TouchpadDeltasAddUpToOneStep)
{
    TVueDecalq v;
    int pas = 0;
    for (int i = 0; i < 11; ++i)
        pas += v.Molette(10);
    EXPECT_EQ(pas, 0);
    EXPECT_EQ(v.Molette(10), 1);
    EXPECT_EQ(v.Molette(360), 3);
    // a turn of direction does not first pay back what was summed the other way
    EXPECT_EQ(v.Molette(60), 0);
    EXPECT_EQ(v.Molette(-120), -1);
    EXPECT_EQ(v.Molette(0), 0);
}

TEST(VueDecalq, ZoomStaysWithinBounds)
{
    TVueDecalq v = VueAjustee(10000, 8000, QSize(1000, 800));
    int refus = 0;
    for (int i = 0; i < 400 && refus == 0; ++i)
        refus += v.Zoomer(TVueDecalq::PasZoom, QPoint(10, 10)) ? 0 : 1;
    EXPECT_EQ(refus, 1);
    EXPECT_LE(v.Panneau.width(), 10000000);
    const double c = v.coefzoom;
    EXPECT_FALSE(v.Zoomer(TVueDecalq::PasZoom, QPoint(10, 10)));
    EXPECT_EQ(v.coefzoom, c);

    // zooming out never leaves the picture off the viewport
    for (int i = 0; i < 400; ++i)
        v.Zoomer(1.0 / TVueDecalq::PasZoom, QPoint(900, 700));
    EXPECT_GE(v.coefzoom, 1.0e-4);
    EXPECT_EQ(v.Panneau.topLeft(), QPoint(0, 0));
}

} // namespace
