#pragma once

#include "shared/UtilsGeom.h"

namespace orvane {

// A segment with its unit normal (s_a, s_b): the direction p1->p2 turned by
// -90 degrees; its line is s_a x + s_b y + c = 0.
class TSeg2D
{
public:
    Txy p1;
    Txy p2;
    double a2b2 = 0.0;
    double s_a = 0.0;
    double s_b = 0.0;
    double Flg_seg = 0.0;

    TSeg2D() = default;
    TSeg2D(const Txy &po, const Txy &pe) { CalParams(po, pe); }

    // A zero length leaves every other field as it was.
    void CalParams(const Txy &po, const Txy &pe);

    double sinS() const { return s_a; }
    double cosS() const { return -s_b; }
    double distance(const Txy &p) const;
    bool SegmentValide() const { return Flg_seg > 0; }
    // Foot of the perpendicular from XY; True when it lies within the segment.
    bool ProjPoint(Txy &XYprj, double &dist, int &pclg, const Txy &XY) const;
};

} // namespace orvane
