/*
 * Checks how the load list is parsed and how its loads are spread onto voussoirs, using a fixed
 * arch of three unit-wide voussoirs between joints at x = 0 to 3. Each test writes text into
 * ChargesTxt, runs AnalyserCharges with a fill depth, then reads back the stored R (fill), C
 * (voussoir) and H loads, the totals and the announced messages. Some tests then call the voussoir
 * geometry routine and then the load routines, in that order. A refused line is reported as
 * ErreurLigne plus the trimmed line, and the analysis stops there but keeps the loads read before
 * it.
 */
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

// Prefix of every refusal message; the offending line follows it, trimmed, with its case and any
// ';' remark kept.
const QString ErreurLigne = QStringLiteral("liste de charges : erreur sur la ligne :\r\n");

// A case with four joints along x = 0, 1, 2, 3 (extrados at y = 1).
struct CasCharges : ::testing::Test
{
    TDonneesAppli da;
    // Its Messages list gathers what the analysis announces, so each check clears it first and
    // compares the whole list.
    TDialoguesScriptPortee dlg;

    void SetUp() override
    {
        da.InitDA();
        da.Data.LargeurArc = 1;
        da.StrToJoints(QStringLiteral("0 0 0 1\r\n1 0 1 1\r\n2 0 2 1\r\n3 0 3 1"));
    }
    // ht is the fill depth that widens an R load's band by ht·tan(angle) on each side; it defaults
    // to 2.
    bool Analyser(const QString &liste, double ht = 2)
    {
        da.Data.ChargesTxt = liste;
        return da.AnalyserCharges(ht);
    }
};

} // namespace

TEST_F(CasCharges, LignesRefusees)
{
    // Each line is analysed alone, so every entry must be refused by itself and must be the only
    // message.
    const char *lignes[] = {
        "R Q U 4 600 2 0",   // abs1 not below abs2
        "R G U 2 600 2",     // abs1 = abs2
        "R G P 0 100 85",    // angle above 80
        "R G P 0 100 -1",
        "R X P 0 100",
        "R G Z 0 100",
        "R",
        "C G X 10",          // direction compared whole
        "C G 10",
        "C Z V 10",
        "X 1 2",
        "9 1 2",
    };
    for (const char *l : lignes) {
        dlg.Messages.clear();
        EXPECT_FALSE(Analyser(QString::fromUtf8(l))) << l;
        EXPECT_EQ(dlg.Messages, QStringList{ErreurLigne + QString::fromUtf8(l)}) << l;
    }
}

TEST_F(CasCharges, NombreMalTapeRefuse)
{
    // The line is shown as typed, only trimmed: "60o0" in capitals would
    // read like 6000.
    const struct
    {
        // ligne is the text as typed, and montree is what the message must show.
        const char *ligne, *montree;
    } cas[] = {
        {"R G U -5 60o0 5 30", "R G U -5 60o0 5 30"},
        {"  r q p 1,5 3000 45\t", "r q p 1,5 3000 45"},
        {"R G U 1 100 2,5", "R G U 1 100 2,5"},
        {"R G P 3 1000 4x5", "R G P 3 1000 4x5"},
        {"R G P 3 1000 , ; note", "R G P 3 1000 , ; note"},
        {"C G V 10 2o", "C G V 10 2o"},
        {"C Q H 1.5.0", "C Q H 1.5.0"},
        {"H 25x0 0 3 10 0", "H 25x0 0 3 10 0"},
        {"H 2500 0 3 1O 0", "H 2500 0 3 1O 0"},
        {"H 2500 0 3 10 0,5", "H 2500 0 3 10 0,5"},
    };
    for (const auto &c : cas) {
        dlg.Messages.clear();
        EXPECT_FALSE(Analyser(QString::fromUtf8(c.ligne))) << c.ligne;
        EXPECT_EQ(dlg.Messages, QStringList{ErreurLigne + QString::fromUtf8(c.montree)}) << c.ligne;
    }
    // A refused direct-load line adds nothing.
    EXPECT_EQ(da.Data.Joints[0].Claveau.GHVclav.y, 0);
    // Among other lines, in either case, the refused one is the one shown,
    // and what it says goes back to the caller.
    dlg.Messages.clear();
    QString refus;
    // Comment and blank lines are skipped, lower case is accepted and leading spaces are trimmed;
    // the fifth line is the first refused one.
    da.Data.ChargesTxt = QStringLiteral("; essai\r\nr g p 1 100\r\n\r\n  c g v 1 2\r\nr q u 2 6o0 4 ; voie\r\nR G P 2 1");
    EXPECT_FALSE(da.AnalyserCharges(2, &refus));
    EXPECT_EQ(refus, ErreurLigne + QStringLiteral("r q u 2 6o0 4 ; voie"));
    EXPECT_EQ(dlg.Messages, QStringList(refus));
}

TEST_F(CasCharges, NombresAbsentsGardentLeurValeurParDefaut)
{
    // Missing numbers read 0 and the angle 45; words beyond the voussoirs
    // are not read.
    ASSERT_TRUE(Analyser(QStringLiteral("R G P 3\r\nR Q P 1 100 ; 1,5\r\nC G V 1 2 3 x\r\nH 2500")));
    EXPECT_TRUE(dlg.Messages.isEmpty());
    ASSERT_EQ(da.Data.ChargesRempl.size(), 2u);
    EXPECT_EQ(da.Data.ChargesRempl[0].chargetot, 0);
    EXPECT_EQ(da.Data.ChargesRempl[0].angdiff, 45);
    EXPECT_EQ(da.Data.ChargesRempl[1].angdiff, 45);
    EXPECT_EQ(da.Data.Joints[2].Claveau.GHVclav.y, 3);
    ASSERT_EQ(da.Data.ChargesHeberge.size(), 1u);
    // An H line with no points is accepted with an empty outline.
    EXPECT_TRUE(da.Data.ChargesHeberge[0].heberge.empty());
}

TEST_F(CasCharges, AncienneFormeAnnonceeAvantLErreur)
{
    // A line starting with "g" but no "R" brings the notice first, then the refusal; the valid
    // line after it is never reached.
    EXPECT_FALSE(Analyser(QStringLiteral("; ancienne forme\r\n  g p 3 1000 ; note  \r\nR G P 0 1")));
    EXPECT_EQ(dlg.Messages,
              (QStringList{QStringLiteral("Notez que les charges sur le remplissage doivent désormais "
                                          "être précédées de \"R\""),
                           ErreurLigne + QStringLiteral("g p 3 1000 ; note")}));
    EXPECT_TRUE(da.Data.ChargesRempl.empty());
}

TEST_F(CasCharges, LignesRParDefautEtBandes)
{
    // The band is x ± ht·tan(angle): 3 ± 2·tan 45° gives [1, 5]; angles below 5 are raised to 5.
    ASSERT_TRUE(Analyser(QStringLiteral("r g p 3 1000\r\nR Q U 2 600 4 0\r\nR G P 0 100 0\r\n"
                                        "R Q P 1 50 3 ; cinq degrés au moins")));
    EXPECT_TRUE(dlg.Messages.isEmpty());
    const auto &c = da.Data.ChargesRempl;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_FALSE(c[0].GQ);
    EXPECT_FALSE(c[0].PU);
    EXPECT_EQ(c[0].angdiff, 45);
    EXPECT_NEAR(c[0].absg, 1, 1e-12);
    EXPECT_NEAR(c[0].absd, 5, 1e-12);
    EXPECT_TRUE(c[1].GQ && c[1].PU);
    EXPECT_EQ(c[1].absg, 2); // angle 0: exactly the loaded length
    EXPECT_EQ(c[1].absd, 4);
    EXPECT_EQ(c[2].angdiff, 5);
    EXPECT_EQ(c[3].angdiff, 5);
    // Totals add the R loads: G = 1000 + 100 and Q = 600 + 50.
    EXPECT_EQ(da.Data.GaddRTot, 1100);
    EXPECT_EQ(da.Data.QaddRTot, 650);

    double g = 0, q = 0;
    // Voussoir [2, 3] takes a quarter of the 1000 spread over [1, 5]; the loads at 0 and 1 with
    // 5-degree bands miss it.
    da.RepartirChargesSurClaveau(2, 3, g, q);
    EXPECT_NEAR(g, 250, 1e-9);
    EXPECT_EQ(q, 300); // half of the uniform load's band [2, 4]
}

TEST_F(CasCharges, ProfondeurNegativeCommeNulle)
{
    // A negative depth gives a zero widening, so the 30-degree band stays the loaded length [1,
    // 3].
    ASSERT_TRUE(Analyser(QStringLiteral("R G U 1 400 3 30"), -1.5));
    EXPECT_EQ(da.Data.ChargesRempl[0].absg, 1);
    EXPECT_EQ(da.Data.ChargesRempl[0].absd, 3);
}

TEST_F(CasCharges, ChargePonctuelleSansRemblaiDonneNaN)
{
    // At depth 0 a point load's band has zero width, and spreading it is expected to give NaN.
    ASSERT_TRUE(Analyser(QStringLiteral("R G P 1.5 100"), 0));
    double g = 0, q = 0;
    da.RepartirChargesSurClaveau(1, 2, g, q);
    EXPECT_TRUE(std::isnan(g));
}

TEST_F(CasCharges, ChargesDirectesSurLesClaveaux)
{
    // Values go to the voussoirs in order from the first and add up: the two equal G lines give 20
    // and 40; on the first voussoir the Q values give 5 + 1 = 6.
    ASSERT_TRUE(Analyser(QStringLiteral("C G V 10 20\r\nC G V 10 20\r\nc q hv 5 6 7 8\r\nC Q H 1")));
    EXPECT_TRUE(da.Data.ChargesSurClaveaux);
    const auto &j = da.Data.Joints;
    EXPECT_EQ(j[0].Claveau.GHVclav, (TV2R{0, 20}));
    EXPECT_EQ(j[1].Claveau.GHVclav, (TV2R{0, 40}));
    // Only two values were given, so the third voussoir gets nothing.
    EXPECT_EQ(j[2].Claveau.GHVclav, (TV2R{0, 0}));
    EXPECT_EQ(j[0].Claveau.QHVclav, (TV2R{6, 0}));
    EXPECT_EQ(j[2].Claveau.QHVclav, (TV2R{7, 0}));  // the value beyond n - 1 ignored
    EXPECT_EQ(j[3].Claveau.QHVclav, (TV2R{0, 0}));

    // A refused "C" line still marks the list.
    EXPECT_FALSE(Analyser(QStringLiteral("C G")));
    EXPECT_TRUE(da.Data.ChargesSurClaveaux);
}

TEST_F(CasCharges, ListeVideEtCeQuiPrecedeUneErreurReste)
{
    EXPECT_TRUE(Analyser(QString()));
    EXPECT_TRUE(da.Data.ChargesRempl.empty());
    // The H line and the first R line are kept even though the third line is refused.
    EXPECT_FALSE(Analyser(QStringLiteral("R G P 1 10\r\nH 100 0 5 10 5\r\nR G")));
    EXPECT_EQ(da.Data.ChargesRempl.size(), 1u);
    EXPECT_EQ(da.Data.ChargesHeberge.size(), 1u);
    // A new analysis starts afresh.
    EXPECT_TRUE(Analyser(QStringLiteral("R G P 1 10")));
    EXPECT_EQ(da.Data.ChargesHeberge.size(), 0u);
    EXPECT_EQ(da.Data.GaddRTot, 10);
}

TEST_F(CasCharges, HebergeSansCoteYFinale)
{
    // The missing last Y reads as 0; this is announced, but the list is still accepted.
    ASSERT_TRUE(Analyser(QStringLiteral("H 2500 0 3 10")));
    EXPECT_EQ(dlg.Messages, QStringList{QStringLiteral("chargement H : manque la cote Y de l'héberge")});
    const auto &h = da.Data.ChargesHeberge.at(0);
    EXPECT_EQ(h.PdsM2NPond, 2500);
    EXPECT_EQ(h.heberge, (ArrayTXY{{0, 3}, {10, 0}}));
    EXPECT_EQ(h.segs.segs.size(), 1u);
}

TEST_F(CasCharges, ChargesDUnClaveau)
{
    TData &d = da.Data;
    // Worked check for voussoir [1, 2], which is 1 high and 1 wide with LargeurArc 1.
    d.PoiVolArc = 2000;
    d.PoiVolRempl = 1800;
    d.NivSolFini = 3;
    ASSERT_TRUE(Analyser(QStringLiteral("R G P 1.5 1000 0\r\nR Q U 0 300 3 0\r\n"
                                        "H 100 0 4 3 4\r\nC G V 7 7 7")));
    TJoint &J = d.Joints[1];
    // The geometry has to come before the loads, and it resets the direct loads.
    J.CalculerGeometrieClaveau();
    J.Claveau.GHVclav = {0, 7}; // the geometry cleared what the list put there
    J.CalculerChargesClaveau();
    const TClaveau &C = J.Claveau;
    EXPECT_EQ(C.GClaveau, 1 * 1 * 2000);
    EXPECT_EQ(C.GRempl, 2 * 1 * 1 * 1800);   // fill 3 - 1 deep over 1 m
    // Angle 0 becomes 5 degrees, so 1.5 ± 2·tan 5° stays inside [1, 2].
    EXPECT_NEAR(C.GaddR, 1000, 1e-9);        // its whole 5-degree band lies on this voussoir
    // The uniform load spreads 300 over [0, 3] with no widening, which is 100 per metre.
    EXPECT_EQ(C.QaddR, 100);
    EXPECT_EQ(C.Gheb, 1 * 3 * 100);          // wall 4 - 1 high
    EXPECT_EQ(C.Gextrados, C.GRempl + C.GaddR + C.Gheb);
    // Gctr is the voussoir's own weight plus the direct G load of 7.
    EXPECT_EQ(C.Gctr, 2000 + 7);
    EXPECT_EQ(C.Gtot, C.Gctr + C.Gextrados);
    EXPECT_FALSE(d.ErrHeberge);
}

TEST_F(CasCharges, HebergeSousLExtradosOuMalDecrite)
{
    TData &d = da.Data;
    TJoint &J = d.Joints[0];
    J.CalculerGeometrieClaveau();
    // Below the extrados: flagged and counted negative.
    ASSERT_TRUE(Analyser(QStringLiteral("H 100 0 0.5 3 0.5")));
    // The flag is cleared before each spread so that the check reflects that spread alone.
    d.ErrHeberge = false;
    da.RepartirChargesDHebergesSurClaveau(J.Claveau);
    EXPECT_TRUE(d.ErrHeberge);
    // An outline at y 0.5 lies below the extrados at 1, giving a height of −0.5 over a width of 1.
    EXPECT_EQ(J.Claveau.Gheb, 1 * -0.5 * 100);
    // Cut twice: flagged and ignored.
    ASSERT_TRUE(Analyser(QStringLiteral("H 100 0 3 1 3 0.2 3 0.8 3")));
    d.ErrHeberge = false;
    da.RepartirChargesDHebergesSurClaveau(J.Claveau);
    EXPECT_TRUE(d.ErrHeberge);
    EXPECT_EQ(J.Claveau.Gheb, 0);
    // Drawn from right to left: never cut.
    ASSERT_TRUE(Analyser(QStringLiteral("H 100 3 3 0 3")));
    d.ErrHeberge = false;
    da.RepartirChargesDHebergesSurClaveau(J.Claveau);
    EXPECT_FALSE(d.ErrHeberge);
    EXPECT_EQ(J.Claveau.Gheb, 0);
}
