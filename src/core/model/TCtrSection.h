#pragma once

namespace orvane {

// State of one joint under one thrust line.
struct TCtrSection
{
    double SigMPa = 0.0;   // normal stress, MPa
    double TauMPa = 0.0;   // tangential stress, MPa
    double AngFrott = 0.0; // friction angle, radians
    double htcomp = 0.0;   // compressed height, m
};

} // namespace orvane
