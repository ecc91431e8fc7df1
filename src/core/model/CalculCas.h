#pragma once

#include <QString>

namespace orvane {

class TDonneesAppli;

// Recording modes of the thrust lines (the frame's choice of display).
enum TModeFuniculaires {
    mfRetenu = 0,     // the retained line is drawn; admissible lines recorded
    mfAcceptables = 1, // every admissible line drawn; admissible lines recorded
    mfTentes = 2,     // every line tried is recorded
};

struct TStatutCalcul
{
    bool Termine = false; // False: stopped before the search (state unchanged)
    bool Succes = false;  // at least one admissible line
    QString Texte;        // status text, empty when not Termine
};

// Validation, geometry, loads and the thrust-line search of a case, with the
// recording mode 0, 1 or 2. Sets the calculation state when the search ran.
TStatutCalcul CalculerCas(TDonneesAppli &DA, int modeFuniculaires);

// Sums of the loads of the used voussoirs (after their loads are computed).
void TotaliserCharges(TDonneesAppli &DA);

} // namespace orvane
