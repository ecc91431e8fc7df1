#pragma once

#include "shared/TLigneBrisee2D.h"

namespace orvane {

// One wall bearing on the arch ("H" line of the load list).
struct TChargeHeberge
{
    double PdsM2NPond = 0.0; // unfactored weight of one m2 of wall, daN/m2
    ArrayTXY heberge;        // points of its top line
    TLigneBrisee2D segs;     // polyline through those points
};

} // namespace orvane
