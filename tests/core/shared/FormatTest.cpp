/*
 * Checks FormatTexte and Formater, which turn printf-style patterns into QString. FormatTexte
 * takes the pattern and a braced list of values, and Formater takes the values as trailing
 * arguments. Reals, integers and texts each get table-driven cases. A last test requires that a
 * pattern not matching its arguments raises EErreur with a fixed message naming the pattern.
 */
#include "shared/Erreur.h"
#include "shared/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

TEST(Format, ReelsArrondisAuPlusPresDemiLoinDeZero)
{
    // Exact ties such as 0.5, 2.5 and 0.125 go away from zero, not to even. A bare %f or %0f gives
    // two decimals while %e keeps six. A width narrower than the result never truncates it (%9.2f
    // of 1234567.891). A negative value that rounds to zero prints without its sign.
    const struct { const char *format; double v; const char *attendu; } cas[] = {
        {"%.2f", 0.125, "0.13"}, {"%.0f", 12.5, "13"}, {"%.0f", -12.5, "-13"},
        {"%.0f", 0.5, "1"}, {"%.0f", 2.5, "3"}, {"%.1f", 0.25, "0.3"}, {"%.1f", -0.25, "-0.3"},
        {"%.0f", 9.5, "10"}, {"%.2f", 99.995, "100.00"}, // 99.995 is 99.99499999...
        {"%.2f", 1.005, "1.00"}, {"%.2f", 2.675, "2.67"}, {"%.1f", 9.95, "9.9"},
        {"%.1f", 1125899906842624.25, "1125899906842624.3"}, // exact tie with a coarse ulp
        {"%.2f", 0.0, "0.00"}, {"%.0f", 0.4, "0"}, {"%.2f", -0.001, "0.00"}, {"%.0f", -0.4, "0"}, {"%.1f", -0.0, "0.0"},
        {"%f", 3.14159, "3.14"}, {"%0f", 1.5, "1.50"}, {"%6.2f", 3.14159, "  3.14"},
        {"%5.2f", -1.5, "-1.50"}, {"%10.0f", 1234.5, "      1235"}, {"%8.3f", 2.0, "   2.000"},
        {"%-7.1f|", 2.25, "2.3    |"}, {"%07.2f", -1.5, "-001.50"}, {"%+.1f", 1.0, "+1.0"},
        {"%.2f", 1e20, "100000000000000000000.00"}, {"%9.2f", 1234567.891, "1234567.89"},
        {"%e", 12345.678, "1.234568e+04"}, {"%.1e", 0.125, "1.3e-01"}, {"%.2E", 0.0, "0.00E+00"},
        {"%.0e", 9.5, "1e+01"}, {"%e", 1e-300, "1.000000e-300"},
        {"%g", 0.0001, "0.0001"}, {"%g", 1e-5, "1e-05"}, {"%g", 123456.0, "123456"},
        {"%g", 1234567.0, "1.23457e+06"}, {"%g", 0.5, "0.5"}, {"%.3g", 2.5, "2.5"},
        {"%g", 0.0, "0"}, {"%.2g", 99.5, "1e+02"}, {"%G", 1e-10, "1E-10"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(FormatTexte(QString::fromLatin1(c.format), {c.v}), QString::fromLatin1(c.attendu))
            << c.format << " " << c.v;
}

TEST(Format, ReelsNonFinis)
{
    // Non-finite values print as upper-case NAN and INF. Width still pads them with spaces, and
    // the 0 flag does not zero-fill them.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Formater("%.2f", std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(Formater("%6.0f", inf), QStringLiteral("   INF"));
    EXPECT_EQ(Formater("%06.0f", -inf), QStringLiteral("  -INF"));
}

TEST(Format, Entiers)
{
    // Values are passed as 64-bit, yet %x, %X and %u show only the low 32 bits, so -1 gives
    // FFFFFFFF and 4294967295, while %d prints INT64_MIN in full. Precision is a minimum digit
    // count zero-filled after the sign, and %.0d of 0 prints nothing.
    const struct { const char *format; qint64 v; const char *attendu; } cas[] = {
        {"%d", -7, "-7"}, {"%2.2d", 5, "05"}, {"%2.2d", 123, "123"}, {"%10.10d", 42, "0000000042"},
        {"%.3d", -5, "-005"}, {"%5d", 42, "   42"}, {"%-5d|", 42, "42   |"}, {"%05d", -42, "-0042"},
        {"%+d", 5, "+5"}, {"% d", 5, " 5"}, {"%7d", 0, "      0"}, {"%x", 255, "ff"},
        {"%X", -1, "FFFFFFFF"}, {"%08X", 48879, "0000BEEF"}, {"%u", -1, "4294967295"},
        {"%d", INT64_MIN, "-9223372036854775808"}, {"%#x", 255, "0xff"}, {"%.0d", 0, ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(FormatTexte(QString::fromLatin1(c.format), {std::int64_t(c.v)}), QString::fromLatin1(c.attendu))
            << c.format;
}

TEST(Format, TextesEtMelanges)
{
    EXPECT_EQ(Formater("|%16s |", QStringLiteral("onglet")), QStringLiteral("|          onglet |"));
    // Width counts characters, so é takes one of the four places.
    EXPECT_EQ(Formater("%-4s|", QStringLiteral("é")), QStringLiteral("é   |"));
    EXPECT_EQ(Formater("%.2s", QStringLiteral("abcdef")), QStringLiteral("ab"));
    EXPECT_EQ(Formater("100 %% %s", QStringLiteral("sûr")), QStringLiteral("100 % sûr"));
    EXPECT_EQ(Formater("%d\t%s\t%6.2f\t%10.0f", 3, QStringLiteral("x"), 2.5, 1e6),
              QStringLiteral("3\tx\t  2.50\t   1000000"));
    EXPECT_EQ(Formater("Orvane%2.2d", 7), QStringLiteral("Orvane07"));
    EXPECT_EQ(Formater("%.2f", 3), QStringLiteral("3.00")); // an integer where a real is due
    EXPECT_EQ(Formater("sans argument"), QStringLiteral("sans argument"));
}

TEST(Format, FormatIncompatibleLeveUneErreur)
{
    const auto attendu = [](const char *f) {
        return QStringLiteral("Format '%1' incorrect ou incompatible avec l'argument").arg(QLatin1String(f));
    };
    // Passes only if the call throws EErreur whose message quotes the whole pattern; a normal
    // return records a failure.
    const auto verifier = [&](const char *f, auto &&appel) {
        try {
            appel();
            ADD_FAILURE() << f;
        } catch (const EErreur &e) {
            EXPECT_EQ(e.Message(), attendu(f));
        }
    };
    verifier("%d", [] { Formater("%d", 1.5); });
    verifier("%s", [] { Formater("%s", 1); });
    verifier("%f", [] { Formater("%f", QStringLiteral("1")); });
    // Too few arguments, an unknown conversion letter and a pattern ending inside a specification
    // raise the same error as a type mismatch.
    verifier("%d %d", [] { Formater("%d %d", 1); });
    verifier("%q", [] { Formater("%q", 1); });
    verifier("%5", [] { Formater("%5", 1); });
}
