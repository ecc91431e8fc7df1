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
    bool Termine = false; // False: refused before the search (state -1)
    bool Succes = false;  // at least one admissible line
    QString Texte;        // status text; when not Termine, why it was refused
};

// Validation, geometry, loads and the thrust-line search of a case, with the
// recording mode 0, 1 or 2. Notes the outcome, lines found, none found or
// refused (its message shown), with the inputs it was reached on. A fault
// goes through, nothing noted: TCalcul::Calculer deals with it.
TStatutCalcul CalculerCas(TDonneesAppli &DA, int modeFuniculaires);

// The status of the case's last calculation while the case holds the inputs
// it was made on: its count of lines (Termine), or why it was refused or
// stopped, on one line; an empty text when there is none.
TStatutCalcul StatutCalcul(const TDonneesAppli &DA);

// Sums of the loads of the used voussoirs (after their loads are computed).
void TotaliserCharges(TDonneesAppli &DA);

} // namespace orvane
