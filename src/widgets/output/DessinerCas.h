#pragma once

namespace orvane {

class TDonneesAppli;
class TFrmPbx;

// The drawing of a case in the shared frame, as the case frame asks for it:
// the retained thrust line alone (funiRetenu) or every recorded one, the
// loads scaled by 10 to the power positionBarre / 100. Without a calculation
// made on its present data, the arch alone. Refits the view, so pan and zoom
// are lost.
void DessinerCas(TFrmPbx &frame, const TDonneesAppli &DA, bool funiRetenu, int positionBarre);

} // namespace orvane
