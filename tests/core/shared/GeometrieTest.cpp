#include "shared/Erreur.h"
#include "shared/TLigneBrisee2D.h"
#include "shared/UtilsGeom.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

TEST(Geometrie, RepereSegmentDonneLongueurEtRepereDirect)
{
    double lg = -1;
    TV2x2R m;
    RepereSegmentLg({0, 0}, {0, 2}, lg, m);
    EXPECT_EQ(lg, 2);
    EXPECT_EQ(m[1], (TV2R{0, 1}));
    EXPECT_EQ(m[2], (TV2R{-1, 0}));

    // Coinciding points: nothing divided, frame of zeros.
    RepereSegmentLg({3, 4}, {3, 4}, lg, m);
    EXPECT_EQ(lg, 0);
    EXPECT_EQ(m[1], (TV2R{0, 0}));
    EXPECT_EQ(m[2].x, 0);
    EXPECT_EQ(m[2].y, 0);
}

TEST(Geometrie, ChangementsDeRepereSontInverses)
{
    TV2x2R m;
    RepereSegment({1, 1}, {4, 5}, m); // axis (0.6, 0.8)
    const TV2R v{2, -3};
    const TV2R l = GlobalVersRepere(m, v);
    EXPECT_DOUBLE_EQ(l[1], 0.6 * 2 + 0.8 * -3);
    EXPECT_DOUBLE_EQ(l[2], -0.8 * 2 + 0.6 * -3);
    const TV2R g = RepereVersGlobal(m, l);
    EXPECT_DOUBLE_EQ(g.x, 2);
    EXPECT_DOUBLE_EQ(g.y, -3);
    const TV2R p = PointRepereVersGlobal(m, {1, 1}, PointGlobalVersRepere(m, {1, 1}, {7, 9}));
    EXPECT_DOUBLE_EQ(p.x, 7);
    EXPECT_DOUBLE_EQ(p.y, 9);
    // [[0,-1],[1,0]] x frame turns the rows as the joint frame needs.
    const TV2x2R c{{0, -1}, {1, 0}};
    const TV2x2R r = ProduitMat22(c, m);
    EXPECT_EQ(r[1], (TV2R{-m[2][1], -m[2][2]}));
    EXPECT_EQ(r[2], m[1]);
}

TEST(Geometrie, NormaliserRefuseUnVecteurNul)
{
    TV2R u{3, 4};
    double n = 0;
    EXPECT_TRUE(NormaliserXY(u, n));
    EXPECT_EQ(n, 5);
    EXPECT_DOUBLE_EQ(u.x, 0.6);
    TV2R z{1e-31, 0};
    EXPECT_FALSE(NormaliserXY(z, n));
    EXPECT_EQ(z.x, 1e-31);
}

TEST(Geometrie, IndiceHorsLimitesLeveUneErreur)
{
    TV2R u;
    EXPECT_THROW(u[0], EErreur);
    EXPECT_THROW(u[3], EErreur);
    TV2I i;
    EXPECT_THROW(i[-1], EErreur);
}

TEST(Geometrie, DroitesEtInterpolation)
{
    TV2R p{9, 9};
    EXPECT_FALSE(IntersectionDroites(EquationDroite({0, 0}, {1, 1}), EquationDroite({0, 1}, {2, 3}), p));
    EXPECT_EQ(p, (TV2R{9, 9}));
    ASSERT_TRUE(IntersectionDroites(EquationDroite({0, 0}, {2, 2}), EquationDroite({0, 2}, {2, 0}), p));
    EXPECT_DOUBLE_EQ(p.x, 1);
    EXPECT_DOUBLE_EQ(p.y, 1);

    EXPECT_EQ(InterpolerY(1, 2, 2, 4, 6), 5);     // xa = xb: the mean
    EXPECT_EQ(InterpolerY(1, 0, 4, 0, 8), 2);
}

TEST(Geometrie, AireEtCentreDuQuadrilatere)
{
    double a = 0;
    TV2R c;
    AireCentreQuadrilatere(a, {0, 1}, {0, 0}, {1, 0}, {1, 1}, c);
    EXPECT_EQ(a, 1);
    EXPECT_DOUBLE_EQ(c.x, 0.5);
    EXPECT_DOUBLE_EQ(c.y, 0.5);
    // A trapezium: area 3, centroid x weighted towards the wide side.
    AireCentreQuadrilatere(a, {0, 0}, {2, 0}, {2, 2}, {0, 1}, c);
    EXPECT_DOUBLE_EQ(a, 3);
    EXPECT_DOUBLE_EQ(c.x, (2 * 1.0 + 1 * (4.0 / 3)) / 3);
}

TEST(Geometrie, CoupeVerticaleDUnePolyligne)
{
    const TLigneBrisee2D l({{0, 0}, {2, 2}, {4, 0}});
    struct { double x; ArrayOfDouble attendu; } cas[] = {
        {2, {2}}, {4, {0}}, {5, {}}, {1, {1}}, {0, {0}}, {-1, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(l.intersectionV(c.x), c.attendu) << c.x;
    EXPECT_TRUE(TLigneBrisee2D({{4, 0}, {0, 1}}).intersectionV(2).empty());
    EXPECT_TRUE(TLigneBrisee2D({{4, 0}}).intersectionV(4).empty());
}

TEST(Geometrie, SegmentDeLongueurNulle)
{
    const TSeg2D s({1, 2}, {1, 2});
    EXPECT_EQ(s.Flg_seg, 0);
    EXPECT_EQ(s.p1, (Txy{0, 0}));
    EXPECT_EQ(s.p2, (Txy{0, 0}));
    EXPECT_EQ(s.s_a, 0);
    EXPECT_EQ(s.s_b, 0);
    EXPECT_FALSE(s.SegmentValide());

    const TSeg2D t({0, 0}, {4, 0});
    EXPECT_EQ(t.s_a, 0);
    EXPECT_EQ(t.s_b, -1);
    EXPECT_EQ(t.distance({2, 3}), 3);
    Txy prj;
    double d = 0;
    int pc = 0;
    EXPECT_TRUE(t.ProjPoint(prj, d, pc, {1, 3}));
    EXPECT_EQ(prj, (Txy{1, 0}));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(pc, 25);
    EXPECT_FALSE(t.ProjPoint(prj, d, pc, {5, 1}));
}

TEST(Geometrie, DecalerPolyligne)
{
    aryTV2R pts{{0, 0}, {2, 0}, {2, 2}};
    // Reference on the first segment's line: nothing moves.
    ASSERT_TRUE(DecalerPolyligne(pts, {5, 0}, 1));
    EXPECT_EQ(pts, (aryTV2R{{0, 0}, {2, 0}, {2, 2}}));
    // Reference above the first segment: the corner moves inside.
    ASSERT_TRUE(DecalerPolyligne(pts, {1, 1}, 0.5));
    EXPECT_EQ(pts, (aryTV2R{{0, 0.5}, {1.5, 0.5}, {1.5, 2}}));
    // Reference below: outside.
    ArrayTXY t{{0, 0}, {2, 0}, {2, 2}};
    ASSERT_TRUE(DecalerPolyligne(t, Txy{1, -1}, 0.5));
    EXPECT_EQ(t, (ArrayTXY{{0, -0.5}, {2.5, -0.5}, {2.5, 2}}));
    aryTV2R un{{1, 1}};
    EXPECT_FALSE(DecalerPolyligne(un, {0, 0}, 1));
}

// A bend however slight, whatever the segments' lengths, moves the corner to
// where the offset lines meet, d tan(bend / 2) along the first line, not to
// the joint's own offset point d sin(bend) along; only directions closer than
// a sine of 1e-7 are one line.
TEST(Geometrie, DecalerPolyligneMeetsTheOffsetLinesAtAnySlightBend)
{
    const struct
    {
        double virage; // rad, positive towards the reference
        double lg1;
        double lg2;
    } cas[] = {
        {1e-4, 1, 1}, {1e-5, 1, 1}, {-1e-5, 1, 1}, {1e-5, 1e-3, 50}, {1e-5, 50, 1e-3},
        {-1e-4, 20, 0.01}, {2e-7, 1, 1},
    };
    const double d = 2;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.virage);
        aryTV2R pts{{-c.lg1, 0}, {0, 0}, {c.lg2 * std::cos(c.virage), c.lg2 * std::sin(c.virage)}};
        ASSERT_TRUE(DecalerPolyligne(pts, {-c.lg1 / 2, 5}, d));
        // A tenth of the gap between the two points, far above the rounding.
        const double tolerance = 0.05 * d * std::fabs(c.virage);
        EXPECT_NEAR(pts[1].x, -d * std::tan(c.virage / 2), tolerance);
        EXPECT_NEAR(pts[1].y, d, tolerance);
    }
    // Below the bound the offset lines are one: the joint's own point.
    aryTV2R pts{{-1, 0}, {0, 0}, {std::cos(1e-8), std::sin(1e-8)}};
    ASSERT_TRUE(DecalerPolyligne(pts, {-0.5, 5}, d));
    EXPECT_NEAR(pts[1].x, -d * std::sin(1e-8), 1e-12);
}
