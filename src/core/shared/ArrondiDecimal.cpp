/*
 * Corrects the one case where std::to_chars rounding differs from halves away from zero. The
 * result at the asked precision stands unless the text with one digit more ends in 5 and the exact
 * expansion holds only zeros after that digit; then the exact digits are cut and raised by one
 * unit by hand.
 */
#include "shared/ArrondiDecimal.h"

#include <algorithm>
#include <charconv>

namespace orvane {

namespace {

// Beyond these precisions the expansion of any double is exact: no tie.
constexpr int DecimalesExactes = 1074;
constexpr int ChiffresExacts = 767;

std::string VersChars(double a, std::chars_format f, int prec)
{
    // Room for the 309 integer digits of the largest double, the point and prec decimals.
    std::string buf(std::size_t(340 + prec), '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, f, prec);
    buf.resize(std::size_t(r.ptr - buf.data()));
    return buf;
}

// Adds one unit in the last digit of a text of digits (and at most one '.');
// true when the carry ran out of digits.
bool Incrementer(std::string &t)
{
    // Unsigned countdown from the last character: "9.99" becomes "0.00" with a carry, and callers
    // then prepend 1.
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] == '.')
            continue;
        if (t[i] == '9') {
            t[i] = '0';
        } else {
            ++t[i];
            return false;
        }
    }
    return true;
}

bool ZerosDepuis(const std::string &t, std::size_t debut)
{
    return debut >= t.size() || std::all_of(t.begin() + long(debut), t.end(), [](char c) {
               return c == '0';
           });
}

// Splits "d.ddde+XX" into its digits and exponent.
std::string Mantisse(const std::string &sci, int &exp10)
{
    const auto e = sci.find('e');
    std::string chiffres;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.')
            chiffres += sci[i];
    exp10 = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp10);
    return chiffres;
}

} // namespace

std::string ArrondirFixe(double a, int prec)
{
    prec = std::max(prec, 0);
    std::string r = VersChars(a, std::chars_format::fixed, prec);
    // At this many decimals the text is already the exact value.
    if (prec >= DecimalesExactes)
        return r;
    const std::string r2 = VersChars(a, std::chars_format::fixed, prec + 1);
    if (r2.back() != '5')
        return r;
    const std::string exact = VersChars(a, std::chars_format::fixed, DecimalesExactes);
    const std::size_t point = exact.find('.');
    if (!ZerosDepuis(exact, point + std::size_t(prec) + 2))
        return r;
    // Example 0.125, prec 2: to_chars gives "0.12" (to even), "0.125" ends in 5, and the exact
    // text has only zeros beyond it, so "0.12" becomes "0.13".
    std::string t = exact.substr(0, prec == 0 ? point : point + 1 + std::size_t(prec));
    if (Incrementer(t))
        t.insert(t.begin(), '1');
    return t;
}

std::string ArrondirSignificatif(double a, int nbChiffres, int &exp10)
{
    nbChiffres = std::max(nbChiffres, 1);
    std::string r = Mantisse(VersChars(a, std::chars_format::scientific, nbChiffres - 1), exp10);
    if (nbChiffres > ChiffresExacts)
        return r;
    int e2 = 0;
    const std::string r2 = Mantisse(VersChars(a, std::chars_format::scientific, nbChiffres), e2);
    if (r2.back() != '5')
        return r;
    int e3 = 0;
    const std::string exact = Mantisse(VersChars(a, std::chars_format::scientific, ChiffresExacts + 2), e3);
    // A carry in r2 raises its exponent, so its digits no longer line up with the exact ones and
    // no tie is possible.
    if (e3 != e2 || !ZerosDepuis(exact, std::size_t(nbChiffres) + 1))
        return r;
    std::string t = exact.substr(0, std::size_t(nbChiffres));
    exp10 = e3;
    // Carry out of all digits: "9" becomes "10", cut back to "1" with the exponent one higher.
    if (Incrementer(t)) {
        t.insert(t.begin(), '1');
        t.pop_back();
        ++exp10;
    }
    return t;
}

} // namespace orvane
