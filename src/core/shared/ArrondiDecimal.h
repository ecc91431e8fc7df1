#pragma once

#include <string>

namespace orvane {

// Decimal digits of a finite a >= 0, correctly rounded with exact halves away
// from zero (std::to_chars rounds them to even).

// As std::to_chars fixed: "123.45", no point when prec is 0.
std::string ArrondirFixe(double a, int prec);
// nbChiffres significant digits (at least 1) and the power of ten of the
// first: a ~ d1.d2d3... x 10^exp10. Zero gives zeros and exponent 0.
std::string ArrondirSignificatif(double a, int nbChiffres, int &exp10);

} // namespace orvane
