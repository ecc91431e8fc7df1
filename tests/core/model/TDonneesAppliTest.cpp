/*
 * Checks the text image of a case. DAToStr writes it and StrToDA reads it back, rounding values to
 * two decimals. StrToDA replaces some zero or empty values with defaults and consumes the text it
 * reads. The tests cover the exact image of a new case, the round trip and its stability, line
 * endings, locale independence, the modified state derived from the image's CRC, copying, and the
 * notification sent for each calculation state.
 */
#include "model/TDonneesAppli.h"
#include "shared/Crc32.h"
#include "shared/DialoguesScript.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace orvane;

namespace {
// Each empty text block of a new case is written as this pair of lines.
const QString Vide = QStringLiteral("< délimstr A >\r\n< délimstr A >\r\n");
}

TEST(TexteCas, ImageDUnNouveauCas)
{
    TDonneesAppli da;
    da.InitDA();
    EXPECT_EQ(da.DAToStr(),
              QStringLiteral("\r\n\r\n\r\n"
                             "0.00 0.00 0.00 0.00 0.00 1.00 1.35 1.50 10 5 9 1.10 0.90 30.00 0 0\r\n")
                  + Vide + Vide + QStringLiteral("\r\n\r\n0 0 100 0"));
    EXPECT_FALSE(da.Modified());
    // DA_CRC is the CRC of the image itself, so any change visible in the image changes it.
    EXPECT_EQ(da.DA_CRC, CRCChaine(da.DAToStr()));
    EXPECT_EQ(da.ResultatCalcul(), 0);
}

TEST(TexteCas, LectureDUnTexteVideDonneLesValeursDeRemplacement)
{
    TDonneesAppli da;
    da.InitDA();
    QString s;
    // The empty text leaves some zero values at 0 and replaces others with defaults, for example
    // 35 for the friction angle and 7 for the minimum joint count.
    da.StrToDA(s);
    const TData &d = da.Data;
    EXPECT_TRUE(da.Indice.isEmpty() && da.Repere.isEmpty() && d.JointsTxt.isEmpty());
    EXPECT_EQ(d.SigMacoELUMPa, 0);
    EXPECT_EQ(d.CoefPondG, 0);
    EXPECT_EQ(d.AngFrottMaxDeg, 35);
    EXPECT_EQ(d.NbJointsMin, 7);
    EXPECT_EQ(d.NbPtsPassage, 7);
    EXPECT_EQ(d.NbPasEffort, 50);
    EXPECT_EQ(d.CoefHSup, 1.1);
    EXPECT_EQ(d.CoefHInf, 0.9);
    EXPECT_EQ(d.DataCalq.NbPixParM, 0);
    EXPECT_TRUE(da.Modified()); // the CRC is that of the new content
}

TEST(TexteCas, AllerRetourArrondiEtRemplacements)
{
    TDonneesAppli a;
    a.InitDA();
    a.Indice = QStringLiteral("B");
    a.DateIndice = QStringLiteral("12/03/2024");
    a.Repere = QStringLiteral("Voûte amont");
    TData &d = a.Data;
    d.NivSolFini = 5.456;     // rounds to 5.46
    // 1800.125 is exact in binary, so this is a true tie and the rounding rule decides it:
    // 1800.13.
    d.PoiVolRempl = 1800.125; // exact half: away from zero
    d.CreuxJoint = 0.014;
    d.NbJointsMin = 0;
    d.NbPtsPassage = -3;      // negative: kept
    d.CoefHSup = 0;
    d.NbClavBloqGD = {1, 2};
    d.JointsTxt = QStringLiteral("0 0 0 1\r\n1 0 1 1\r\n");
    d.ChargesTxt = QStringLiteral("R G P 3 1000\r\n< délimstr A >");
    d.DataCalq.PathImage = QStringLiteral("C:\\photos\\pont.jpg");
    d.DataCalq.jointspix = QStringLiteral("10 20 30 40");
    d.DataCalq.XrefPix = -5;
    // The tracing values keep more than two decimals, as the check after reading shows.
    d.DataCalq.NiveauPtRef = 12.345678901234;

    const QString image = a.DAToStr();
    TDonneesAppli b;
    b.InitDA();
    QString s = image;
    b.StrToDA(s);
    // StrToDA consumes what it reads, so an image read whole leaves nothing behind.
    EXPECT_TRUE(s.isEmpty());

    EXPECT_EQ(b.Repere, a.Repere);
    EXPECT_EQ(b.Data.NivSolFini, 5.46);
    EXPECT_EQ(b.Data.PoiVolRempl, 1800.13);
    EXPECT_EQ(b.Data.CreuxJoint, 0.01);
    EXPECT_EQ(b.Data.NbJointsMin, 7);
    EXPECT_EQ(b.Data.NbPtsPassage, -3);
    EXPECT_EQ(b.Data.CoefHSup, 1.1);
    EXPECT_EQ(b.Data.NbClavBloqGD, (TV2I{1, 2}));
    EXPECT_EQ(b.Data.JointsTxt, d.JointsTxt);
    EXPECT_EQ(b.Data.ChargesTxt, d.ChargesTxt);
    EXPECT_EQ(b.Data.DataCalq.PathImage, d.DataCalq.PathImage);
    EXPECT_EQ(b.Data.DataCalq.jointspix, d.DataCalq.jointspix);
    EXPECT_EQ(b.Data.DataCalq.XrefPix, -5);
    EXPECT_EQ(b.Data.DataCalq.NbPixParM, 100);
    EXPECT_EQ(b.Data.DataCalq.NiveauPtRef, 12.345678901234);

    // Once rounded and replaced, the image is stable.
    TDonneesAppli c;
    c.InitDA();
    QString s2 = b.DAToStr();
    c.StrToDA(s2);
    EXPECT_EQ(c.DAToStr(), b.DAToStr());
}

TEST(TexteCas, ListeAvecOuSansFinDeLigneRevientInchangee)
{
    // With a final CRLF, without one, and empty: each form must come back as it was.
    for (const QString &t : {QStringLiteral("0 0 0 1\r\n2 0 2 1\r\n"), QStringLiteral("0 0 0 1\r\n2 0 2 1"),
                             QString()}) {
        TDonneesAppli a, b;
        a.InitDA();
        a.Data.JointsTxt = t;
        a.Data.ChargesTxt = t;
        b.InitDA();
        QString s = a.DAToStr();
        b.StrToDA(s);
        EXPECT_EQ(b.Data.JointsTxt, t);
        EXPECT_EQ(b.Data.ChargesTxt, t);
    }
}

TEST(TexteCas, ImageIndependanteDeLaLocale)
{
    // The returned pointer may be overwritten by the next setlocale call, so its text is copied
    // before the locale changes.
    const char *ancienne = std::setlocale(LC_NUMERIC, nullptr);
    const std::string garde = ancienne ? ancienne : "C";
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    TDonneesAppli a, b;
    a.InitDA();
    a.Data.NivSolFini = 2.5;
    a.Data.DataCalq.NiveauPtRef = 0.25;
    QString s = a.DAToStr();
    b.InitDA();
    b.StrToDA(s);
    // Restored before the checks so that later tests run in the original locale.
    std::setlocale(LC_NUMERIC, garde.c_str());
    // The image uses a point as decimal separator even under a comma locale.
    EXPECT_TRUE(a.DAToStr().contains(QStringLiteral("2.50 0.00")));
    EXPECT_EQ(b.Data.NivSolFini, 2.5);
    EXPECT_EQ(b.Data.DataCalq.NiveauPtRef, 0.25);
}

TEST(TexteCas, EtatModifieParCRC)
{
    TDonneesAppli a;
    a.InitDA();
    // 0.1 + 0.001 still prints as 0.10, so the image and its CRC are unchanged.
    a.Data.CreuxJoint += 0.001; // below the image's rounding
    a.CalCRC();
    EXPECT_FALSE(a.Modified());
    a.Repere = QStringLiteral("P1");
    a.CalCRC();
    EXPECT_TRUE(a.Modified());

    // A copy carries the modified state but no result.
    a.SetResultatCalcul(1);
    a.Data.NbFuniOk = 4;
    TDonneesAppli b;
    b.InitDA();
    b.CopierDA(a);
    EXPECT_TRUE(b.Modified());
    EXPECT_EQ(b.DA_CRC, a.DA_CRC);
    EXPECT_EQ(b.DA_CRCdsk, a.DA_CRCdsk);
    EXPECT_EQ(b.Repere, QStringLiteral("P1"));
    EXPECT_EQ(b.ResultatCalcul(), 0);
    EXPECT_EQ(b.Data.NbFuniOk, 0);

    // Copying an object onto itself must leave its content intact.
    b.CopierDA(b);
    EXPECT_EQ(b.Repere, QStringLiteral("P1"));

    a.ClearModified();
    EXPECT_FALSE(a.Modified());
}

TEST(TexteCas, ChaqueEtatDeCalculEstNotifie)
{
    int n = 0;
    // A global callback. InitDA fires it once, each SetResultatCalcul fires it, and so does
    // NoterFinCalcul.
    NotificationEtatCalcul = [&n] { ++n; };
    TDonneesAppli a;
    a.InitDA();
    EXPECT_EQ(n, 1);
    a.SetResultatCalcul(-1);
    a.SetResultatCalcul(-1); // even when unchanged
    EXPECT_EQ(n, 3);
    EXPECT_EQ(a.ResultatCalcul(), -1);
    // A fault inside the calculation keeps the state but is told too.
    a.NoterFinCalcul(TDonneesAppli::fcArret, QStringLiteral("refusé"));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(a.ResultatCalcul(), -1);
    // Cleared so that no later call reaches a lambda holding a reference to this test's n.
    NotificationEtatCalcul = nullptr;
}
