/*
 * Converts between text and numbers with fixed rules that ignore the locale. EntierEnTete is the
 * single integer parser: TexteVersEntier requires it to consume the whole text,
 * LongueurEntierEnTete reports how much it consumed, and EntierDef falls back to a default.
 * TexteVersReel checks the real-number syntax itself before handing an ASCII copy to
 * std::from_chars. ReelVersTexte writes a double back with at most 15 significant digits, and the
 * Rogner functions strip blanks and control characters at either end.
 */
#include "shared/Nombres.h"

#include "shared/ArrondiDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace orvane {

namespace {

int ValeurHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool EstChiffre(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The one integer grammar: the length of the longest leading text of s that
// converts (0 when none does), and its value in v. A whole text converts
// when that length is its own.
qsizetype EntierEnTete(QStringView s, int &v)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Only spaces are skipped, and only in front: " 12" converts as a whole text but "12 " does
    // not.
    while (i < n && s[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negatif = s[i] == u'-';
        ++i;
    }
    qsizetype debutHex = -1;
    // "$", "x" and "X" open hex directly; the only two-character form is "0x", so "0X1F" reads as
    // the decimal 0 with length 1.
    if (i < n && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X'))
        debutHex = i + 1;
    else if (i + 1 < n && s[i] == u'0' && s[i + 1] == u'x')
        debutHex = i + 2;
    std::uint64_t valeur = 0;
    qsizetype k = debutHex;
    if (debutHex >= 0) {
        // Up to 32 bits, read as two's complement: "$FFFFFFFF" is -1.
        for (int d = 0; k < n && (d = ValeurHex(s[k])) >= 0; ++k) {
            const std::uint64_t suivante = valeur * 16 + std::uint64_t(d);
            // Reading stops before the value passes 32 bits, so "$1FFFFFFFF" consumes one digit
            // less and fails as a whole text.
            if (suivante > 0xFFFFFFFFull)
                break;
            valeur = suivante;
        }
        if (k > debutHex) {
            std::uint32_t u = std::uint32_t(valeur);
            // The sign is applied after the 32-bit read, so "-$1" and "$FFFFFFFF" both give -1.
            if (negatif)
                u = 0u - u;
            v = int(std::int32_t(u));
            return k;
        }
        // A bare "$" or "x" converts nothing.
        if (s[i] != u'0')
            return 0;
        // "0x" without a digit after it: the "0" alone is decimal.
        v = 0;
        return i + 1;
    }
    // The negative limit is one larger so that "-2147483648" fits; "2147483648" stops after nine
    // digits.
    const std::uint64_t limite = negatif ? 0x80000000ull : 0x7FFFFFFFull;
    for (k = i; k < n && EstChiffre(s[k]); ++k) {
        const std::uint64_t suivante = valeur * 10 + std::uint64_t(s[k].unicode() - '0');
        if (suivante > limite)
            break;
        valeur = suivante;
    }
    if (k == i)
        return 0;
    v = negatif ? int(-std::int64_t(valeur)) : int(valeur);
    return k;
}

} // namespace

bool TexteVersEntier(const QString &s, int &v)
{
    int lu = 0;
    const qsizetype k = EntierEnTete(s, lu);
    // On failure v is left untouched.
    if (k == 0 || k != s.size())
        return false;
    v = lu;
    return true;
}

qsizetype LongueurEntierEnTete(QStringView s)
{
    int v = 0;
    return EntierEnTete(s, v);
}

int EntierDef(const QString &s, int defaut)
{
    int v = defaut;
    return TexteVersEntier(s, v) ? v : defaut;
}

bool TexteVersReel(const QString &s, double &v)
{
    qsizetype debut = 0;
    qsizetype fin = s.size();
    while (debut < fin && s[debut] == u' ')
        ++debut;
    while (fin > debut && s[fin - 1] == u' ')
        --fin;
    // Checked here so that std::from_chars sees only what the rule allows.
    std::string a;
    a.reserve(std::size_t(fin - debut));
    qsizetype i = debut;
    bool negatif = false;
    // The sign is removed here and applied to the result, so the copy given to from_chars never
    // holds one; "-0" gives -0.0.
    if (i < fin && (s[i] == u'+' || s[i] == u'-')) {
        negatif = s[i] == u'-';
        ++i;
    }
    int chiffres = 0;
    bool point = false;
    // Power of ten of the leading significant digit, for telling an
    // underflow from an overflow.
    long long ordre = 0;
    bool significatif = false;
    for (; i < fin; ++i) {
        const QChar c = s[i];
        if (EstChiffre(c)) {
            ++chiffres;
            if (!significatif && c != u'0')
                significatif = true;
            // Example: "123.4" gives ordre 3, while "0.001" gives -2, because each zero after the
            // point and before the first non-zero digit counts down.
            if (significatif && !point)
                ++ordre;
            else if (!significatif && point)
                --ordre;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        a += char(c.unicode());
    }
    if (chiffres == 0)
        return false;
    if (i < fin) {
        if (s[i] != u'e' && s[i] != u'E')
            return false;
        a += 'e';
        ++i;
        if (i < fin && (s[i] == u'+' || s[i] == u'-')) {
            a += char(s[i].unicode());
            ++i;
        }
        if (i >= fin)
            return false;
        long long exposant = 0;
        const bool negExp = a.back() == '-';
        for (; i < fin; ++i) {
            if (!EstChiffre(s[i]))
                return false;
            a += char(s[i].unicode());
            // The exponent value stops growing past 100000, which is enough to decide the sign of
            // ordre, while every digit still goes into the copy.
            if (exposant < 100000)
                exposant = exposant * 10 + (s[i].unicode() - '0');
        }
        ordre += negExp ? -exposant : exposant;
    }
    double r = 0.0;
    const auto res = std::from_chars(a.data(), a.data() + a.size(), r, std::chars_format::general);
    if (res.ptr != a.data() + a.size())
        return false;
    // Out of range with a positive order is an overflow, so "1e400" (ordre 401) fails; otherwise
    // it is an underflow, such as "1e-400", and gives 0.
    if (res.ec == std::errc::result_out_of_range) {
        if (ordre > 0)
            return false; // beyond the largest double
        r = 0.0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    v = negatif ? -r : r;
    return true;
}

double ReelDef(const QString &s, double defaut)
{
    double v = defaut;
    return TexteVersReel(s, v) ? v : defaut;
}

QStringView RognerVue(QStringView s)
{
    qsizetype debut = 0;
    qsizetype fin = s.size();
    // Unlike the integer and real parsers, trimming drops every character up to 32, tabs and line
    // breaks included.
    while (debut < fin && s[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && s[fin - 1].unicode() <= 32)
        --fin;
    return s.mid(debut, fin - debut);
}

QString Rogner(const QString &s)
{
    const QStringView v = RognerVue(s);
    // When nothing is trimmed, s itself is returned and no new string is built.
    return v.size() == s.size() ? s : v.toString();
}

QString RognerGauche(const QString &s)
{
    qsizetype debut = 0;
    while (debut < s.size() && s[debut].unicode() <= 32)
        ++debut;
    return s.mid(debut);
}

QString RognerDroite(const QString &s)
{
    qsizetype fin = s.size();
    while (fin > 0 && s[fin - 1].unicode() <= 32)
        --fin;
    return s.left(fin);
}

QString ReelVersTexte(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // -0.0 compares equal to 0.0, so it also prints "0".
    if (v == 0.0)
        return QStringLiteral("0");
    int e = 0;
    // Rounds to 15 significant digits, with e the power of ten of the leading one. For example,
    // 0.1 + 0.2 rounds to a 3 followed by zeros, the zeros are dropped, and it prints "0.3".
    std::string d = ArrondirSignificatif(std::fabs(v), 15, e);
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    std::string t = v < 0 ? "-" : "";
    if (e >= 15 || e < -4) {
        // Too large or too small for 15 digits in fixed notation: 1E20, 1.5E-7.
        t += d[0];
        if (d.size() > 1)
            t += '.' + d.substr(1);
        t += 'E' + std::to_string(e);
    } else if (e >= 0) {
        // Example: 1000 has digits "1" and e 3, padded to "1000"; 1234.5 has "12345" and e 3,
        // giving "1234" then ".5".
        if (d.size() < std::size_t(e) + 1)
            d.append(std::size_t(e) + 1 - d.size(), '0');
        t += d.substr(0, std::size_t(e) + 1);
        if (d.size() > std::size_t(e) + 1)
            t += '.' + d.substr(std::size_t(e) + 1);
    } else {
        // Example: 0.00012 has e -4, so three zeros follow "0." and then "12".
        t += "0." + std::string(std::size_t(-e - 1), '0') + d;
    }
    return QString::fromLatin1(t);
}

} // namespace orvane
