/*
 * Implements the evaluator's integer and power helpers. The wrapping operations compute in
 * uint64_t, where overflow is defined, and convert back modularly. Division treats 0 and -1 apart,
 * because INT64_MIN / -1 overflows. Powers use repeated squaring for whole exponents and exp of y
 * ln x otherwise.
 */
#include "evaluator/Arithmetique.h"

#include "shared/Erreur.h"

#include <cmath>
#include <limits>

namespace orvane {

namespace {
using u64 = std::uint64_t;
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// Conversion of an unsigned result back to signed is modular since C++20.
std::int64_t signe(u64 v) { return static_cast<std::int64_t>(v); }

long double puissanceEntiere(long double x, std::int64_t n)
{
    // Squaring keeps the largest exponents to about 31 multiplications.
    u64 m = n < 0 ? u64(0) - u64(n) : u64(n);
    long double r = 1.0L;
    while (m != 0) {
        if (m & 1u)
            r *= x;
        m >>= 1;
        // The last squaring would never be used and could overflow to infinity, so it is skipped.
        if (m != 0)
            x *= x;
    }
    return n < 0 ? 1.0L / r : r;
}
} // namespace

// INT64_MAX + 1 wraps to INT64_MIN.
std::int64_t AdditionCirculaire(std::int64_t a, std::int64_t b) { return signe(u64(a) + u64(b)); }
std::int64_t SoustractionCirculaire(std::int64_t a, std::int64_t b) { return signe(u64(a) - u64(b)); }
std::int64_t ProduitCirculaire(std::int64_t a, std::int64_t b) { return signe(u64(a) * u64(b)); }
std::int64_t OpposeCirculaire(std::int64_t a) { return signe(u64(0) - u64(a)); }

std::int64_t QuotientEntier(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw EErreur(QStringLiteral("Division par zéro"));
    // For -1 the quotient is the opposite, so INT64_MIN / -1 wraps to INT64_MIN instead of
    // overflowing.
    if (b == -1)
        return OpposeCirculaire(a);
    return a / b;
}

std::int64_t ResteEntier(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw EErreur(QStringLiteral("Division par zéro"));
    // Any remainder by -1 is 0; returning it directly avoids the same overflow in %.
    if (b == -1)
        return 0;
    return a % b;
}

std::int64_t ReelVersEntier64(double x)
{
    // 2^63 is exact as a double; every finite double below it in magnitude
    // truncates to a representable integer.
    constexpr double deux63 = 9223372036854775808.0;
    // The negated range test also rejects NaN, since every comparison with NaN is false.
    if (!(x >= -deux63 && x < deux63))
        return kMin64;
    return static_cast<std::int64_t>(x);
}

std::int32_t Garder32Bits(std::int64_t v)
{
    // 0x100000001 keeps 1; 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u64(v)));
}

double ArrondiPair(double x)
{
    if (!std::isfinite(x))
        return x;
    const double bas = std::floor(x);
    const double ecart = x - bas;
    if (ecart < 0.5)
        return bas;
    if (ecart > 0.5)
        return bas + 1.0;
    // 2.5 gives 2, 3.5 gives 4; for -2.5 the floor is -3 and fmod(-3, 2) is -1, which is odd, so
    // the result is -2.
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1.0;
}

double PuissanceEtendue(double x, long double y)
{
    constexpr long double maxEntier = 2147483647.0L;
    // The whole-exponent path lets (-2)^3 give -8, where exp(3 ln -2) would be NaN.
    if (std::trunc(y) == y && std::fabs(y) <= maxEntier)
        return static_cast<double>(puissanceEntiere(x, static_cast<std::int64_t>(y)));
    // A zero base with a fractional or very large exponent gives 0, skipping log(0).
    if (x == 0.0)
        return 0.0;
    // The product and exponential are computed in long double before the result is narrowed to
    // double.
    return static_cast<double>(std::exp(y * std::log(static_cast<long double>(x))));
}

double Puissance(double x, double y)
{
    return PuissanceEtendue(x, static_cast<long double>(y));
}

} // namespace orvane
