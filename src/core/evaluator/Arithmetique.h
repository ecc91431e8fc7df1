#pragma once

#include <cstdint>

namespace orvane {

// Integer and power arithmetic of the evaluator. Integers wrap in 64 bits like
// the machine arithmetic that formulas were written against; nothing here has
// undefined behaviour for any input.

std::int64_t AdditionCirculaire(std::int64_t a, std::int64_t b);
std::int64_t SoustractionCirculaire(std::int64_t a, std::int64_t b);
std::int64_t ProduitCirculaire(std::int64_t a, std::int64_t b);
std::int64_t OpposeCirculaire(std::int64_t a);

// Quotient truncated toward zero and remainder with the sign of a; b = 0
// raises EErreur "Division par zéro"; INT64_MIN by -1 wraps.
std::int64_t QuotientEntier(std::int64_t a, std::int64_t b);
std::int64_t ResteEntier(std::int64_t a, std::int64_t b);

// Truncation toward zero; NaN, infinities and values outside the 64-bit range
// give INT64_MIN.
std::int64_t ReelVersEntier64(double x);

// The low 32 bits read as a signed integer.
std::int32_t Garder32Bits(std::int64_t v);

// Rounds to the nearest whole number, halves to the even one.
double ArrondiPair(double x);

// x to the power y as "^" computes it: a whole exponent up to 2^31 - 1 in
// magnitude by multiplication (negative bases allowed), otherwise 0 for a zero
// base and exp(y ln x) else (NaN for a negative base).
double Puissance(double x, double y);
double PuissanceEtendue(double x, long double y);

} // namespace orvane
