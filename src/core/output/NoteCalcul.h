#pragma once

#include <QString>

namespace orvane {

class TDonneesAppli;
class TPageWB;

// The style sheet of the calculation note: one STYLE element, to be installed
// as StyleListage at start-up.
QString StyleNoteCalcul();

// Writes the calculation note of DA into WB, replacing what the page held:
// its data and, when they are valid, its results, one table per section.
// Loads and results are written only when the last calculation was made on
// the data the case holds now; while those stand refused, the refusal and
// its reason take the place of the results.
void AfficherNdC(TPageWB *WB, const TDonneesAppli &DA);

} // namespace orvane
