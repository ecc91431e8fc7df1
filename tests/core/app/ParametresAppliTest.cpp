/*
 * Tests the program's settings file. LireParametresAppli parses name=value lines into the global
 * defaults. A case stored with zero takes those defaults when it is read back.
 * CheminParametresAppli looks for the file beside the program, then in the configuration folder.
 * The defaults are process-wide globals, so the fixture resets them to 7, 7, 50, 1.1 and 0.9
 * before and after each test.
 */
#include "app/InterfaceAppli.h"
#include "app/ParametresAppli.h"
#include "document/TDocFich.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct TDefauts
{
    int NbJointsMin, NbPtsPassage, NbPasEffort;
    double CoefHSup, CoefHInf;
    // The defaulted == lets one EXPECT_EQ compare all five values.
    bool operator==(const TDefauts &) const = default;
};

TDefauts Defauts()
{
    return {DefautNbJointsMin, DefautNbPtsPassage, DefautNbPasEffort, DefautCoefHSup, DefautCoefHInf};
}

class ParametresAppli : public ::testing::Test
{
protected:
    void SetUp() override { Remettre({7, 7, 50, 1.1, 0.9}); }
    void TearDown() override { Remettre({7, 7, 50, 1.1, 0.9}); }
    static void Remettre(const TDefauts &d)
    {
        DefautNbJointsMin = d.NbJointsMin;
        DefautNbPtsPassage = d.NbPtsPassage;
        DefautNbPasEffort = d.NbPasEffort;
        DefautCoefHSup = d.CoefHSup;
        DefautCoefHInf = d.CoefHInf;
    }
};

TEST_F(ParametresAppli, Lignes)
{
    struct TCas
    {
        const char *Texte;
        TDefauts Attendu;
    };
    // Each row shows its own effect only. Names match whatever their case. A line starting with
    // ';' is skipped, even after blanks. Unknown names and values that are not numbers are
    // ignored.
    const TCas cas[] = {
        {"NbPasEffort=20", {7, 7, 20, 1.1, 0.9}},
        {"nbptspassage=9", {7, 9, 50, 1.1, 0.9}},
        {";NbJointsMin=3", {7, 7, 50, 1.1, 0.9}},
        {"  ; NbJointsMin=3\r\nNbJointsMin=4", {4, 7, 50, 1.1, 0.9}},
        {"\r\nCoefHSup=1.5\r\nCoefHInf=0.5\r\nAutre=3\r\n", {7, 7, 50, 1.5, 0.5}},
        {"NbPasEffort=abc\r\nCoefHSup=x", {7, 7, 50, 1.1, 0.9}},
        // Bounds of what the fields accept.
        {"NbJointsMin=2\r\nNbPtsPassage=100000", {2, 100000, 50, 1.1, 0.9}},
        {"NbJointsMin=1\r\nNbPtsPassage=100001\r\nNbPasEffort=-5", {7, 7, 50, 1.1, 0.9}},
        {"CoefHSup=1\r\nCoefHInf=1", {7, 7, 50, 1.0, 1.0}},
        {"CoefHSup=0.99\r\nCoefHInf=1.01", {7, 7, 50, 1.1, 0.9}},
        {"CoefHInf=0", {7, 7, 50, 1.1, 0.9}},
        {"CoefHSup=1e999\r\nCoefHInf=-0.5", {7, 7, 50, 1.1, 0.9}},
        // A factor a case would round to 0.00 is refused; 0.005 rounds to 0.01.
        {"CoefHInf=0.004", {7, 7, 50, 1.1, 0.9}},
        {"CoefHInf=0.0049999", {7, 7, 50, 1.1, 0.9}},
        {"CoefHInf=1e-300", {7, 7, 50, 1.1, 0.9}},
        {"CoefHInf=0.005", {7, 7, 50, 1.1, 0.005}},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Texte);
        // SetUp is called by hand so each row starts from the fixture values, not from the
        // previous row's result.
        SetUp();
        LireParametresAppli(QString::fromUtf8(c.Texte));
        EXPECT_EQ(Defauts(), c.Attendu);
    }
}

// A case stored with 0 steps takes the value of the file when it is read.
TEST_F(ParametresAppli, ValeurNulleDUnCasLu)
{
    LireParametresAppli(QStringLiteral("NbPasEffort=20"));
    TDonneesAppli a;
    a.InitDA();
    // Zero marks the value as unset. After a round trip through DAToStr and StrToDA, it becomes
    // the file's 20.
    a.Data.NbPasEffort = 0;
    QString image = a.DAToStr();
    TDonneesAppli b;
    b.StrToDA(image);
    EXPECT_EQ(b.Data.NbPasEffort, 20);
}

// A case left at 0 takes the file's factor and still holds a factor above 0
// once its inputs are rounded.
TEST_F(ParametresAppli, CoefHInfDuFichierResteDansLaBorneApresArrondi)
{
    // The file refuses 0.003, so the default 0.9 applies, and it accepts 0.006. Either way, the
    // factor read back must lie above 0 and at most 1.
    for (const char *texte : {"CoefHInf=0.003", "CoefHInf=0.006"}) {
        SCOPED_TRACE(texte);
        SetUp();
        LireParametresAppli(QString::fromUtf8(texte));
        TDonneesAppli a;
        a.InitDA();
        a.Data.CoefHInf = 0;
        QString image = a.DAToStr();
        TDonneesAppli b;
        b.StrToDA(image);
        EXPECT_GT(b.Data.CoefHInf, 0.0);
        EXPECT_LE(b.Data.CoefHInf, 1.0);
    }
}

TEST_F(ParametresAppli, FichierBesideLeProgrammeSinonDansLaConfiguration)
{
    QTemporaryDir appli, config;
    ASSERT_TRUE(appli.isValid() && config.isValid());
    // Neither folder holds the file, so the path is empty.
    EXPECT_EQ(CheminParametresAppli(appli.path(), config.path()), QString());

    const auto ecrire = [](const QString &dossier, const QByteArray &contenu) {
        QFile f(QDir(dossier).filePath(NomFichierParametres));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    };
    ecrire(config.path(), "NbPtsPassage=11\r\n");
    EXPECT_EQ(CheminParametresAppli(appli.path(), config.path()),
              QDir(config.path()).filePath(NomFichierParametres));
    ecrire(appli.path(), "NbPtsPassage=12\r\n");
    // When both folders hold the file, the one beside the program wins.
    EXPECT_EQ(CheminParametresAppli(appli.path(), config.path()),
              QDir(appli.path()).filePath(NomFichierParametres));
    // A folder under the name is no file to read.
    QTemporaryDir vide;
    ASSERT_TRUE(QDir(vide.path()).mkdir(NomFichierParametres));
    // A directory bearing the file's name is not taken, and an empty configuration path then
    // yields an empty result.
    EXPECT_EQ(CheminParametresAppli(vide.path(), QString()), QString());
}

} // namespace
