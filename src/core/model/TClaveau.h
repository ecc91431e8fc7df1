#pragma once

#include "shared/UtilsVect.h"

namespace orvane {

class TJoint;

// One voussoir, held by the joint at its left (J); S is the next joint.
// Lengths in m, areas in m2, forces in daN, vertical loads positive downwards.
struct TClaveau
{
    TJoint *JTclaveau = nullptr; // J
    TV2x2R MCBclav;              // [1] axis J centre -> S centre, [2] turned +90 degrees
    TV2R CoMilExtrados;          // (J extrados + S extrados) / 2
    TV2R CoCtrClav;              // centroid of the section
    double LgClav = 0.0;         // axis length
    double LgXclav = 0.0;        // S centre x - J centre x
    double SurfClav = 0.0;       // section area
    double LargClav = 0.0;       // mean useful width
    double Yextrados = 0.0;
    double GClaveau = 0.0;       // self weight
    double GRempl = 0.0;         // fill above
    double GaddR = 0.0;          // share of the permanent fill loads
    double Gheb = 0.0;           // walls
    double Gextrados = 0.0;      // GRempl + GaddR + Gheb
    double Gctr = 0.0;           // GClaveau + GHVclav[2]
    double Gtot = 0.0;           // Gctr + Gextrados
    double QaddR = 0.0;          // share of the variable fill loads
    double GQpondVex = 0.0;      // factored vertical load at the extrados
    double GQpondHex = 0.0;      // factored horizontal load at the extrados (always 0)
    double GQpondVctr = 0.0;     // factored vertical load at the centroid
    double GQpondHctr = 0.0;     // factored horizontal load at the centroid
    TV2R GHVclav;                // permanent direct loads: [1] horizontal, [2] vertical
    TV2R QHVclav;                // variable direct loads: [1] horizontal, [2] vertical
};

} // namespace orvane
