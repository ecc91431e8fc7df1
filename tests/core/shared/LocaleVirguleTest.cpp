/*
 * Checks that formatting and parsing of numbers keep '.' as decimal separator while both the C
 * library and Qt's default locale use ','. The fixture switches both locales before each test and
 * restores them afterwards. The second test writes a text file of numbers, reloads it and parses
 * it back field by field.
 */
#include "shared/FichiersTexte.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace orvane;

namespace {

// The user's locale as the application adopts it on Linux: ',' as decimal
// separator both for the C library and for Qt.
class LocaleVirgule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both previous locales are kept so TearDown can restore them, and later tests in the
        // process are not left in the French locale.
        FAncienneC = std::setlocale(LC_ALL, nullptr);
        FAncienneQt = QLocale();
        ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr)
            << "the locale fr_FR.UTF-8 is missing (scripts/install-deps.sh generates it)";
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Without these checks a pass would prove nothing, since a locale that failed to switch
        // would already use '.'.
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
        ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, FAncienneC.c_str());
        QLocale::setDefault(FAncienneQt);
    }

private:
    std::string FAncienneC;
    QLocale FAncienneQt;
};

} // namespace

TEST_F(LocaleVirgule, ConversionsRestentAuPoint)
{
    EXPECT_EQ(Formater("%.2f|%6.2f|%10.0f|%e|%g", 1234.5, -0.125, 12.5, 1.5, 0.25),
              QStringLiteral("1234.50| -0.13|        13|1.500000e+00|0.25"));
    EXPECT_EQ(ReelVersTexte(1.5e-7), QStringLiteral("1.5E-7"));
    EXPECT_EQ(ReelVersTexte(-2.75), QStringLiteral("-2.75"));
    double v = 0;
    EXPECT_TRUE(TexteVersReel(QStringLiteral("2.75"), v));
    EXPECT_EQ(v, 2.75);
    // A comma is refused even under the French locale, and the failed parse leaves v at 2.75.
    EXPECT_FALSE(TexteVersReel(QStringLiteral("2,75"), v));
    EXPECT_EQ(v, 2.75);
}

TEST_F(LocaleVirgule, FichierDeNombresEcritEtRelu)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("nombres.txt"));
    const double valeurs[] = {0.1, -1234.5678, 1e-9, 6.02e23};
    QString texte = QStringLiteral("Coef=%1\r\n").arg(ReelVersTexte(1.1));
    for (double x : valeurs)
        texte += ReelVersTexte(x) + u'\t';
    texte += Formater("%.3f\r\n", 2.0 / 3);
    RangerFichierTexte(texte, chemin);

    QString relu;
    ASSERT_FALSE(ChargerTexte(chemin, relu)); // plain ASCII
    EXPECT_EQ(relu, QStringLiteral("Coef=1.1\r\n0.1\t-1234.5678\t1E-9\t6.02E23\t0.667\r\n"));
    // Key lookup ignores case, so "coef" finds "Coef=".
    EXPECT_EQ(ValeurCleReel(QStringLiteral("coef"), relu, 0), 1.1);
    ExtraireLigne(relu);
    for (double x : valeurs)
        EXPECT_EQ(LireReelTab(relu), x);
    // The last field still carries the line's CR LF and reads as 0.667 all the same.
    EXPECT_EQ(LireReelTab(relu), 0.667);
}
