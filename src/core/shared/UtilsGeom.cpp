#include "shared/UtilsGeom.h"

#include <cmath>
#include <cstddef>

namespace orvane {

void RepereSegmentLg(const TV2R &A, const TV2R &B, double &lg, TV2x2R &mcb)
{
    TV2R u = SoustraireXY(B, A);
    lg = NormeXY(u);
    if (!(lg < 1e-30)) {
        u.x /= lg;
        u.y /= lg;
    }
    mcb.r1 = u;
    mcb.r2 = {-u.y, u.x};
}

void RepereSegment(const TV2R &A, const TV2R &B, TV2x2R &mcb)
{
    double lg;
    RepereSegmentLg(A, B, lg, mcb);
}

TDroite EquationDroite(const TV2R &A, const TV2R &B)
{
    TDroite d;
    d.a = A.y - B.y;
    d.b = B.x - A.x;
    d.c = -(d.a * A.x + d.b * A.y);
    return d;
}

bool IntersectionDroites(const TDroite &L1, const TDroite &L2, TV2R &P)
{
    const double det = L1.a * L2.b - L1.b * L2.a;
    if (!(std::fabs(det) > 1e-30))
        return false;
    P = {(L1.b * L2.c - L2.b * L1.c) / det, (L2.a * L1.c - L1.a * L2.c) / det};
    return true;
}

double InterpolerY(double X, double xa, double xb, double ya, double yb)
{
    if (std::fabs(xb - xa) >= 2.2250738585072014e-308)
        return ya + (X - xa) * (yb - ya) / (xb - xa);
    return (ya + yb) / 2;
}

TV2R CentreTriangle(const TV2R &P1, const TV2R &P2, const TV2R &P3)
{
    return {(P1.x + P2.x + P3.x) / 3, (P1.y + P2.y + P3.y) / 3};
}

void AireCentreQuadrilatere(double &aire, const TV2R &P1, const TV2R &P2, const TV2R &P3,
                            const TV2R &P4, TV2R &centre)
{
    const double A1 = std::fabs(ProduitVectorielXY(P1, P2, P3));
    const double A2 = std::fabs(ProduitVectorielXY(P3, P4, P1));
    aire = (A1 + A2) / 2;
    const TV2R c1 = CentreTriangle(P1, P2, P3);
    const TV2R c2 = CentreTriangle(P3, P4, P1);
    const double s = A1 + A2;
    centre = {(A1 * c1.x + A2 * c2.x) / s, (A1 * c1.y + A2 * c2.y) / s};
}

int CoteReference(const aryTV2R &points, const TV2R &reference)
{
    if (points.size() < 2)
        return 0;
    TV2x2R mcb;
    double lg;
    RepereSegmentLg(points[0], points[1], lg, mcb);
    const double cote = PointGlobalVersRepere(mcb, points[0], reference).y;
    return cote > 0 ? 1 : (cote < 0 ? -1 : 0);
}

namespace {

// Two segments whose directions differ by less than this sine, whatever
// their lengths, are one line. Intersecting their offset lines would
// magnify the rounding of the coordinates (about 1e-16 of them) by up to
// 1e7, and the point may then land anywhere along the line; taking the
// joint's own offset point instead misses a real bend that small by under
// distance x 5e-8. Both stay far below a pixel of any traced picture.
constexpr double SinusParalleles = 1e-7;

bool SegmentsAlignes(const TV2R &u1, const TV2R &u2)
{
    return std::fabs(u1.x * u2.y - u1.y * u2.x) < SinusParalleles;
}

} // namespace

bool DecalerPolyligne(aryTV2R &points, const TV2R &reference, double distance)
{
    if (points.size() < 2)
        return false;
    const double d = CoteReference(points, reference) * distance;
    TV2x2R mcb;
    double lg;
    TDroite precedente;
    TV2R direction;
    TV2R b;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        RepereSegmentLg(points[i], points[i + 1], lg, mcb);
        const TV2R a = CombinaisonXY(points[i], mcb.r2, 1.0, d);
        b = CombinaisonXY(points[i + 1], mcb.r2, 1.0, d);
        const TDroite droite = EquationDroite(a, b);
        if (i == 0) {
            points[0] = a;
        } else {
            TV2R p;
            points[i] = !SegmentsAlignes(direction, mcb.r1) && IntersectionDroites(precedente, droite, p) ? p : a;
        }
        precedente = droite;
        direction = mcb.r1;
    }
    points.back() = b;
    return true;
}

namespace {

aryTV2R VersAryTV2R(const ArrayTXY &points)
{
    aryTV2R v;
    v.reserve(points.size());
    for (const Txy &p : points)
        v.push_back(VersTV2R(p));
    return v;
}

} // namespace

int CoteReference(const ArrayTXY &points, const Txy &reference)
{
    return CoteReference(VersAryTV2R(points), VersTV2R(reference));
}

bool DecalerPolyligne(ArrayTXY &points, const Txy &reference, double distance)
{
    aryTV2R v = VersAryTV2R(points);
    const bool ok = DecalerPolyligne(v, VersTV2R(reference), distance);
    for (std::size_t i = 0; i < v.size(); ++i)
        points[i] = VersTxy(v[i]);
    return ok;
}

} // namespace orvane
