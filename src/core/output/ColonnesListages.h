#pragma once

#include <QString>

#include <cstdint>

namespace orvane {

class TTableau;

constexpr int MaxColonnesListage = 12;
constexpr int LargeurLigneListage = 132;
constexpr int LongSpecListage = 64;

// One column: width in percent, first and last character positions (from 1)
// on a 132-character line, alignment letter.
struct TColonneListage
{
    std::uint16_t Largeur;
    std::uint16_t Premier;
    std::uint16_t Dernier;
    char16_t Lettre;
};

// One column layout, kept by value (byte for byte) in the layout table.
struct TColonnesListage
{
    std::int32_t NumStyle;
    std::int32_t NbCols;
    std::int32_t LongSpec;
    char16_t Spec[LongSpecListage];
    TColonneListage Cols[MaxColonnesListage];

    QString SpecTexte() const;
};

// The one layout table of the program.
TTableau &TableColonnesListages();

// Replaces the table by the layouts of text, one a non-empty line, such as
// "00 G70 D30": a table style, then a letter and a width per column.
void ChargerColonnesListages(const QString &text);
// Layout n; null when the table is empty; "lecture hors tableau" when n is
// not in a non-empty table.
const TColonnesListage *ColonnesListage(int n);
// The TAB fields of text laid on one line under layout n, "|" between
// columns; titre centres every field.
QString FormaterLigneColonnes(const QString &text, bool titre, int n);

} // namespace orvane
