#pragma once

// Arches whose geometry is known by hand, shared by tests and benchmarks.

#include "model/TDonneesAppli.h"

#include <cmath>
#include <numbers>

namespace orvane {

// A semicircular arch of n joints, intrados radius R, thickness e, centre at
// the origin, described from left to right in full precision, 4 m wide, fill
// up to 0.5 m above the key's extrados, masonry of 2 MPa; no load.
inline void ArcPleinCintreEssai(TDonneesAppli &da, int n, double R = 5, double e = 1.0)
{
    const auto nb = [](double v) { return QString::number(v, 'g', 17); };
    da.InitDA();
    da.Repere = QStringLiteral("Arc");
    TData &d = da.Data;
    d.LargeurArc = 4;
    d.PoiVolArc = 2200;
    d.PoiVolRempl = 1800;
    d.NivSolFini = R + e + 0.5;
    d.SigMacoELUMPa = 2;
    d.NbJointsMin = 3;
    QString t;
    for (int i = 0; i < n; ++i) {
        const double a = std::numbers::pi * (1 - double(i) / (n - 1));
        t += nb(R * std::cos(a)) + QLatin1Char(' ') + nb(R * std::sin(a)) + QLatin1Char(' ')
            + nb((R + e) * std::cos(a)) + QLatin1Char(' ') + nb((R + e) * std::sin(a))
            + QStringLiteral("\r\n");
    }
    d.JointsTxt = t;
}

} // namespace orvane
