#pragma once

#include <functional>

namespace orvane {

class TDocFich;

// What the generic shell calls on the arch application at fixed moments.
// Start-up (creating the case frame) is InitialiserAppli of the widgets.

// The shell's calculation of the cases (tout, AvecValidation), installed by
// the main window.
extern std::function<void(bool, bool)> CalculerLesResultats;

// Calculates every selected case, each validated first: through the shell
// when it is installed, else over the open document's selected cases. A
// case whose calculation faults stops the loop (TCalcul::Calculer).
void CalculerAppli();


// Moments at which the arch application has nothing to do; kept so that the
// shell's sequence of calls reads as a whole.
inline void FermerAppli() {}
inline void ApresLectureAppli() {}
inline void AvantEcritureAppli() {}
inline void EnregistrerDefautAppli() {}
inline void RangerRegAppli() {}

} // namespace orvane
