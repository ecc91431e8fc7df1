#pragma once

#include "shared/UtilsVect.h"

#include <vector>

namespace orvane {

// A point or a vector as a record.
struct Txy
{
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const Txy &) const = default;
};

using ArrayTXY = std::vector<Txy>;
using ArrayOfDouble = std::vector<double>;

inline TV2R VersTV2R(const Txy &p) { return {p.X, p.Y}; }
inline Txy VersTxy(const TV2R &p) { return {p.x, p.y}; }

// Line a x + b y + c = 0.
struct TDroite
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// lg = |AB|; mcb[1] = (B - A) / lg, mcb[2] = mcb[1] turned +90 degrees. When A
// and B coincide (lg below 1e-30) nothing is divided.
void RepereSegmentLg(const TV2R &A, const TV2R &B, double &lg, TV2x2R &mcb);
void RepereSegment(const TV2R &A, const TV2R &B, TV2x2R &mcb);
TDroite EquationDroite(const TV2R &A, const TV2R &B);
// False (P unchanged) for parallel lines.
bool IntersectionDroites(const TDroite &L1, const TDroite &L2, TV2R &P);
double InterpolerY(double X, double xa, double xb, double ya, double yb);
TV2R CentreTriangle(const TV2R &P1, const TV2R &P2, const TV2R &P3);
// Split along the diagonal P1 P3; each triangle counted positive.
void AireCentreQuadrilatere(double &aire, const TV2R &P1, const TV2R &P2, const TV2R &P3,
                            const TV2R &P4, TV2R &centre);
// The side of the polyline's first segment on which reference lies: 1 left,
// -1 right, 0 on its line (or no segment, or a segment of two equal points).
int CoteReference(const aryTV2R &points, const TV2R &reference);
int CoteReference(const ArrayTXY &points, const Txy &reference);
// Offsets the polyline in place by distance, towards the side of its first
// segment where reference lies. False when it cannot (fewer than two points).
bool DecalerPolyligne(aryTV2R &points, const TV2R &reference, double distance);
bool DecalerPolyligne(ArrayTXY &points, const Txy &reference, double distance);

} // namespace orvane
