#pragma once

#include "shared/TSeg2D.h"

#include <vector>

namespace orvane {

// A polyline, as one segment per pair of consecutive points.
class TLigneBrisee2D
{
public:
    ArrayTXY points; // never filled
    std::vector<TSeg2D> segs;

    TLigneBrisee2D() = default;
    explicit TLigneBrisee2D(const ArrayTXY &XYs);

    // Ordinates where the vertical at X meets the polyline, in segment order;
    // only parts that advance to the right are cut.
    ArrayOfDouble intersectionV(double X) const;
};

} // namespace orvane
