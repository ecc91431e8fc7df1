/*
 * Tests conversions between text and numbers. TexteVersEntier and TexteVersReel report success and
 * leave their output untouched on failure, while EntierDef and ReelDef return a default instead.
 * Rogner and its one-sided forms trim control codes. ReelVersTexte writes reals in a general form
 * that must parse back.
 */
#include "shared/Nombres.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace orvane;

TEST(Nombres, EntierAccepteLesFormesDuTexte)
{
    // Hex may start with $, x, X or 0x and is read as 32 unsigned bits taken as int, so $FFFFFFFF
    // is -1 and $80000000 is INT_MIN. A ninth digit is accepted when it is a leading zero.
    const struct { const char16_t *texte; int attendu; } cas[] = {
        {u"12", 12}, {u"   12", 12}, {u"+7", 7}, {u"-7", -7}, {u"0", 0},
        {u"$ff", 255}, {u"xFF", 255}, {u"X10", 16}, {u"0x1A", 26}, {u"-$10", -16},
        {u"$FFFFFFFF", -1}, {u"$0FFFFFFFF", -1}, {u"$80000000", INT_MIN},
        {u"2147483647", INT_MAX}, {u"-2147483648", INT_MIN}, {u"007", 7},
    };
    for (const auto &c : cas) {
        int v = 999;
        EXPECT_TRUE(TexteVersEntier(QString::fromUtf16(c.texte), v)) << QString::fromUtf16(c.texte).toStdString();
        EXPECT_EQ(v, c.attendu) << QString::fromUtf16(c.texte).toStdString();
    }
}

TEST(Nombres, EntierRefuseEtGardeLaValeur)
{
    // Leading spaces pass, but a leading tab or any trailing blank does not. Decimal values must
    // fit in int and hex in 32 bits. The prefix 0X, non-ASCII digits, reals and bare signs or
    // prefixes are all refused.
    const char16_t *cas[] = {
        u"", u" ", u"12 ", u"1 2", u"\t12", u"2147483648", u"-2147483649", u"99999999999999999999",
        u"$", u"0x", u"x", u"+", u"-", u"1.5", u"1e3", u"$100000000", u"$1FFFFFFFF", u"0X10",
        u"\u0663", u"12a", u"--1",
    };
    for (const char16_t *t : cas) {
        int v = 42;
        EXPECT_FALSE(TexteVersEntier(QString::fromUtf16(t), v)) << QString::fromUtf16(t).toStdString();
        EXPECT_EQ(v, 42);
        EXPECT_EQ(EntierDef(QString::fromUtf16(t), -3), -3);
    }
}

TEST(Nombres, ReelAccepteLesFormesDuTexte)
{
    // Spaces are trimmed on both sides. An underflow such as 1e-400 becomes 0 and still counts as
    // success.
    const struct { const char16_t *texte; double attendu; } cas[] = {
        {u"1.5", 1.5}, {u"  1.5  ", 1.5}, {u"-2", -2.0}, {u"+.5", 0.5}, {u"5.", 5.0},
        {u"1e3", 1000.0}, {u"1E-2", 0.01}, {u"2.5e+1", 25.0}, {u"0.1", 0.1},
        {u"1e-400", 0.0}, {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto &c : cas) {
        double v = 999;
        EXPECT_TRUE(TexteVersReel(QString::fromUtf16(c.texte), v)) << QString::fromUtf16(c.texte).toStdString();
        EXPECT_EQ(v, c.attendu) << QString::fromUtf16(c.texte).toStdString();
    }
}

TEST(Nombres, ReelRefuseEtDonneLeDefaut)
{
    // Overflow, the words inf and nan, hex, grouping spaces, a comma and a trailing U+00A0 all
    // fail. ReelDef falls back to 0.0 when no default is given.
    const char16_t *cas[] = {
        u"", u" ", u".", u"1,5", u"1.2.3", u"1e", u"1e+", u"e5", u"inf", u"nan", u"INF",
        u"1e400", u"\t1", u"0x10", u"1 000", u"--1", u"1.5x", u"1.5\u00A0",
    };
    for (const char16_t *t : cas) {
        double v = 42;
        EXPECT_FALSE(TexteVersReel(QString::fromUtf16(t), v)) << QString::fromUtf16(t).toStdString();
        EXPECT_EQ(v, 42);
        EXPECT_EQ(ReelDef(QString::fromUtf16(t)), 0.0);
        EXPECT_EQ(ReelDef(QString::fromUtf16(t), 7.5), 7.5);
    }
}

TEST(Nombres, RognerOteLesCodesJusquA32)
{
    // Tab, U+0001, CR and LF all go; text made only of such codes trims to a null QString.
    const QString s = QStringLiteral("\t\x01 a b \r\n");
    EXPECT_EQ(Rogner(s), QStringLiteral("a b"));
    EXPECT_EQ(RognerGauche(s), QStringLiteral("a b \r\n"));
    EXPECT_EQ(RognerDroite(s), QStringLiteral("\t\x01 a b"));
    EXPECT_EQ(Rogner(QStringLiteral(" \t ")), QString());
    // U+00A0 is above 32: kept.
    EXPECT_EQ(Rogner(QStringLiteral("\u00A0x")), QStringLiteral("\u00A0x"));
}

TEST(Nombres, ReelVersTexteFormeGenerale)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Values keep fifteen significant digits with trailing zeros dropped. The exponent form, with
    // upper-case E, no plus sign and no padded digits, is used from 1E15 up and below 0.0001.
    // 999999999999999.9 rounds to 1E15 before that choice, and negative zero prints as 0.
    const struct { double v; const char *attendu; } cas[] = {
        {0.0, "0"}, {-0.0, "0"}, {1.5, "1.5"}, {-2.0, "-2"}, {0.1, "0.1"}, {100.0, "100"},
        {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1e20, "1E20"},
        {1.5e-7, "1.5E-7"}, {0.0001, "0.0001"}, {0.00001, "1E-5"},
        {1234567890123456789.0, "1.23456789012346E18"}, {-1.25e-300, "-1.25E-300"},
        {999999999999999.9, "1E15"}, {std::nan(""), "NAN"}, {inf, "INF"}, {-inf, "-INF"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ReelVersTexte(c.v), QString::fromLatin1(c.attendu)) << c.attendu;
}

TEST(Nombres, ReelVersTexteRelu)
{
    for (double v : {0.1, 1.0 / 7, 12345.6789, -3.75e-12, 6.02e23}) {
        double r = 0;
        ASSERT_TRUE(TexteVersReel(ReelVersTexte(v), r));
        // Rounding to fifteen digits keeps the relative error of each value under 1e-14.
        EXPECT_NEAR(r, v, std::fabs(v) * 1e-14);
    }
}
