#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace orvane {

// A drawing colour: red in the low byte, green in the second, blue in the third.
using TCouleurTrace = std::int32_t;

// Indices of the drawing colours.
enum : int {
    ClrFond = 0,
    ClrClaveaux = 1,
    ClrNiveauFini = 2,
    ClrHeberges = 3,
    ClrChargesG = 4,
    ClrChargesQ = 5,
    ClrChargesELU = 6,
    ClrFuniculaire = 7,
    NbCouleursTrace = 8
};

using TTableCouleurs = std::array<TCouleurTrace, NbCouleursTrace>;

inline constexpr TTableCouleurs CouleursTraceDefaut
    = { 16777215, 0, 32768, 128, 65280, 16711935, 16711680, 255 };

// The colours of the drawing, for the whole program.
extern TTableCouleurs CouleursTrace;

// The settings text of the table: each colour in decimal followed by a TAB.
QString CouleursVersTexte(const TTableCouleurs &table = CouleursTrace);

// Reads a settings text into the table: an empty text (never stored) keeps the
// table as it is; otherwise the colours are taken in order from the TAB fields,
// a missing or bad field giving 0.
void TexteVersCouleurs(const QString &texte, TTableCouleurs &table = CouleursTrace);

} // namespace orvane
