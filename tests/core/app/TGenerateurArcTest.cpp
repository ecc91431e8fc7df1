#include "app/TGenerateurArc.h"
#include "model/TDonneesAppli.h"
#include "model/ValidationCas.h"
#include "shared/DialoguesScript.h"

#include <QStringList>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TGenerateurArc Arc(double lg, double fl, double hclav, int nbclav, double lrgpied = 0)
{
    TGenerateurArc g;
    g.lg = lg;
    g.fl = fl;
    g.hclav = hclav;
    g.nbclav = nbclav;
    g.lrgpied = lrgpied;
    return g;
}

QStringList Lignes(const QString &t)
{
    QStringList l = t.split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.takeLast(), QString()); // every line ends with CR LF
    return l;
}

TEST(GenerateurArc, HalfCircleGivesTheJointsOfTheMeanCircle)
{
    const TGenerateurArc g = Arc(10, 5, 0.5, 4);
    ASSERT_EQ(g.Controle(), QString());
    const QStringList l = Lignes(g.Generer());
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("  -4.750    0.000   -5.250    0.000"));
    EXPECT_EQ(l[2], QStringLiteral("   0.000    4.750    0.000    5.250"));
    EXPECT_EQ(l[4], QStringLiteral("   4.750    0.000    5.250    0.000"));
    // 45 degrees: 4.75 / sqrt(2) and 5.25 / sqrt(2)
    EXPECT_EQ(l[1], QStringLiteral("  -3.359    3.359   -3.712    3.712"));
}

TEST(GenerateurArc, SegmentalArchKeepsSpanAndRiseOnTheMeanLine)
{
    // span 8, rise 2: R = 5, centre at y = -3; the mean line passes the
    // springings at (+-4, 0) and the crown at (0, 2).
    const TGenerateurArc g = Arc(8, 2, 1, 3);
    ASSERT_EQ(g.Controle(), QString());
    EXPECT_DOUBLE_EQ(g.Rayon(), 5);
    const QStringList l = Lignes(g.Generer());
    ASSERT_EQ(l.size(), 4);
    // intrados 4.5 and extrados 5.5 along (-0.8, 0.6) from the centre
    EXPECT_EQ(l[0], QStringLiteral("  -3.600   -0.300   -4.400    0.300"));
    EXPECT_EQ(l[3], QStringLiteral("   3.600   -0.300    4.400    0.300"));
}

TEST(GenerateurArc, DomeQuarterEndsEachJointWithItsWidth)
{
    const TGenerateurArc g = Arc(10, 5, 0.5, 5, 2);
    ASSERT_EQ(g.Controle(), QString());
    const QStringList l = Lignes(g.Generer());
    ASSERT_EQ(l.size(), 6);
    const QStringList largeurs = {"2.000", "1.618", "0.618", "0.618", "1.618", "2.000"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(l[i].size(), 44) << l[i].toStdString();
        EXPECT_EQ(l[i].right(9), QStringLiteral("    ") + largeurs[i]);
    }
}

TEST(GenerateurArc, RefusedDataGiveTheirMessage)
{
    struct Cas
    {
        TGenerateurArc g;
        QString debut;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Cas cas[] = {
        {Arc(10, 5.01, 0.5, 4), TGenerateurArc::MsgFlecheExcessive},
        {Arc(10, 5, 0.5, 4, 2), TGenerateurArc::MsgCoupolePaire},
        {Arc(0, 0, 0.5, 4), QStringLiteral("la portée doit être positive")},
        {Arc(-10, -5, 0.5, 4), QStringLiteral("la portée doit être positive")},
        {Arc(nan, 2, 0.5, 4), QStringLiteral("la portée doit être positive")},
        {Arc(10, 0, 0.5, 4), QStringLiteral("la flèche doit être positive")},
        {Arc(10, -1, 0.5, 4), QStringLiteral("la flèche doit être positive")},
        {Arc(10, 5, 0.5, 0), QStringLiteral("il faut au moins un claveau")},
        {Arc(10, 5, 0.5, -3), QStringLiteral("il faut au moins un claveau")},
        {Arc(10, 5, 0.5, 1001), QStringLiteral("le nombre de claveaux ne doit pas excéder 1000")},
        {Arc(10, 5, 0, 4), QStringLiteral("la hauteur des claveaux doit être positive")},
        // R = 5: a height of 10 leaves no intrados
        {Arc(10, 5, 10, 4), QStringLiteral("la hauteur des claveaux doit être positive et inférieure au "
                                           "diamètre de l'arc (10.000 m)")},
        {Arc(10, 5, 0.5, 5, -2), QStringLiteral("la largeur en pied ne doit pas être négative")},
        {Arc(1e300, 1, 0.5, 4), QStringLiteral("les dimensions de l'arc sont hors limites")},
        // written to the millimetre, intrados and extrados would be one point
        {Arc(10, 5, 0.0004, 4), TGenerateurArc::MsgHauteurFaible},
        {Arc(10, 5, 1e-9, 15, 2), TGenerateurArc::MsgHauteurFaible},
        // 1000 voussoirs on a 10 cm arch: neighbouring joints written alike
        {Arc(0.1, 0.05, 0.05, 1000), TGenerateurArc::MsgTropDeClaveaux},
        // one voussoir over a half circle: both springing joints on y = 0
        {Arc(10, 5, 0.5, 1), TGenerateurArc::MsgClaveauSansSurface},
        {Arc(24, 11.9, 0.1, 1), TGenerateurArc::MsgClaveauSansSurface},
        // the crown voussoir's joints written flat, on one line
        {Arc(0.85, 0.425, 0.001, 3), TGenerateurArc::MsgClaveauSansSurface},
        // voussoirs 8 mm long and 33 000 km high: an area below 1e-9 of the
        // square of their joints
        {Arc(16, std::ldexp(1.0, -20), std::ldexp(1.0, 25), 1000), TGenerateurArc::MsgClaveauSansSurface},
        // a radius of 1.2e308 m: its diameter is no Double, the extrados
        // radius neither
        {Arc(0.825, 6.95e-310, 1.64e308, 17), TGenerateurArc::MsgHauteurHorsLimites},
        {Arc(10, 5, std::numeric_limits<double>::infinity(), 4), TGenerateurArc::MsgHauteurHorsLimites},
        {Arc(0.825, 6.95e-310, std::numeric_limits<double>::infinity(), 17), TGenerateurArc::MsgHauteurHorsLimites},
        {Arc(1.9e9, 0.9e9, 0.3e9, 11), TGenerateurArc::MsgHauteurHorsLimites},
        // springings at 2e9 m
        {Arc(4e9, 1e9, 2, 11), TGenerateurArc::MsgPorteeHorsLimites},
        // widths written 0.000 next to the crown, the springings' fine: too
        // many voussoirs for that foot width
        {Arc(10, 5, 0.5, 999, 0.3), TGenerateurArc::MsgJointSansLargeur},
        {Arc(10, 5, 0.5, 15, 0.001), TGenerateurArc::MsgJointSansLargeur},
        // the springings' own widths written 0.000 or past the bound
        {Arc(10, 5, 0.5, 15, 0.0004), TGenerateurArc::MsgLargeurPiedHorsLimites},
        {Arc(10, 5, 0.5, 1, 0.0004), TGenerateurArc::MsgLargeurPiedHorsLimites},
        {Arc(10, 5, 0.5, 15, 2e9), TGenerateurArc::MsgLargeurPiedHorsLimites},
        {Arc(10, 5, 0.5, 999, 2e9), TGenerateurArc::MsgLargeurPiedHorsLimites},
    };
    for (const Cas &c : cas)
        EXPECT_TRUE(c.g.Controle().startsWith(c.debut)) << c.g.Controle().toStdString();
}

TEST(GenerateurArc, OutOfBoundsMessagesSayWhere)
{
    EXPECT_EQ(Arc(4e9, 1e9, 2, 11).Controle(),
              QStringLiteral("la portée est trop grande : des joints seraient au-delà de 1000000000 m"));
    EXPECT_EQ(Arc(10, 5, 0.5, 15, 0.0004).Controle(),
              QStringLiteral("la largeur en pied est hors limites : écrite au millimètre, la largeur d'un "
                             "joint serait nulle ou dépasserait 1000000000 m"));
}

// Whatever the generator lets through, a calculation takes: the case reads
// the lines as written and accepts them; whatever it refuses for its lines,
// the case would refuse too.
TEST(GenerateurArc, TheCaseAcceptsTheWrittenLinesExactlyWhenTheGeneratorDoes)
{
    const struct
    {
        TGenerateurArc g;
        bool genere;
    } cas[] = {
        // half circles, from a culvert to a large bridge
        {Arc(1, 0.5, 0.15, 7), true},
        {Arc(10, 5, 0.5, 4), true},
        {Arc(10, 5, 0.5, 15), true},
        {Arc(10, 5, 0.5, 1000), true},
        {Arc(40, 20, 1.2, 61), true},
        {Arc(120, 60, 3, 999), true},
        // segmental and flat arches
        {Arc(8, 2, 1, 3), true},
        {Arc(30, 6, 0.8, 40), true},
        {Arc(20, 1, 0.5, 21), true},
        {Arc(50, 2.5, 1.5, 101), true},
        {Arc(0.6, 0.08, 0.12, 11), true},
        {Arc(16, std::ldexp(1.0, -20), 2, 1000), true},
        // dome quarters
        {Arc(10, 5, 0.5, 5, 2), true},
        {Arc(20, 10, 0.6, 15, 6), true},
        {Arc(12, 3, 0.4, 21, 9), true},
        // near the limits, either side
        {Arc(10, 5, 0.002, 4), true},
        {Arc(10, 5, 9.99, 3, 1), true},
        {Arc(24, 11.9, 1, 1), true},
        {Arc(1.9e9, 0.9e9, 2, 11), true},
        {Arc(2e9, 1e9, 2.1, 11), false},
        {Arc(0.1, 0.05, 0.05, 1000), false},
        {Arc(10, 5, 0.5, 1), false},
        {Arc(10, 5, 0.0004, 4), false},
        {Arc(16, std::ldexp(1.0, -20), std::ldexp(1.0, 25), 1000), false},
        {Arc(0.825, 6.95e-310, 1.64e308, 17), false},
        {Arc(4e9, 1e9, 2, 11), false},
        {Arc(10, 5, 0.5, 15, 0.001), false},
        {Arc(10, 5, 0.5, 999, 0.3), false},
        {Arc(10, 5, 0.5, 999, 0.32), true},
        {Arc(10, 5, 0.5, 15, 0.0004), false},
        {Arc(10, 5, 0.5, 15, 2e9), false},
    };
    for (const auto &c : cas) {
        const TGenerateurArc &g = c.g;
        const QString refus = g.Controle();
        EXPECT_EQ(refus.isEmpty(), c.genere) << refus.toStdString();
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        da.InitDA();
        da.Repere = QStringLiteral("A1");
        da.Data.NbJointsMin = 2;
        da.Data.LargeurArc = 1; // the width of a plain arch's joints is the case's
        da.Data.JointsTxt = g.Generer();
        EXPECT_EQ(ValiderCas(da), refus.isEmpty())
            << g.lg << " " << g.fl << " " << g.hclav << " " << g.nbclav << " " << g.lrgpied << " "
            << dlg.Messages.join(QLatin1Char('|')).left(200).toStdString();
    }
}

TEST(GenerateurArc, OddDomeAndOneVoussoirAreAccepted)
{
    EXPECT_EQ(Arc(10, 4, 0.5, 1).Controle(), QString());
    EXPECT_EQ(Lignes(Arc(10, 4, 0.5, 1).Generer()).size(), 2);
    // Nearly a half circle, but the springing joints written apart.
    EXPECT_EQ(Arc(24, 11.9, 1, 1).Controle(), QString());
    EXPECT_EQ(Arc(10, 5, 9.99, 3, 1).Controle(), QString());
    // Just enough to keep every joint and voussoir apart once written.
    EXPECT_EQ(Arc(10, 5, 0.002, 4).Controle(), QString());
    EXPECT_EQ(Arc(10, 5, 0.5, 1000).Controle(), QString());
}

} // namespace
