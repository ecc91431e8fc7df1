/*
 * Builds one segment per pair of consecutive points and cuts the polyline with a vertical.
 * Half-open X ranges keep a vertex shared by two rightward segments from being counted twice, and
 * the polyline's last end point is checked on its own.
 */
#include "shared/TLigneBrisee2D.h"

#include <cstddef>

namespace orvane {

TLigneBrisee2D::TLigneBrisee2D(const ArrayTXY &XYs)
{
    for (std::size_t i = 0; i + 1 < XYs.size(); ++i)
        segs.emplace_back(XYs[i], XYs[i + 1]);
}

ArrayOfDouble TLigneBrisee2D::intersectionV(double X) const
{
    ArrayOfDouble r;
    for (const TSeg2D &s : segs) {
        if (s.p1.X <= X && X < s.p2.X)
            r.push_back(s.p1.X == X ? s.p1.Y : InterpolerY(X, s.p1.X, s.p2.X, s.p1.Y, s.p2.Y));
    }
    if (!segs.empty() && segs.back().p2.X == X)
        r.push_back(segs.back().p2.Y);
    return r;
}

} // namespace orvane
