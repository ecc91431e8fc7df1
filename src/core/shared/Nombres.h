#pragma once

#include <QString>

namespace orvane {

// Locale-free number texts: '.' is the decimal separator whatever the user's
// locale. Every reader of numbers in the program goes through these two
// conversions.

// Integer text conversion: leading U+0020 blanks skipped, optional sign, decimal
// digits or hexadecimal ones after "$", "x", "X" or "0x", nothing after, within
// the 32-bit signed range. False (v unchanged) when the text does not convert.
bool TexteVersEntier(const QString &s, int &v);
int EntierDef(const QString &s, int defaut);
// Length of the longest leading text of s that TexteVersEntier converts, found
// in one pass; 0 when none does.
qsizetype LongueurEntierEnTete(QStringView s);

// Decimal text conversion: blanks (U+0020) around, optional sign, digits with at
// most one '.', at least one digit, optional exponent. False (v unchanged) when
// the text does not convert.
bool TexteVersReel(const QString &s, double &v);
double ReelDef(const QString &s, double defaut = 0.0);

// Trimming removes every character of code 32 or below.
QString Rogner(const QString &s);
// The same without a copy, for readers of long texts.
QStringView RognerVue(QStringView s);
QString RognerGauche(const QString &s);
QString RognerDroite(const QString &s);

// The general conversion of a double to text (at most 15 significant digits,
// '.' as decimal point), as the platform's default float-to-text.
QString ReelVersTexte(double v);

} // namespace orvane
