/*
 * Keeps a segment's ends, length and unit normal, then measures and projects points against its
 * line. distance and ProjPoint divide by a2b2 and Flg_seg, so CalParams must first have run on two
 * distinct points.
 */
#include "shared/TSeg2D.h"

#include <cmath>

namespace orvane {

void TSeg2D::CalParams(const Txy &po, const Txy &pe)
{
    const double dx = pe.X - po.X;
    const double dy = pe.Y - po.Y;
    Flg_seg = std::sqrt(dx * dx + dy * dy);
    // A NaN coordinate makes the length NaN; it is treated as zero, so the segment keeps its
    // previous fields.
    if (std::isnan(Flg_seg))
        Flg_seg = 0.0;
    if (Flg_seg == 0.0)
        return;
    s_a = dy / Flg_seg;
    s_b = -dx / Flg_seg;
    p1 = po;
    p2 = pe;
    a2b2 = s_a * s_a + s_b * s_b;
}

double TSeg2D::distance(const Txy &p) const
{
    const double c = -(s_a * p1.X + s_b * p1.Y);
    return std::fabs(s_a * p.X + s_b * p.Y + c);
}

bool TSeg2D::ProjPoint(Txy &XYprj, double &dist, int &pclg, const Txy &XY) const
{
    const double c = -(s_a * p1.X + s_b * p1.Y);
    // k is XY's signed distance from the line over a2b2, which is 1 up to rounding. Subtracting k
    // times the normal drops XY onto the line.
    const double k = (s_a * XY.X + s_b * XY.Y + c) / a2b2;
    const Txy prj{XY.X - k * s_a, XY.Y - k * s_b};
    const double d1 = std::hypot(prj.X - p1.X, prj.Y - p1.Y);
    const double d2 = std::hypot(prj.X - p2.X, prj.Y - p2.Y);
    // pc is the foot's distance from p1 in whole percent of the length, truncated. For example, d1
    // = 2.5 on a length of 10 gives 25.
    const double pc = std::trunc(100 * d1 / Flg_seg);
    // What the original reports as an arithmetic fault.
    if (!std::isfinite(k) || !std::isfinite(pc) || std::fabs(pc) > 2147483647.0)
        return false;
    XYprj = prj;
    dist = std::hypot(prj.X - XY.X, prj.Y - XY.Y);
    pclg = int(pc);
    // The foot lies between the ends only when neither end is farther from it than the segment's
    // length.
    return d1 <= Flg_seg && d2 <= Flg_seg;
}

} // namespace orvane
