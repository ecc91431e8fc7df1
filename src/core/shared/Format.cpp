/*
 * Formats values printf-style, without regard to locale. FormatTexte walks the format string and
 * copies plain characters. For each conversion it reads the flags, width and precision into a
 * TConversion, takes the next argument and passes both to Entier, Reel or Texte according to the
 * type letter. The numeric converters build a sign and a body, then let Cadrer pad them to the
 * width. Real digits come from ArrondirSignificatif and ArrondirFixe, and Scientifique, Exposant
 * and SansZerosFinaux assemble the e and g forms. A malformed conversion, a missing argument or an
 * argument of the wrong kind throws EErreur through FormatIncorrect.
 */
#include "shared/Format.h"

#include "shared/ArrondiDecimal.h"
#include "shared/Erreur.h"

#include <cmath>
#include <string>

namespace orvane {

namespace {

// Precisions beyond this are pointless for a double and would only grow buffers.
constexpr int PrecisionMax = 1100;

// One parsed conversion; a precision of -1 means none was given, and each converter then applies
// its own default.
struct TConversion
{
    bool gauche = false;
    bool plus = false;
    bool blanc = false;
    bool zero = false;
    bool diese = false;
    int largeur = 0;
    int precision = -1;
    char type = 0;
};

[[noreturn]] void FormatIncorrect(const QString &format)
{
    throw EErreur(QStringLiteral("Format '%1' incorrect ou incompatible avec l'argument").arg(format));
}

// Signed digits padded to the width: zeros go between the sign and the digits.
std::string Cadrer(const TConversion &f, const std::string &signe, const std::string &corps, bool zerosPermis)
{
    const std::size_t lg = signe.size() + corps.size();
    if (f.largeur <= 0 || lg >= std::size_t(f.largeur))
        return signe + corps;
    // Example: width 6, sign "-" and body "42" give "-00042" with the 0 flag, "-42   " with the -
    // flag, otherwise "   -42"; when both flags are given, - wins over 0.
    const std::size_t manque = std::size_t(f.largeur) - lg;
    if (f.gauche)
        return signe + corps + std::string(manque, ' ');
    if (f.zero && zerosPermis)
        return signe + std::string(manque, '0') + corps;
    return std::string(manque, ' ') + signe + corps;
}

std::string Signe(const TConversion &f, bool negatif)
{
    if (negatif)
        return "-";
    if (f.plus)
        return "+";
    if (f.blanc)
        return " ";
    return "";
}

std::string Entier(const TConversion &f, std::int64_t v)
{
    std::string corps;
    bool negatif = false;
    if (f.type == 'd') {
        negatif = v < 0;
        // Negating in unsigned arithmetic keeps INT64_MIN from overflowing.
        const std::uint64_t m = negatif ? 0 - std::uint64_t(v) : std::uint64_t(v);
        corps = std::to_string(m);
    } else {
        // A negative 32-bit value shows its 32-bit two's complement, as the
        // integers of the stored formats are 32-bit.
        const std::uint64_t u = (v >= INT32_MIN && v < 0) ? std::uint64_t(std::uint32_t(std::int32_t(v)))
                                                          : std::uint64_t(v);
        if (f.type == 'u') {
            corps = std::to_string(u);
        } else {
            const char *chiffres = f.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            // Digits are prepended from the lowest nibble, so "%x" of -1 gives "ffffffff"; the
            // do-while makes 0 still yield "0".
            std::uint64_t w = u;
            do {
                corps.insert(corps.begin(), chiffres[w % 16]);
                w /= 16;
            } while (w != 0);
        }
    }
    // As in printf, "%.0d" of 0 prints nothing at all.
    if (f.precision == 0 && v == 0)
        corps.clear();
    // The precision is a minimum digit count: "%.3d" of 7 gives "007".
    if (f.precision > 0 && corps.size() < std::size_t(f.precision))
        corps.insert(0, std::size_t(f.precision) - corps.size(), '0');
    std::string signe = f.type == 'd' ? Signe(f, negatif) : "";
    // The 0x prefix takes the sign's place, so Cadrer puts the padding zeros after it; zero gets
    // no prefix.
    if (f.diese && v != 0 && (f.type == 'x' || f.type == 'X'))
        signe = f.type == 'x' ? "0x" : "0X";
    // With a precision given, the 0 flag is ignored: "%05.2d" of 7 gives "   07".
    return Cadrer(f, signe, corps, f.precision < 0);
}

std::string Exposant(int e, bool majuscule)
{
    std::string t(1, majuscule ? 'E' : 'e');
    t += e < 0 ? '-' : '+';
    // The exponent has at least two digits: 5 gives "e+05" and -123 gives "e-123".
    std::string n = std::to_string(e < 0 ? -e : e);
    if (n.size() < 2)
        n.insert(n.begin(), '0');
    return t + n;
}

std::string Scientifique(double a, int prec, bool majuscule, bool point)
{
    int e = 0;
    // Asks for prec+1 significant digits, one before the point and prec after; e is the power of
    // ten of the leading digit. For example, 12345.678 at prec 2 gives "123" and 4, hence
    // "1.23e+04".
    const std::string d = ArrondirSignificatif(a, prec + 1, e);
    // Zero has no leading digit, so its exponent is fixed at 0, giving "0.000000e+00".
    if (a == 0.0)
        e = 0;
    std::string t(1, d[0]);
    // The # flag keeps the point even with no decimals: "%#.0e" of 3 gives "3.e+00".
    if (prec > 0 || point)
        t += '.';
    t += d.substr(1);
    return t + Exposant(e, majuscule);
}

std::string SansZerosFinaux(std::string t)
{
    const auto point = t.find('.');
    // Without a point there is nothing to trim, and "100" must keep its zeros.
    if (point == std::string::npos)
        return t;
    auto fin = t.find_first_of("eE");
    std::string suite = fin == std::string::npos ? "" : t.substr(fin);
    std::string m = t.substr(0, fin);
    // Only the mantissa is trimmed and the exponent is kept: "1.23000e+05" becomes "1.23e+05", and
    // "2.000" becomes "2".
    while (m.back() == '0')
        m.pop_back();
    if (m.back() == '.')
        m.pop_back();
    return m + suite;
}

std::string Reel(const TConversion &f, double v)
{
    // std::signbit also catches -0.0; the sign bit of a NaN is ignored.
    bool negatif = std::signbit(v) && !std::isnan(v);
    if (!std::isfinite(v)) {
        const std::string corps = std::isnan(v) ? "NAN" : "INF";
        // INF and NAN are padded only with blanks, never with zeros.
        return Cadrer(f, Signe(f, negatif), corps, false);
    }
    const double a = std::fabs(v);
    const bool majuscule = f.type == 'E' || f.type == 'G';
    std::string corps;
    switch (f.type) {
    case 'f': {
        // Two decimals when none is given, as every shown number expects.
        const int prec = f.precision < 0 ? 2 : f.precision;
        corps = ArrondirFixe(a, prec);
        // A value that rounds to zero is shown without sign, as the original
        // platform does: a note never shows "-0" for a reaction.
        if (corps.find_first_not_of("0.") == std::string::npos)
            negatif = false;
        if (prec == 0 && f.diese)
            corps += '.';
        break;
    }
    case 'e':
    case 'E':
        corps = Scientifique(a, f.precision < 0 ? 6 : f.precision, majuscule, f.diese);
        break;
    default: { // g, G
        int p = f.precision < 0 ? 6 : f.precision;
        // A precision of 0 counts as one significant digit, as in printf.
        if (p == 0)
            p = 1;
        int x = 0;
        // Rounding first fixes the exponent: 999999.5 at 6 digits rounds to 1000000, so x is 6 and
        // the value goes scientific as "1e+06".
        ArrondirSignificatif(a, p, x);
        if (a == 0.0)
            x = 0;
        // The fixed form is used when -4 <= x < p, with p-1-x decimals so that p significant
        // digits show. For example, 0.0001234 at p 6 has x -4 and 9 decimals, giving
        // "0.000123400", trimmed to "0.0001234".
        if (p > x && x >= -4) {
            corps = ArrondirFixe(a, p - 1 - x);
            if (f.diese && corps.find('.') == std::string::npos)
                corps += '.';
        } else {
            corps = Scientifique(a, p - 1, majuscule, f.diese);
        }
        if (!f.diese)
            corps = SansZerosFinaux(corps);
        break;
    }
    }
    return Cadrer(f, Signe(f, negatif), corps, true);
}

QString Texte(const TConversion &f, const QString &s)
{
    // The precision cuts the text to that many characters; the 0 flag has no effect on texts.
    QString t = f.precision >= 0 ? s.left(f.precision) : s;
    if (t.size() < f.largeur) {
        const QString blancs(f.largeur - t.size(), u' ');
        t = f.gauche ? t + blancs : blancs + t;
    }
    return t;
}

} // namespace

QString FormatTexte(const QString &format, std::initializer_list<TArgFormat> args)
{
    QString r;
    r.reserve(format.size() + 16);
    auto arg = args.begin();
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i++];
        if (c != u'%') {
            r += c;
            continue;
        }
        // "%%" writes one percent sign and takes no argument.
        if (i < n && format[i] == u'%') {
            r += u'%';
            ++i;
            continue;
        }
        TConversion f;
        // Flags come first, in any order, and may repeat.
        for (; i < n; ++i) {
            const char16_t u = format[i].unicode();
            if (u == '-')
                f.gauche = true;
            else if (u == '+')
                f.plus = true;
            else if (u == ' ')
                f.blanc = true;
            else if (u == '0')
                f.zero = true;
            else if (u == '#')
                f.diese = true;
            else
                break;
        }
        // Only ASCII digits form the width. The width and precision are clamped to PrecisionMax,
        // so "%99999d" cannot build a huge buffer.
        for (; i < n && format[i].isDigit() && format[i].unicode() <= '9'; ++i)
            f.largeur = std::min(f.largeur * 10 + (format[i].unicode() - '0'), PrecisionMax);
        if (i < n && format[i] == u'.') {
            ++i;
            // A point with no digits after it means precision 0, so "%.f" drops the decimals.
            f.precision = 0;
            for (; i < n && format[i].unicode() >= '0' && format[i].unicode() <= '9'; ++i)
                f.precision = std::min(f.precision * 10 + (format[i].unicode() - '0'), PrecisionMax);
        }
        // A conversion cut off at the end of the format, or one more conversion than there are
        // arguments, throws. Arguments left over after the last conversion are simply unused.
        if (i >= n || arg == args.end())
            FormatIncorrect(format);
        // Anything that is not a known letter, such as '*' or 'l', reaches the default case and
        // throws.
        f.type = char(format[i++].unicode());
        const TArgFormat &a = *arg++;
        switch (f.type) {
        case 'd':
        case 'u':
        case 'x':
        case 'X':
            if (!std::holds_alternative<std::int64_t>(a))
                FormatIncorrect(format);
            r += QString::fromLatin1(Entier(f, std::get<std::int64_t>(a)));
            break;
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            // The real conversions accept integers and widen them to double; the integer
            // conversions do not accept doubles.
            if (std::holds_alternative<QString>(a))
                FormatIncorrect(format);
            r += QString::fromLatin1(Reel(f, std::holds_alternative<double>(a)
                                                   ? std::get<double>(a)
                                                   : double(std::get<std::int64_t>(a))));
            break;
        case 's':
            if (!std::holds_alternative<QString>(a))
                FormatIncorrect(format);
            r += Texte(f, std::get<QString>(a));
            break;
        default:
            FormatIncorrect(format);
        }
    }
    return r;
}

} // namespace orvane
