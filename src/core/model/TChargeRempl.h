#pragma once

namespace orvane {

// One load on the fill ("R" line of the load list).
struct TChargeRempl
{
    bool GQ = false;         // True: variable (Q), False: permanent (G)
    bool PU = false;         // True: uniform (U), False: point (P)
    double abs1 = 0.0;       // abscissa, start of a uniform load, m
    double abs2 = 0.0;       // end of a uniform load, m
    double chargetot = 0.0;  // total load, daN, positive downwards
    double angdiff = 0.0;    // spreading angle, degrees
    double absg = 0.0;       // band at the extrados level: left end, m
    double absd = 0.0;       // right end, m
};

} // namespace orvane
