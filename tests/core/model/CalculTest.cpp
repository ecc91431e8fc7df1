#include "ArcsEssai.h"
#include "ResultatsEssai.h"
#include "app/LectureFiche.h"
#include "model/EntreesCas.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "model/TRechercheFuniculaires.h"
#include "shared/DialoguesScript.h"
#include "shared/StringUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <numbers>

using namespace orvane;

namespace {

constexpr double MaxD = std::numeric_limits<double>::max();

QString Nb(double v)
{
    return QString::number(v, 'g', 17);
}

// Straight beam of n - 1 square voussoirs 1 m x 1 m between vertical joints
// at x = 0, 1, ...; 1000 daN each; no fill.
void Poutre(TDonneesAppli &da, int n)
{
    da.InitDA();
    da.Repere = QStringLiteral("P");
    TData &d = da.Data;
    d.LargeurArc = 1;
    d.PoiVolArc = 1000;
    d.CoefPondG = 1;
    d.CoefPondQ = 1;
    d.NbJointsMin = 2;
    QString t;
    for (int i = 0; i < n; ++i)
        t += Nb(i) + QStringLiteral(" 0 ") + Nb(i) + QStringLiteral(" 1\r\n");
    d.JointsTxt = t;
}

} // namespace

TEST(Calcul, PoutreVerifieeALaMain)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    Poutre(da, 5);
    const TStatutCalcul st = CalculerCas(da, mfRetenu);
    ASSERT_TRUE(st.Termine);
    const TData &d = da.Data;
    EXPECT_EQ(d.PorteeArc, 4);
    EXPECT_EQ(d.DeltaNiveauAppuis, 0);
    EXPECT_EQ(d.LargArcMoy, 1);
    EXPECT_EQ(d.IndexJtCle0, 0); // equal centres: the first wins
    EXPECT_EQ(d.PoidsClaveaux, 4000);
    EXPECT_EQ(d.GcT, 4000);
    EXPECT_EQ(d.ChargeTotPondV, 4000);
    EXPECT_EQ(d.MomentForcesExtAppG, -8000);
    EXPECT_EQ(d.ReacVD, 2000);
    EXPECT_EQ(d.ReacVG, 2000);
    EXPECT_EQ(d.envHmax, 0);
    EXPECT_EQ(d.envHmin, 0);
    // Mid joint 1: moment 2000 x 1 - 1000 x 0.5; rise floored at 0.1 m above,
    // 1 m below.
    EXPECT_DOUBLE_EQ(d.ReacHsup, 1500 / 0.1 * 1.1);
    EXPECT_DOUBLE_EQ(d.ReacHinf, 1500 * 0.9);
    EXPECT_TRUE(dlg.Messages.isEmpty());
}

TEST(Calcul, UneLigneSuivieJointParJoint)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    Poutre(da, 3);
    da.Data.SigMacoELUMPa = 0.04; // exactly the stress at the middle joint
    ASSERT_TRUE(CalculerCas(da, mfRetenu).Termine);
    TData &d = da.Data;

    TRechercheFuniculaires r(da, false);
    r.ChargesEtReactions();
    r.Preparer();
    d.EnerFuniOptim = MaxD;
    for (auto &j : d.Joints)
        j.CdPs.clear();
    // H = 2000, V = 1000 through the centre of the first joint.
    ASSERT_TRUE(r.EssayerFuniculaire({2000, 1000}, 0));
    r.Terminer();
    const auto &J = d.Joints;
    EXPECT_EQ(J[0].JTCooCdP, (TV2R{0, 0.5}));
    EXPECT_EQ(J[1].JTCooCdP, (TV2R{1, 0.75}));
    EXPECT_EQ(J[2].JTCooCdP, (TV2R{2, 0.5}));
    EXPECT_EQ(J[1].CtrAct.htcomp, 0.5);
    EXPECT_EQ(J[1].CtrAct.SigMPa, 0.04);
    EXPECT_EQ(J[1].CtrAct.TauMPa, 0);
    EXPECT_EQ(J[2].CtrAct.TauMPa, 0.01);
    EXPECT_EQ(d.EnerFuniOptim, 20 + 80 + 20);
    EXPECT_EQ(d.EffHGFuniOptim, 2000);
    EXPECT_EQ(J[0].CtrOptim.AngFrott, std::atan2(1000.0, 2000.0));
    EXPECT_EQ(J[1].CtrOptim.AngFrott, 0);
    EXPECT_EQ(d.CtrMax, 0.04);
    EXPECT_EQ(r.ForceFinale(), (TV2R{2000, -1000}));
    EXPECT_EQ(r.MomentFinal(), 0);
    EXPECT_EQ(J[1].CdPs, (aryTV2R{{1, 0.75}}));

    // A hair above the strength fails; a compressed height of exactly 0 too.
    da.Data.SigMacoELUMPa = 0.0399;
    TRechercheFuniculaires r2(da, false);
    r2.ChargesEtReactions();
    r2.Preparer();
    EXPECT_FALSE(r2.EssayerFuniculaire({2000, 1000}, 0));
    da.Data.SigMacoELUMPa = 1;
    TRechercheFuniculaires r3(da, false);
    r3.ChargesEtReactions();
    r3.Preparer();
    EXPECT_FALSE(r3.EssayerFuniculaire({1000, 1000}, 0)); // e = 0.5 at joint 1
    r3.Terminer();
    EXPECT_EQ(d.Joints[1].CtrAct.htcomp, 0);
    EXPECT_EQ(d.Joints[1].CdPs.size(), 1u); // refused lines are not recorded
}

TEST(Calcul, EquilibreGlobalSousChargesDirectesHorizontalesEtVerticales)
{
    // Parallelogram voussoirs between vertical joints (centroid at the middle
    // of the axis), springings level, loaded only by direct loads.
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    da.InitDA();
    da.Repere = QStringLiteral("E");
    TData &d = da.Data;
    d.LargeurArc = 1;
    d.NbJointsMin = 2;
    d.CoefPondG = 1.35;
    d.CoefPondQ = 1.5;
    d.JointsTxt = QStringLiteral("0 -0.5 0 0.5\r\n1 0.5 1 1.5\r\n2 1 2 2\r\n3 0.5 3 1.5\r\n4 -0.5 4 0.5");
    d.ChargesTxt = QStringLiteral("C G H 100 -50 30 20\r\nC Q H 10 0 0 5\r\nC G V 500 400 300 200\r\n"
                                  "C Q V 0 100 0 50");
    ASSERT_TRUE(CalculerCas(da, mfTentes).Termine);
    EXPECT_EQ(d.ChargeTotPondH, 1.35 * 100 + 1.5 * 15);
    EXPECT_DOUBLE_EQ(d.ReacVG + d.ReacVD, d.ChargeTotPondV);

    TRechercheFuniculaires r(da, true);
    r.ChargesEtReactions();
    r.Preparer();
    for (double H : {-300.0, 0.0, 800.0}) {
        r.EssayerFuniculaire({H, d.ReacVG}, 0);
        // The right support takes what the left one and the loads leave: the
        // note's right reaction ChargeTotPondH - H, towards +x.
        EXPECT_NEAR(r.ForceFinale().x, H - d.ChargeTotPondH, 1e-9) << H;
        EXPECT_NEAR(r.ForceFinale().y, -d.ReacVD, 1e-9) << H;
        EXPECT_NEAR(r.MomentFinal(), 0, 1e-9) << H;
    }
}

TEST(Calcul, ArcSymetriqueSousPoidsPropre)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 37);
    da.Data.NivSolFini = 0; // no fill
    const TStatutCalcul st = CalculerCas(da, mfRetenu);
    ASSERT_TRUE(st.Termine);
    const TData &d = da.Data;
    EXPECT_NEAR(d.ReacVG, d.ChargeTotPondV / 2, 1e-9 * d.ChargeTotPondV);
    EXPECT_NEAR(d.ReacVD, d.ChargeTotPondV / 2, 1e-9 * d.ChargeTotPondV);
    EXPECT_NEAR(d.MomentForcesExtAppG, -d.ChargeTotPondV * d.PorteeArc / 2, 1e-9 * d.ChargeTotPondV);
    EXPECT_EQ(d.PorteeArc, 2 * 5.5);
    EXPECT_EQ(d.IndexJtCle0, 18); // the crown joint
    EXPECT_EQ(d.PoidsRempl, 0);
}

TEST(Calcul, ArcChargeResultatsCoherents)
{
    for (int mode : {mfRetenu, mfAcceptables, mfTentes}) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        ArcPleinCintreEssai(da, 19);
        da.Data.ChargesTxt = QStringLiteral("R Q P 1 5000 30\r\nR G U -6 500 6");
        const TStatutCalcul st = CalculerCas(da, mode);
        ASSERT_TRUE(st.Termine);
        ASSERT_TRUE(st.Succes) << st.Texte.toStdString();
        const TData &d = da.Data;
        EXPECT_EQ(da.ResultatCalcul(), 1);
        EXPECT_EQ(st.Texte, QString::number(d.NbFuniOk) + QStringLiteral(" funiculaire(s) trouvé(s) sur 50 essais"));
        EXPECT_EQ(d.NbFuniTentes, 5 * 10);
        EXPECT_EQ(d.NbFuniOk + d.NbFuniNOk1 + d.NbFuniNOk2, d.NbFuniTentes);
        EXPECT_LE(d.ReacHmin, d.EffHGFuniOptim);
        EXPECT_LE(d.EffHGFuniOptim, d.ReacHmax);
        EXPECT_LE(d.CtrMin, d.CtrMax);
        EXPECT_LE(d.CtrMax, d.SigMacoELUMPa);
        const std::size_t lignes = mode == mfTentes ? d.NbFuniTentes : d.NbFuniOk;
        for (int k = d.LoJtClavCal; k <= d.HiJointsCal; ++k) {
            const TJoint &J = d.Joints[k];
            ASSERT_EQ(J.CdPs.size(), lignes);
            EXPECT_GT(J.CtrOptim.htcomp, 0);
            EXPECT_LE(J.CtrOptim.SigMPa, d.SigMacoELUMPa);
            // The retained line passes inside every joint.
            const TV2R p = J.CdPs[d.IxFuniOptim0];
            EXPECT_LE(std::hypot(p.x - J.JTcoo.x, p.y - J.JTcoo.y), J.JTlg / 2);
        }
        EXPECT_GT(d.QaT, 0);
        // Band [-6.5, 6.5] over an extrados from -6 to 6: what falls outside is lost.
        EXPECT_NEAR(d.GaT, 500.0 * 12 / 13, 1e-9);
        EXPECT_EQ(d.GaddRTot, 500);
    }
}

TEST(Calcul, BalayageDesPointsDePassage)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 19);
    da.Data.NbPtsPassage = 2;
    da.Data.NbPasEffort = 1;
    da.Data.CreuxJoint = 0.05;
    ASSERT_TRUE(CalculerCas(da, mfTentes).Termine);
    const TData &d = da.Data;
    EXPECT_EQ(d.NbFuniTentes, 4);
    // Lines start at recess + (p - 1/2) x step from the intrados, where the
    // first joint is horizontal.
    const auto &c = d.Joints[0].CdPs;
    ASSERT_EQ(c.size(), 4u);
    const double pas = (1.0 - 0.1) / 2;
    EXPECT_NEAR(c[0].x, -5 - (0.05 + pas / 2), 1e-12);
    EXPECT_NEAR(c[1].x, c[0].x, 1e-12);
    EXPECT_NEAR(c[2].x, -5 - (0.05 + 1.5 * pas), 1e-12);
    EXPECT_NEAR(c[0].y, 0, 1e-12);

    // One start point: the middle of the first joint; one step: the two
    // bounds exactly.
    da.Data.NbPtsPassage = 1;
    da.Data.CreuxJoint = 0;
    ASSERT_TRUE(CalculerCas(da, mfTentes).Termine);
    TData &e = da.Data;
    EXPECT_EQ(e.Joints[0].CdPs[0], e.Joints[0].JTcoo);
    TRechercheFuniculaires r(da, true);
    r.ChargesEtReactions();
    r.Preparer();
    int ligne = 0;
    for (double H : {e.ReacHinf, e.ReacHsup}) {
        const double V = H * e.DeltaNiveauAppuis / e.PorteeArc + e.ReacVG;
        r.EssayerFuniculaire({H, V}, V * 0.0 - H * 0.0);
        for (int k = 0; k <= e.HiJointsCal; ++k)
            EXPECT_EQ(e.Joints[k].CdPs.back(), e.Joints[k].CdPs[ligne]) << k;
        ++ligne;
    }
}

TEST(Calcul, AucuneLigneAdmissible)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 19);
    da.Data.SigMacoELUMPa = 1e-9;
    const TStatutCalcul st = CalculerCas(da, mfAcceptables);
    ASSERT_TRUE(st.Termine);
    EXPECT_FALSE(st.Succes);
    EXPECT_EQ(st.Texte, QStringLiteral("Aucun funiculaire trouvé sur 50 essais"));
    const TData &d = da.Data;
    EXPECT_EQ(da.ResultatCalcul(), -1);
    EXPECT_EQ(d.NbFuniNOk1, 50);
    EXPECT_EQ(d.ReacHmin, MaxD);
    EXPECT_EQ(d.ReacHmax, 0);
    EXPECT_EQ(d.CtrMin, MaxD);
    EXPECT_EQ(d.CtrMax, 0);
    EXPECT_EQ(d.EnerFuniOptim, MaxD);
    EXPECT_EQ(d.EffHGFuniOptim, MaxD);
    EXPECT_TRUE(d.Joints[3].CdPs.empty());
}

TEST(Calcul, ValeursQuiRendentToutesLesLignesInadmissibles)
{
    struct Cas
    {
        const char *nom;
        void (*regler)(TData &);
        int essais;
    } cas[] = {
        {"no thrust step: NaN thrust", [](TData &d) { d.NbPasEffort = 0; }, 5},
        {"point load without fill depth", [](TData &d) {
             d.NivSolFini = 0;
             d.ChargesTxt = QStringLiteral("R G P 0.3 100");
         }, 50},
        {"zero span", [](TData &d) {
             d.JointsTxt = QStringLiteral("0 0 0 1\r\n1 1 1 2\r\n0 0 0 1");
             d.NbJointsMin = 2;
         }, 50},
        {"no start point", [](TData &d) { d.NbPtsPassage = 0; }, 0},
        {"negative steps", [](TData &d) { d.NbPasEffort = -1; }, 0},
    };
    for (const Cas &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        ArcPleinCintreEssai(da, 19);
        c.regler(da.Data);
        const TStatutCalcul st = CalculerCas(da, mfRetenu);
        EXPECT_TRUE(st.Termine) << c.nom;
        EXPECT_EQ(da.Data.NbFuniOk, 0) << c.nom;
        EXPECT_EQ(da.Data.NbFuniTentes, c.essais) << c.nom;
        EXPECT_EQ(da.ResultatCalcul(), -1) << c.nom;
        EXPECT_EQ(st.Texte, QStringLiteral("Aucun funiculaire trouvé sur ") + QString::number(c.essais)
                                + QStringLiteral(" essais")) << c.nom;
    }
}

TEST(Calcul, TousLesFuniculairesEnregistresMemeRefuses)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    Poutre(da, 4);
    ASSERT_TRUE(CalculerCas(da, mfTentes).Termine);
    TData &d = da.Data;
    TRechercheFuniculaires r(da, true);
    r.ChargesEtReactions();
    r.Preparer();
    const std::size_t n = d.Joints[0].CdPs.size();
    // Fails at the first joint (the line passes 10 m above its centre).
    EXPECT_FALSE(r.EssayerFuniculaire({1000, 1500}, -10000));
    ASSERT_EQ(d.Joints[3].CdPs.size(), n + 1);
    EXPECT_EQ(d.Joints[0].CdPs.back(), (TV2R{0, 10.5}));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(d.Joints[k].CdPs.back().x, MaxD) << k;

    // Two lines of equal energy: the first one is kept.
    d.EnerFuniOptim = MaxD;
    ASSERT_TRUE(r.EssayerFuniculaire({3000, 1500}, 0));
    const int premier = d.IxFuniOptim0;
    ASSERT_TRUE(r.EssayerFuniculaire({3000, 1500}, 0));
    EXPECT_EQ(d.IxFuniOptim0, premier);
    EXPECT_EQ(std::size_t(premier), n + 1);
}

// Data refused before any trial: the reason is shown and noted as a
// refusal, state -1, whatever the state before.
TEST(Calcul, UnCalculRefuseNoteLeRefus)
{
    struct Cas
    {
        const char *nom;
        void (*regler)(TDonneesAppli &);
        QStringList messages;
    } cas[] = {
        {"no identifier", [](TDonneesAppli &da) { da.Repere.clear(); }, {QStringLiteral("Indiquer un repère")}},
        {"refused load list", [](TDonneesAppli &da) { da.Data.ChargesTxt = QStringLiteral("Z"); },
         {QStringLiteral("liste de charges : erreur sur la ligne :\r\nZ")}},
        {"mistyped load", [](TDonneesAppli &da) { da.Data.ChargesTxt = QStringLiteral("r g p 1,5 100"); },
         {QStringLiteral("liste de charges : erreur sur la ligne :\r\nr g p 1,5 100")}},
        {"mistyped joint", [](TDonneesAppli &da) { da.Data.JointsTxt += QStringLiteral("5 0 x 1"); },
         {QStringLiteral("liste des joints : erreur sur la ligne :\r\n5 0 x 1")}},
        {"one joint left", [](TDonneesAppli &da) { da.Data.NbClavBloqGD = {2, 2}; },
         {QStringLiteral("trop de claveaux bloqués"),
          QStringLiteral("calcul impossible : les claveaux bloqués ne laissent pas au moins deux joints à calculer")}},
        {"first used joint beyond the list", [](TDonneesAppli &da) { da.Data.NbClavBloqGD = {9, -9}; },
         {QStringLiteral("calcul impossible : les claveaux bloqués ne laissent pas au moins deux joints à calculer")}},
        {"negative count at the left", [](TDonneesAppli &da) { da.Data.NbClavBloqGD = {-1, 0}; },
         {QStringLiteral("calcul impossible : les claveaux bloqués ne laissent pas au moins deux joints à calculer")}},
        // Values no arch can have, which the search would turn into a result
        // that looks sound or into an arch that fails.
        {"default width 0", [](TDonneesAppli &da) { da.Data.LargeurArc = 0; },
         {QStringLiteral("largeur de joint impossible : « Largeur de l'arc (m) » moins deux fois « Creux de joint "
                         "(m) » donne 0 m aux joints écrits sans largeur")}},
        {"default width negative", [](TDonneesAppli &da) {
             da.Data.LargeurArc = 0;
             da.Data.CreuxJoint = 0.02;
         },
         {QStringLiteral("largeur de joint impossible : « Largeur de l'arc (m) » moins deux fois « Creux de joint "
                         "(m) » donne -0.04 m aux joints écrits sans largeur")}},
        {"default width beyond any arch", [](TDonneesAppli &da) { da.Data.LargeurArc = 2e9; },
         {QStringLiteral("largeur de joint impossible : « Largeur de l'arc (m) » moins deux fois « Creux de joint "
                         "(m) » donne 2000000000 m aux joints écrits sans largeur")}},
        {"width 0 written",
         [](TDonneesAppli &da) {
             da.Data.JointsTxt.replace(QStringLiteral("2 0 2 1"), QStringLiteral("2 0 2 1 0"));
         },
         {QStringLiteral("liste des joints : erreur sur la ligne :\r\n2 0 2 1 0")}},
        {"width written beyond any arch",
         [](TDonneesAppli &da) { da.Data.JointsTxt.replace(QStringLiteral("2 0 2 1"), QStringLiteral("2 0 2 1 2e9")); },
         {QStringLiteral("liste des joints : erreur sur la ligne :\r\n2 0 2 1 2e9")}},
        {"line pasted twice",
         [](TDonneesAppli &da) {
             da.Data.JointsTxt.replace(QStringLiteral("2 0 2 1\r\n"),
                                       QStringLiteral("2 0 2 1\r\n2 0 2 1 ; copie\r\n"));
         },
         {QStringLiteral("liste des joints : erreur sur la ligne :\r\n2 0 2 1 ; copie")}},
        {"next joint on the same straight line",
         [](TDonneesAppli &da) { da.Data.JointsTxt.replace(QStringLiteral("3 0 3 1"), QStringLiteral("2 2 2 3")); },
         {QStringLiteral("liste des joints : erreur sur la ligne :\r\n2 2 2 3")}},
        // all on y = 2x + 0.1, the area left by the rounding is no area
        {"next joint on the same slanted line",
         [](TDonneesAppli &da) {
             da.Data.JointsTxt.replace(QStringLiteral("2 0 2 1\r\n3 0 3 1"),
                                       QStringLiteral("1.1 2.3 1.7 3.5\r\n2.3 4.7 2.9 5.9"));
         },
         {QStringLiteral("liste des joints : erreur sur la ligne :\r\n2.3 4.7 2.9 5.9")}},
        // too few joints is said first, whatever else is wrong
        {"too few joints and a negative weight",
         [](TDonneesAppli &da) {
             da.Data.NbJointsMin = 20;
             da.Data.PoiVolArc = -2200;
         },
         {QStringLiteral("le calcul demande au moins 20 joints")}},
        {"negative fill weight", [](TDonneesAppli &da) { da.Data.PoiVolRempl = -1800; },
         {QStringLiteral("valeur négative refusée pour « Poids volumique du remplissage (daN/m3) » : -1800")}},
        {"negative stone weight", [](TDonneesAppli &da) { da.Data.PoiVolArc = -2200; },
         {QStringLiteral("valeur négative refusée pour « Poids volumique de la pierre de l'arc (daN/m3) » : -2200")}},
        {"negative joint recess", [](TDonneesAppli &da) { da.Data.CreuxJoint = -0.02; },
         {QStringLiteral("valeur négative refusée pour « Creux de joint (m) » : -0.02")}},
        {"negative factor G", [](TDonneesAppli &da) { da.Data.CoefPondG = -1.35; },
         {QStringLiteral("valeur négative refusée pour « Coefficients de pondération des charges ( G /  Q ), G » : "
                         "-1.35")}},
        // Refused before any replacement: no message of a value replaced.
        {"negative factor Q, zero factor G", [](TDonneesAppli &da) {
             da.Data.CoefPondG = 0;
             da.Data.CoefPondQ = -1.5;
         },
         {QStringLiteral("valeur négative refusée pour « Coefficients de pondération des charges ( G /  Q ), Q » : "
                         "-1.5")}},
    };
    for (const Cas &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        Poutre(da, 5);
        c.regler(da);
        da.SetResultatCalcul(1);
        const TStatutCalcul st = CalculerCas(da, mfRetenu);
        EXPECT_FALSE(st.Termine) << c.nom;
        // The status tells the reason, on one line.
        EXPECT_EQ(st.Texte, QString(c.messages.constLast()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")))
            << c.nom;
        EXPECT_EQ(da.ResultatCalcul(), -1) << c.nom;
        EXPECT_FALSE(da.DonneesValides) << c.nom;
        EXPECT_EQ(da.Data.NbFuniTentes, 0) << c.nom; // no line tried
        EXPECT_EQ(dlg.Messages, c.messages) << c.nom;
    }
}

// Whatever stops a calculation, the results of the one before it no longer
// count: the status gives the refusal, the state is that of a refusal.
TEST(Calcul, UnCalculArreteOublieLesResultatsPrecedents)
{
    struct Cas
    {
        const char *nom;
        void (*regler)(TDonneesAppli &);
        const char *statut;
    } cas[] = {
        {"too few joints", [](TDonneesAppli &da) { da.Data.NbJointsMin = 20; },
         "le calcul demande au moins 20 joints"},
        {"no identifier", [](TDonneesAppli &da) { da.Repere.clear(); }, "Indiquer un repère"},
        {"refused load list", [](TDonneesAppli &da) { da.Data.ChargesTxt = QStringLiteral("Z 1"); },
         "liste de charges : erreur sur la ligne : Z 1"},
        {"mistyped joint line", [](TDonneesAppli &da) { da.Data.JointsTxt += QStringLiteral("1 2 x 4\r\n"); },
         "liste des joints : erreur sur la ligne : 1 2 x 4"},
        {"no used joint", [](TDonneesAppli &da) { da.Data.NbClavBloqGD = {9, 9}; },
         "calcul impossible : les claveaux bloqués ne laissent pas au moins deux joints à calculer"},
    };
    for (const Cas &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        ArcPleinCintreEssai(da, 13);
        ASSERT_TRUE(CalculerCas(da, mfAcceptables).Succes) << c.nom;
        ASSERT_TRUE(da.ResultatsAJour());
        EXPECT_TRUE(StatutCalcul(da).Succes);
        c.regler(da);
        const TStatutCalcul st = CalculerCas(da, mfAcceptables);
        EXPECT_FALSE(da.ResultatsAJour()) << c.nom;
        EXPECT_EQ(da.ResultatCalcul(), -1) << c.nom;
        EXPECT_EQ(st.Texte, QString::fromUtf8(c.statut)) << c.nom;
        const TStatutCalcul vu = StatutCalcul(da);
        EXPECT_FALSE(vu.Termine) << c.nom;
        EXPECT_FALSE(vu.Succes) << c.nom;
        EXPECT_EQ(vu.Texte, QString::fromUtf8(c.statut)) << c.nom;
    }
}

// A fault that ends the search leaves counts of part of the trials: it goes
// through the calculation, which notes nothing of it and shows nothing (the
// case's calculation as a whole deals with it, TCalcul::Calculer).
TEST(Calcul, UnePanneDansLaRechercheTraverseLeCalculSansRienNoter)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    ASSERT_TRUE(CalculerCas(da, mfTentes).Succes);
    // More trials than any memory can record: the search stops at once.
    da.Data.NbPtsPassage = std::numeric_limits<std::int32_t>::max();
    da.Data.NbPasEffort = std::numeric_limits<std::int32_t>::max();
    da.CalCRC();
    EXPECT_THROW(CalculerCas(da, mfTentes), std::exception);
    EXPECT_TRUE(dlg.Messages.isEmpty());
    EXPECT_EQ(da.IssuePresente(), TDonneesAppli::icAucune);
    EXPECT_EQ(da.ResultatCalcul(), 1);
}

// Results and refusals belong to the inputs they were reached on.
TEST(Calcul, LeResultatSuitLesDonnees)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    da.CalCRC();
    EXPECT_FALSE(da.ResultatsAJour());
    EXPECT_TRUE(StatutCalcul(da).Texte.isEmpty());
    CalculerCas(da, mfAcceptables);
    ASSERT_TRUE(da.ResultatsAJour());

    // An input changed and changed back: the results still hold. (Every
    // way inputs change recomputes the case's CRC.)
    da.Data.NivSolFini += 1;
    da.CalCRC();
    EXPECT_FALSE(da.ResultatsAJour());
    EXPECT_TRUE(StatutCalcul(da).Texte.isEmpty());
    da.Data.NivSolFini -= 1;
    da.CalCRC();
    EXPECT_TRUE(da.ResultatsAJour());
    // The joints parsed again lose the thrust lines and stresses they held.
    da.StrToJoints(da.Data.JointsTxt);
    EXPECT_FALSE(da.ResultatsAJour());

    // A refusal holds while the data refused are there.
    da.Repere.clear();
    da.CalCRC();
    CalculerCas(da, mfAcceptables);
    EXPECT_EQ(da.RefusCalcul(), QStringLiteral("Indiquer un repère"));
    da.Repere = QStringLiteral("Arc");
    da.CalCRC();
    EXPECT_TRUE(da.RefusCalcul().isEmpty());
    EXPECT_TRUE(StatutCalcul(da).Texte.isEmpty());

    // A copy has no results; neither has a case reset.
    CalculerCas(da, mfAcceptables);
    ASSERT_TRUE(da.ResultatsAJour());
    TDonneesAppli copie;
    copie.CopierDA(da);
    EXPECT_FALSE(copie.ResultatsAJour());
    da.InitDA();
    EXPECT_FALSE(da.ResultatsAJour());
}

// Back on the inputs of the last calculation, however the inputs left them
// (the frame reads back, and parses the list, on every change), its outcome
// shows again: the results over the very joints the search wrote into. A
// zero the validation replaced is not among the inputs calculated: read
// back with the value used the outcome holds, with the zero typed again it
// does not (but for the angle, whose zero reads as the value used).
TEST(Calcul, LIssueRevientAvecLesDonneesCalculees)
{
    using TZero = void (*)(TData &);
    struct Issue
    {
        const char *nom;
        void (*regler)(TDonneesAppli &);
        int etat;
        int messages; // the replacement's, the refusal's
        TZero zero;   // puts the replaced zero back, as typed
        bool zeroChange;
    } issues[] = {
        {"lines", [](TDonneesAppli &) {}, 1, 0, nullptr, false},
        {"no line", [](TDonneesAppli &da) { da.Data.SigMacoELUMPa = 0.01; }, -1, 0, nullptr, false},
        {"refused", [](TDonneesAppli &da) { da.Data.ChargesTxt = QStringLiteral("R G P 1 6X0"); }, -1, 1, nullptr,
         false},
        {"fk at 0", [](TDonneesAppli &da) { da.Data.SigMacoELUMPa = 0; }, 1, 1,
         [](TData &d) { d.SigMacoELUMPa = 0; }, true},
        {"friction angle at 0", [](TDonneesAppli &da) { da.Data.AngFrottMaxDeg = 0; }, 1, 1,
         [](TData &d) { d.AngFrottMaxDeg = 0; }, false},
        {"G at 0", [](TDonneesAppli &da) { da.Data.CoefPondG = 0; }, 1, 1, [](TData &d) { d.CoefPondG = 0; }, true},
        {"Q at 0", [](TDonneesAppli &da) { da.Data.CoefPondQ = 0; }, 1, 1, [](TData &d) { d.CoefPondQ = 0; }, true},
        {"refused, G at 0",
         [](TDonneesAppli &da) {
             da.Data.CoefPondG = 0;
             da.Data.ChargesTxt = QStringLiteral("R G P 1 6X0");
         },
         -1, 2, [](TData &d) { d.CoefPondG = 0; }, true},
    };
    struct Changement
    {
        const char *nom;
        void (*changer)(TEntreesCas &);
    } changements[] = {
        {"a field", [](TEntreesCas &e) { e.Data.NivSolFini += 1; }},
        {"the joint list", [](TEntreesCas &e) { e.Data.JointsTxt.replace(QLatin1Char('5'), QLatin1Char('6')); }},
        {"the default width", [](TEntreesCas &e) { e.Data.LargeurArc += 1; }},
    };
    const auto relire = [](TDonneesAppli &da, const std::function<void(TEntreesCas &)> &changer) {
        da.ModifierEntrees([&](TEntreesCas &e) {
            changer(e);
            FinirLectureFiche(e);
        });
    };
    for (const Issue &i : issues) {
        for (const Changement &c : changements) {
            SCOPED_TRACE(std::string(i.nom) + ", " + c.nom);
            TDialoguesScriptPortee dlg;
            TDonneesAppli da;
            ArcPleinCintreEssai(da, 13);
            NormaliserEntrees(da);
            // After the image's own rules, as a zero the validation replaces
            // may stand (the image reads no angle of 0).
            i.regler(da);
            da.CalCRC();
            const std::uint32_t crc = da.DA_CRC;
            CalculerCas(da, mfTentes);
            ASSERT_EQ(da.ResultatPresent(), i.etat);
            ASSERT_EQ(dlg.Messages.size(), i.messages) << dlg.Messages.join(u'|').toStdString();
            EXPECT_EQ(da.DA_CRC, crc); // the replacement makes nothing modified
            const bool resultats = da.ResultatsAJour();
            const QString refus = da.RefusCalcul();
            const TJoint *joints = da.Data.Joints.data();
            const std::size_t lignes = da.Data.Joints.at(3).CdPs.size();
            ASSERT_EQ(resultats, lignes > 0);
            const double niveau = da.Data.NivSolFini;
            const QString liste = da.Data.JointsTxt;
            const double largeur = da.Data.LargeurArc;

            // Read back as it stands, the value used in place of the zero.
            relire(da, [](TEntreesCas &) {});
            EXPECT_EQ(da.ResultatPresent(), i.etat);
            if (resultats) {
                EXPECT_EQ(da.Data.Joints.data(), joints);
            }

            relire(da, c.changer);
            EXPECT_EQ(da.ResultatPresent(), 0);
            // The joints are those of the new list, without the lines of the
            // results set aside.
            {
                TDonneesAppli neuf;
                neuf.InitDA();
                QString image = da.DAToStr();
                neuf.StrToDA(image);
                neuf.StrToJoints(neuf.Data.JointsTxt);
                ASSERT_EQ(da.Data.Joints.size(), neuf.Data.Joints.size());
                for (std::size_t k = 0; k < neuf.Data.Joints.size(); ++k) {
                    SCOPED_TRACE(k);
                    const TJoint &j = da.Data.Joints[k];
                    const TJoint &attendu = neuf.Data.Joints[k];
                    EXPECT_EQ(j.intrados, attendu.intrados);
                    EXPECT_EQ(j.extrados, attendu.extrados);
                    EXPECT_EQ(j.JTlarg, attendu.JTlarg);
                    EXPECT_TRUE(j.CdPs.empty());
                }
            }

            relire(da, [&](TEntreesCas &e) {
                e.Data.NivSolFini = niveau;
                e.Data.JointsTxt = liste;
                e.Data.LargeurArc = largeur;
            });
            EXPECT_EQ(da.ResultatPresent(), i.etat);
            EXPECT_EQ(da.RefusCalcul(), refus);
            EXPECT_EQ(da.ResultatsAJour(), resultats);
            if (resultats) {
                EXPECT_EQ(da.Data.Joints.data(), joints);
                EXPECT_EQ(da.Data.Joints.at(3).CdPs.size(), lignes);
                EXPECT_EQ(da.Data.Joints.at(3).JTsvt, &da.Data.Joints.at(4));
            }
            // Read back as they stand.
            relire(da, [](TEntreesCas &) {});
            EXPECT_EQ(da.ResultatPresent(), i.etat);

            if (i.zero) {
                relire(da, [&](TEntreesCas &e) { i.zero(e.Data); });
                EXPECT_EQ(da.ResultatPresent(), i.zeroChange ? 0 : i.etat);
                EXPECT_EQ(da.DA_CRC == crc, i.zeroChange);
            }
        }
    }
}

// Every way a case's inputs change counts: a refusal (which no new parse of
// the joints drops) holds only while the case holds the inputs refused.
TEST(Calcul, UnRefusSuitChaqueChangementDesDonnees)
{
    struct Cas
    {
        const char *nom;
        void (*changer)(TDonneesAppli &);
        bool tient;
    } cas[] = {
        {"read back from the frame", [](TDonneesAppli &da) { da.Data.NivSolFini += 1; da.LireFiche(); }, false},
        {"read back unchanged", [](TDonneesAppli &da) { da.LireFiche(); }, true},
        {"image of other inputs read",
         [](TDonneesAppli &da) {
             QString s = da.DAToStr().replace(QStringLiteral("6X0"), QStringLiteral("600"));
             da.StrToDA(s);
         },
         false},
        {"its own image read", [](TDonneesAppli &da) { QString s = da.DAToStr(); da.StrToDA(s); }, true},
        {"copy of another case",
         [](TDonneesAppli &da) {
             TDonneesAppli autre;
             ArcPleinCintreEssai(autre, 13);
             da.CopierDA(autre);
         },
         false},
        {"reset", [](TDonneesAppli &da) { da.InitDA(); }, false},
    };
    for (const Cas &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        ArcPleinCintreEssai(da, 13);
        da.Data.ChargesTxt = QStringLiteral("R G P 1 6X0");
        da.CalCRC();
        ASSERT_FALSE(CalculerCas(da, mfAcceptables).Termine) << c.nom;
        ASSERT_EQ(da.ResultatPresent(), -1) << c.nom;
        c.changer(da);
        EXPECT_EQ(da.ResultatPresent(), c.tient ? -1 : 0) << c.nom;
        EXPECT_EQ(da.RefusCalcul().isEmpty(), !c.tient) << c.nom;
    }
}

namespace {
// A message box keeps the event loop running: a timer (the autosave, say)
// may show a message of its own while the refusal is on screen.
struct TDialoguesAvecAutreMessage : TDialoguesScriptPortee
{
    QString Declencheur;
    void Message(const QString &texte) override
    {
        TDialoguesScriptPortee::Message(texte);
        if (texte == Declencheur)
            MessageAppli(QStringLiteral("l'enregistrement automatique a échoué"));
    }
};
} // namespace

// The reason kept is the refusal's own, whatever else is shown meanwhile.
TEST(Calcul, UnAutreMessagePendantLeRefusNEnDevientPasLaRaison)
{
    const QString refus = QStringLiteral("liste de charges : erreur sur la ligne :\r\nR G P 1 6X0");
    TDialoguesAvecAutreMessage dlg;
    dlg.Declencheur = refus;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    da.Data.ChargesTxt = QStringLiteral("R G P 1 6X0");
    const TStatutCalcul st = CalculerCas(da, mfAcceptables);
    ASSERT_EQ(dlg.Messages.size(), 2);
    EXPECT_EQ(da.RefusCalcul(), refus);
    EXPECT_EQ(st.Texte, QStringLiteral("liste de charges : erreur sur la ligne : R G P 1 6X0"));

    // The validation asked first, as when "Données" is left.
    dlg.Declencheur = QStringLiteral("Indiquer un repère");
    da.Repere.clear();
    da.CalCRC();
    QString raison;
    EXPECT_FALSE(da.ValiderDonnees(&raison));
    EXPECT_EQ(raison, QStringLiteral("Indiquer un repère"));
}

// Levels and coordinates are no values to refuse when negative: the same arch
// 100 m lower (levels of a survey below its datum) gives the same lines, and
// says nothing.
TEST(Calcul, DesNiveauxNegatifsSeCalculentCommeLesAutres)
{
    constexpr double descente = 100;
    TDialoguesScriptPortee dlg;
    TDonneesAppli haut, bas;
    for (TDonneesAppli *da : {&haut, &bas}) {
        ArcPleinCintreEssai(*da, 19);
        da->Data.ChargesTxt = QStringLiteral("R Q P 1 5000 30\r\nR G U -6 500 6");
    }
    QStringList lignes = bas.Data.JointsTxt.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &l : lignes) {
        QStringList mots = l.split(u' ');
        for (int k : {1, 3})
            mots[k] = Nb(mots[k].toDouble() - descente);
        l = mots.join(u' ');
    }
    bas.Data.JointsTxt = lignes.join(QStringLiteral("\r\n"));
    bas.Data.NivSolFini -= descente;
    ASSERT_LT(bas.Data.NivSolFini, 0);

    ASSERT_TRUE(CalculerCas(haut, mfAcceptables).Succes);
    const TStatutCalcul st = CalculerCas(bas, mfAcceptables);
    EXPECT_TRUE(dlg.Messages.isEmpty()) << dlg.Messages.join(u'|').toStdString();
    ASSERT_TRUE(st.Termine) << st.Texte.toStdString();
    const TData &a = haut.Data, &b = bas.Data;
    EXPECT_EQ(b.NbFuniTentes, a.NbFuniTentes);
    EXPECT_EQ(b.NbFuniOk, a.NbFuniOk);
    EXPECT_EQ(b.NbFuniNOk1, a.NbFuniNOk1);
    ASSERT_EQ(b.IxFuniOptim0, a.IxFuniOptim0);
    const auto proche = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y)); };
    EXPECT_PRED2(proche, b.ReacVG, a.ReacVG);
    EXPECT_PRED2(proche, b.EffHGFuniOptim, a.EffHGFuniOptim);
    for (int k = a.LoJtClavCal; k <= a.HiJointsCal; ++k) {
        SCOPED_TRACE(k);
        const TV2R pa = a.Joints[k].CdPs.at(a.IxFuniOptim0), pb = b.Joints[k].CdPs.at(b.IxFuniOptim0);
        EXPECT_PRED2(proche, pb.x, pa.x);
        EXPECT_PRED2(proche, pb.y + descente, pa.y);
        EXPECT_PRED2(proche, b.Joints[k].CtrOptim.SigMPa, a.Joints[k].CtrOptim.SigMPa);
    }
}

// No area is judged against the voussoir's size: a fine arch of 200 voussoirs
// in a thin ring is no list of joints on one line.
TEST(Calcul, UnArcFinDeDeuxCentsClaveauxSeCalcule)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 201, 5, 0.1);
    EXPECT_TRUE(CalculerCas(da, mfRetenu).Termine);
    EXPECT_TRUE(dlg.Messages.isEmpty()) << dlg.Messages.join(u'|').toStdString();
}

TEST(Calcul, HebergeMalDefinieSignaleeEtCalculPoursuivi)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 19);
    da.Data.ChargesTxt = QStringLiteral("H 2000 -3 0 3 0"); // below the extrados
    const TStatutCalcul st = CalculerCas(da, mfRetenu);
    EXPECT_TRUE(st.Termine);
    EXPECT_TRUE(da.Data.ErrHeberge);
    EXPECT_EQ(dlg.Messages, QStringList{QStringLiteral("au moins une héberge est mal définie")});
    EXPECT_LT(da.Data.GhT, 0);
}

TEST(Calcul, SansFicheLeCasSeCalculeSeul)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 19);
    da.Calculer();
    EXPECT_EQ(da.ResultatCalcul(), 1);
    EXPECT_TRUE(da.DonneesValides);
}

// The default sweep (several trials side by side) admits a line whose
// greatest stress equals the strength exactly, and refuses it a hair below.
TEST(Calcul, LeBalayageAdmetUneContrainteEgaleALaResistance)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 21);
    ASSERT_TRUE(CalculerCas(da, mfRetenu).Termine);
    const int admises = da.Data.NbFuniOk;
    const double pic = da.Data.CtrMax; // greatest stress along an admissible line
    ASSERT_GT(admises, 0);

    da.Data.SigMacoELUMPa = pic;
    ASSERT_TRUE(CalculerCas(da, mfRetenu).Termine);
    EXPECT_EQ(da.Data.NbFuniOk, admises);
    EXPECT_EQ(da.Data.CtrMax, pic);

    da.Data.SigMacoELUMPa = std::nextafter(pic, 0.0);
    ASSERT_TRUE(CalculerCas(da, mfRetenu).Termine);
    EXPECT_LT(da.Data.NbFuniOk, admises);
}

// Voussoirs neutralised at the left end take no part: the case calculates as
// the same arch whose first joints are left out, thrust bounds included (they
// are taken at the middle joint of the used range).
TEST(Calcul, VoussoirsNeutralisesAGaucheCommeSansLeursJoints)
{
    TDialoguesScriptPortee dlg;
    constexpr int neutres = 3;
    TDonneesAppli n, c;
    ArcPleinCintreEssai(n, 21);
    n.Data.NbClavBloqGD = {neutres, 0};
    ArcPleinCintreEssai(c, 21);
    for (int i = 0; i < neutres; ++i)
        ExtraireLigne(c.Data.JointsTxt);
    ASSERT_TRUE(CalculerCas(n, mfRetenu).Termine);
    ASSERT_TRUE(CalculerCas(c, mfRetenu).Termine);

    ASSERT_EQ(n.Data.LoJtClavCal, neutres);
    ASSERT_GT(c.Data.NbFuniOk, 0);
    ASSERT_GT(c.Data.NbFuniNOk1 + c.Data.NbFuniNOk2, 0);
    AttendreMemesResultats(n.Data, c.Data);
}
