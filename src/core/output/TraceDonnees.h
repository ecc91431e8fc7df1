#pragma once

#include "output/CouleursTrace.h"

#include <QString>

namespace orvane {

class TDonneesAppli;

// Writes the drawing script of a case into txttra and the bounds of what it
// draws (world units). ixtracesel < 0 draws every recorded thrust line, else
// only that one; the loads are drawn 10^coefechch times their base length.
// A case without joints leaves txttra as it was and gives bounds that enclose
// nothing. The bounds enclose every point drawn, walls and loads included.
// Without calcule (the last calculation was not made on the present data),
// only the finished level and the voussoirs are drawn: the loads, the walls
// and the thrust lines the case holds may belong to earlier data.
void TraceDonnees(const TDonneesAppli &DA, double &xmin, double &ymin, double &xmax, double &ymax,
    QString &txttra, int ixtracesel, double coefechch,
    const TTableCouleurs &couleurs = CouleursTrace, bool calcule = true);

} // namespace orvane
