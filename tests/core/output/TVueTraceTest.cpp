/*
 * Tests TVueTrace, which maps drawing coordinates to pixels with y pointing up. Init takes the
 * drawing box and Ajuster fits the scale ech and the centres to a frame. VersPixels then converts
 * points, and a drag (SourisEnfoncee then SourisRelachee) or a wheel turn (Molette) moves or
 * rescales the view afterwards, keeping what the checks require.
 */
#include "output/TVueTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace {

// A frame of 575 by 399 pixels whose paint box is the frame less a 23-pixel bar.
TVueTrace VueAjustee(double xmin, double ymin, double xmax, double ymax)
{
    TVueTrace v;
    v.Init(xmin, ymin, xmax, ymax);
    // The scale follows the 575 × 399 frame, while the pixel centre is the middle of the 575 × 376
    // paint box: (287, 188).
    v.Ajuster(575, 399, 575, 376);
    return v;
}

} // namespace

TEST(TVueTrace, FitScalesToTheFrameAndCentresTheBox)
{
    const TVueTrace v = VueAjustee(-10, 0, 10, 10);
    EXPECT_DOUBLE_EQ(v.ech, 25.875); // 0.9 x min(575 / 20, 399 / 10)
    EXPECT_EQ(v.CtrPBxX, 287);
    EXPECT_EQ(v.CtrPBxY, 188);
    EXPECT_EQ(v.VersPixels(0, 5), QPoint(287, 188));
    // y grows upwards
    EXPECT_EQ(v.VersPixels(10, 10), QPoint(287 + 259, 188 - 129)); // 258.75 and 129.375
}

TEST(TVueTrace, BoxesThatCannotBeFittedGiveScaleOne)
{
    // A box without width or height, or an inverted one, falls back to scale 1 with a finite
    // centre. The last case uses the bounds of a drawing with nothing in it.
    const double maxd = std::numeric_limits<double>::max();
    struct Cas
    {
        double xmin, ymin, xmax, ymax;
    } cas[] = {
        { 2, 3, 2, 3 }, // a point
        { 0, 0, 0, 5 }, // zero width
        { 0, 1, 5, 1 }, // zero height
        { 5, 5, 0, 0 }, // inverted
        { maxd, maxd, -maxd, 0 } // a case without joints
    };
    for (const Cas &c : cas) {
        const TVueTrace v = VueAjustee(c.xmin, c.ymin, c.xmax, c.ymax);
        EXPECT_EQ(v.ech, 1.0);
        EXPECT_TRUE(std::isfinite(v.CtrDessX) && std::isfinite(v.CtrDessY));
    }
    // The drawing point of a one-point box lands on the paint box's centre.
    EXPECT_EQ(VueAjustee(2, 3, 2, 3).VersPixels(2, 3), QPoint(287, 188));
}

TEST(TVueTrace, PixelsRoundHalfToEvenAndStayInRange)
{
    TVueTrace v;
    v.Init(0, 0, 0, 0);
    v.Ajuster(100, 100, 100, 100); // ech 1, centre (50, 50) on (0, 0)
    // 50.5 rounds to 50, 51.5 to 52 and 47.5 to 48, half to even on both axes.
    EXPECT_EQ(v.VersPixels(0.5, -0.5), QPoint(50, 50));
    EXPECT_EQ(v.VersPixels(1.5, -1.5), QPoint(52, 52));
    EXPECT_EQ(v.VersPixels(-2.5, 2.5), QPoint(48, 48));
    // A point far off gives large positive pixels rather than an overflowed int.
    const QPoint loin = v.VersPixels(1e300, -1e300);
    EXPECT_GT(loin.x(), 100000);
    EXPECT_GT(loin.y(), 100000);
}

TEST(TVueTrace, DragMovesTheDrawingByTheDistanceDragged)
{
    TVueTrace v = VueAjustee(-10, 0, 10, 10);
    const QPoint avant = v.VersPixels(3, 4);
    v.SourisEnfoncee(QPoint(100, 100));
    v.SourisRelachee(QPoint(130, 120));
    // Only the release position less the press position counts, here (30, 20).
    EXPECT_EQ(v.VersPixels(3, 4), avant + QPoint(30, 20));
}

TEST(TVueTrace, WheelZoomsAboutTheCursor)
{
    TVueTrace v;
    v.Init(0, 0, 45, 45);
    // The scale is 0.9 × 100 / 45 = 2, so (30, 25) lands at 50 + 7.5 × 2 = 65 and 50 − 2.5 × 2 =
    // 45.
    v.Ajuster(100, 100, 100, 100); // ech 2, (22.5, 22.5) at (50, 50)
    const QPoint curseur = v.VersPixels(30, 25);
    ASSERT_EQ(curseur, QPoint(65, 45));
    // One notch of 120 multiplies ech by 1.1, and −120 by 0.9, while the drawing point under the
    // cursor stays put; 10 units at 2.2 are 22 pixels.
    ASSERT_TRUE(v.Molette(120, curseur));
    EXPECT_DOUBLE_EQ(v.ech, 2 * 1.1);
    EXPECT_EQ(v.VersPixels(30, 25), curseur);
    EXPECT_EQ(v.VersPixels(40, 25), curseur + QPoint(22, 0));
    ASSERT_TRUE(v.Molette(-120, curseur));
    ASSERT_TRUE(v.Molette(-120, curseur));
    EXPECT_DOUBLE_EQ(v.ech, 2 * 1.1 * 0.9 * 0.9);
    EXPECT_EQ(v.VersPixels(30, 25), curseur);
}

TEST(TVueTrace, WheelNeverMakesTheScaleZeroNegativeOrInfinite)
{
    TVueTrace v = VueAjustee(-10, 0, 10, 10);
    const double e0 = v.ech;
    // These large backward turns are refused: Molette returns false and ech stays unchanged.
    EXPECT_FALSE(v.Molette(-1200, QPoint(10, 10)));
    EXPECT_FALSE(v.Molette(-5000, QPoint(10, 10)));
    EXPECT_EQ(v.ech, e0);
    // Very many huge turns, first forward and then backward, must still leave ech and the centre
    // finite and ech positive.
    for (int i = 0; i < 20000; ++i)
        v.Molette(120 * 100, QPoint(10, 10));
    EXPECT_TRUE(std::isfinite(v.ech) && v.ech > 0);
    EXPECT_TRUE(std::isfinite(v.CtrDessX) && std::isfinite(v.CtrDessY));
    for (int i = 0; i < 40000; ++i)
        v.Molette(-1190, QPoint(500, 10));
    EXPECT_TRUE(std::isfinite(v.ech) && v.ech > 0);
    EXPECT_TRUE(std::isfinite(v.CtrDessX) && std::isfinite(v.CtrDessY));
}
