/*
 * Checks that the funicular search gives the same result whether trials run side by side, with
 * wide or narrow vectors, or one by one. Each case is built twice, on a and b, and CalculerCas
 * runs on both. The reaction extremes are then reset and the search runs again: once on b with
 * blocks off, and on a for each vector width. Counters, the optimum, the extremes, the final force
 * and moment, and every used joint's centres of pressure and stresses must match bit for bit. The
 * cases are fixed arches and 60 seeded random arches, each in both recording modes.
 */
#include "ArcsEssai.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "model/TRechercheFuniculaires.h"
#include "shared/DialoguesScript.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

using namespace orvane;

namespace {

// Builds an arch with ArcPleinCintreEssai and sets the pass-point and step counts and three load
// lines that the cases then adjust.
void Arc(TDonneesAppli &da, int n, double e)
{
    ArcPleinCintreEssai(da, n, 5, e);
    TData &d = da.Data;
    d.NbPtsPassage = 7;
    d.NbPasEffort = 50;
    d.ChargesTxt = QStringLiteral("R Q P 1 5000 30\r\nR G U -6 500 6\r\nC G H 0 0 300");
}

// Compares the raw 64-bit patterns, not the values. Two equal NaNs then match, which EXPECT_EQ
// would reject, and -0.0 differs from 0.0, so any change of operation order shows up.
#define EXPECT_BITS(a, b) EXPECT_EQ(std::bit_cast<std::uint64_t>(double(a)), std::bit_cast<std::uint64_t>(double(b))) << #a

// Walks only the joints that a's range marks as used, from LoJtClavCal to HiJointsCal. It reads b
// with the same indices because both cases were built alike. The ASSERT on the CdPs sizes leaves
// Comparer before any index beyond the shorter list.
void Comparer(const TData &a, const TData &b)
{
    EXPECT_EQ(a.NbFuniTentes, b.NbFuniTentes);
    EXPECT_EQ(a.NbFuniOk, b.NbFuniOk);
    EXPECT_EQ(a.NbFuniNOk1, b.NbFuniNOk1);
    EXPECT_EQ(a.NbFuniNOk2, b.NbFuniNOk2);
    EXPECT_EQ(a.IxFuniOptim0, b.IxFuniOptim0);
    EXPECT_BITS(a.EnerFuniOptim, b.EnerFuniOptim);
    EXPECT_BITS(a.EffHGFuniOptim, b.EffHGFuniOptim);
    EXPECT_BITS(a.ReacHmin, b.ReacHmin);
    EXPECT_BITS(a.ReacHmax, b.ReacHmax);
    EXPECT_BITS(a.CtrMin, b.CtrMin);
    EXPECT_BITS(a.CtrMax, b.CtrMax);
    for (int k = a.LoJtClavCal; k <= a.HiJointsCal; ++k) {
        const TJoint &x = a.Joints[k];
        const TJoint &y = b.Joints[k];
        SCOPED_TRACE(k);
        EXPECT_BITS(x.JTCooCdP.x, y.JTCooCdP.x);
        EXPECT_BITS(x.JTCooCdP.y, y.JTCooCdP.y);
        ASSERT_EQ(x.CdPs.size(), y.CdPs.size());
        for (std::size_t i = 0; i < x.CdPs.size(); ++i) {
            EXPECT_BITS(x.CdPs[i].x, y.CdPs[i].x);
            EXPECT_BITS(x.CdPs[i].y, y.CdPs[i].y);
        }
        for (auto c : {&TJoint::CtrAct, &TJoint::CtrOptim}) {
            EXPECT_BITS((x.*c).SigMPa, (y.*c).SigMPa);
            EXPECT_BITS((x.*c).TauMPa, (y.*c).TauMPa);
            EXPECT_BITS((x.*c).AngFrott, (y.*c).AngFrott);
            EXPECT_BITS((x.*c).htcomp, (y.*c).htcomp);
        }
    }
}

// Uniform in [a, b), the same on every platform.
double Tirer(std::mt19937_64 &g, double a, double b)
{
    // Keeps the top 53 bits of one 64-bit draw and scales them by 2^-53 to get a fraction in [0,
    // 1). mt19937_64's sequence is fixed by the standard, whereas the library's real distributions
    // may differ between implementations.
    return a + (b - a) * double(g() >> 11) * 0x1.0p-53;
}

int TirerEntier(std::mt19937_64 &g, int a, int b)
{
    // Inclusive at both ends: (0, 3) gives 0 to 3 from the remainder modulo 4.
    return a + int(g() % std::uint64_t(b - a + 1));
}

QString Nb(double v)
{
    // 17 significant digits are enough for a double to read back from text unchanged.
    return QString::number(v, 'g', 17);
}

// A segmental arch of uneven thickness, some joints of their own width, a few
// point, uniform and direct loads, neutralised voussoirs now and then.
void ArcAleatoire(TDonneesAppli &da, std::mt19937_64 &g)
{
    // Resets first so that a and b, fed the same seed, end up with identical cases.
    da.InitDA();
    da.Repere = QStringLiteral("Arc");
    TData &d = da.Data;
    const int n = TirerEntier(g, 4, 60);
    const double R = Tirer(g, 2, 12);
    const double demiAngle = Tirer(g, 0.4, std::numbers::pi / 2);
    const double e = Tirer(g, 0.3, 1.5);
    d.LargeurArc = Tirer(g, 2, 8);
    // Half the draws have no hollow joint at all.
    d.CreuxJoint = TirerEntier(g, 0, 1) ? 0.0 : Tirer(g, 0, 0.05);
    d.PoiVolArc = 2200;
    d.PoiVolRempl = 1800;
    d.NivSolFini = R + e + Tirer(g, 0.1, 2);
    d.SigMacoELUMPa = Tirer(g, 0.05, 4);
    d.CoefHSup = Tirer(g, 1, 3);
    d.CoefHInf = Tirer(g, 0.2, 1);
    d.NbJointsMin = 2;
    d.NbPtsPassage = TirerEntier(g, 1, 11);
    d.NbPasEffort = TirerEntier(g, 0, 70);
    // One draw in four sets both blocked counts, each from 0 to 2.
    if (TirerEntier(g, 0, 3) == 0) {
        d.NbClavBloqGD[1] = TirerEntier(g, 0, 2);
        d.NbClavBloqGD[2] = TirerEntier(g, 0, 2);
    }
    QString t;
    for (int i = 0; i < n; ++i) {
        // The angle runs from pi/2 + demiAngle at i = 0 down to pi/2 - demiAngle at i = n - 1,
        // symmetric about the vertical. For n = 5, i = 2 lands on pi/2. n is at least 4, so n - 1
        // is never 0.
        const double a = std::numbers::pi / 2 + demiAngle * (1 - 2 * double(i) / (n - 1));
        // Each joint's thickness is the mean thickness times a factor from 0.8 to 1.2.
        const double ei = e * Tirer(g, 0.8, 1.2);
        t += Nb(R * std::cos(a)) + QLatin1Char(' ') + Nb(R * std::sin(a)) + QLatin1Char(' ')
             + Nb((R + ei) * std::cos(a)) + QLatin1Char(' ') + Nb((R + ei) * std::sin(a));
        // One line in five gets a width of its own, from 1 to 6.
        if (TirerEntier(g, 0, 4) == 0)
            t += QLatin1Char(' ') + Nb(Tirer(g, 1, 6));
        t += QStringLiteral("\r\n");
    }
    d.JointsTxt = t;
    QString c;
    // cos(pi/2 - demiAngle) is sin(demiAngle), so L is the horizontal half-span of the intrados.
    // Load abscissas are drawn in [-L, L).
    const double L = R * std::cos(std::numbers::pi / 2 - demiAngle);
    for (int i = TirerEntier(g, 0, 3); i > 0; --i) {
        const double x = Tirer(g, -L, L);
        c += (TirerEntier(g, 0, 1) ? QStringLiteral("R Q P ") : QStringLiteral("R G P ")) + Nb(x)
             + QLatin1Char(' ') + Nb(Tirer(g, 0, 20000)) + QLatin1Char(' ') + Nb(Tirer(g, 0, 60))
             + QStringLiteral("\r\n");
    }
    // The uniform load's end lies 0.1 to L beyond its start, so it can reach past the span.
    if (TirerEntier(g, 0, 1)) {
        const double x = Tirer(g, -L, L);
        c += QStringLiteral("R G U ") + Nb(x) + QLatin1Char(' ') + Nb(Tirer(g, 0, 5000)) + QLatin1Char(' ')
             + Nb(x + Tirer(g, 0.1, L)) + QStringLiteral("\r\n");
    }
    // One draw in three adds this line with n - 1 numbers, one per gap between consecutive joints.
    if (TirerEntier(g, 0, 2) == 0) {
        c += QStringLiteral("C G H");
        for (int i = 0; i + 1 < n; ++i)
            c += QLatin1Char(' ') + Nb(Tirer(g, -200, 200));
        c += QStringLiteral("\r\n");
    }
    d.ChargesTxt = c;
}

} // namespace

// Trials run side by side must give, bit for bit, what trials run one by one give.
TEST(RechercheParBlocs, MemesResultatsQueLEssaiParEssai)
{
    struct Cas
    {
        const char *nom;
        double e;
        int pts, pas;
        // l[9] is the tenth of the 19 joint lines.
        const char *joints; // replaces one joint line when not null
    } cas[] = {
        {"arch, document defaults", 1.0, 7, 50, nullptr},
        {"thin arch, few admissible", 0.8, 9, 30, nullptr},
        {"one block and a remainder", 1.0, 3, 5, nullptr},
        {"NaN thrust", 1.0, 4, 0, nullptr},
        {"width next to nothing at one joint", 1.0, 5, 9, "0 5 0 6 1e-300"},
    };
    for (const Cas &c : cas) {
        // mfTentes passes true to the search, which the trace labels "all lines".
        for (int mode : {mfRetenu, mfTentes}) {
            SCOPED_TRACE(std::string(c.nom) + (mode == mfTentes ? " all lines" : ""));
            // In this scope, messages raised by the calculation are collected in dlg.Messages.
            TDialoguesScriptPortee dlg;
            TDonneesAppli a, b;
            for (TDonneesAppli *da : {&a, &b}) {
                Arc(*da, 19, c.e);
                da->Data.NbPtsPassage = c.pts;
                da->Data.NbPasEffort = c.pas;
                if (c.joints) {
                    QStringList l = da->Data.JointsTxt.split(QStringLiteral("\r\n"));
                    l[9] = QString::fromUtf8(c.joints);
                    da->Data.JointsTxt = l.join(QStringLiteral("\r\n"));
                }
                // ASSERT ends the whole test if either preparation does not finish, since nothing
                // could then be compared.
                ASSERT_TRUE(CalculerCas(*da, mode).Termine);
            }
            // Search again from the same state, by blocks and one by one.
            for (TDonneesAppli *da : {&a, &b}) {
                // Starting values for a minimum and a maximum, so the repeated search recomputes
                // both extremes rather than keeping those of CalculerCas.
                da->Data.ReacHmin = std::numeric_limits<double>::max();
                da->Data.ReacHmax = 0;
            }
            // b is searched once, but a new search on a runs for each vector width. Each result is
            // compared with b's.
            TRechercheFuniculaires rb(b, mode == mfTentes);
            rb.DefinirParBlocs(false);
            rb.Rechercher();
            for (bool larges : {true, false}) {
                SCOPED_TRACE(larges ? "wide vectors" : "narrow vectors");
                TRechercheFuniculaires ra(a, mode == mfTentes);
                ra.DefinirVecteursLarges(larges);
                ra.Rechercher();
                EXPECT_EQ(ra.NbVerifications(), rb.NbVerifications());
                EXPECT_BITS(ra.ForceFinale().x, rb.ForceFinale().x);
                EXPECT_BITS(ra.MomentFinal(), rb.MomentFinal());
                Comparer(a.Data, b.Data);
            }
            // This case must keep at least one admissible line so that the comparison covers the
            // success path.
            if (std::string(c.nom) == "thin arch, few admissible") {
                EXPECT_GT(a.Data.NbFuniOk, 0);
            }
        }
    }
}

// The same on arches drawn at random, in both recording modes.
TEST(RechercheParBlocs, MemesResultatsSurDesArcsAleatoires)
{
    int avecAdmissibles = 0;
    int sansAdmissible = 0;
    for (int i = 0; i < 60; ++i) {
        for (int mode : {mfRetenu, mfTentes}) {
            SCOPED_TRACE(std::to_string(i) + (mode == mfTentes ? " all lines" : ""));
            TDialoguesScriptPortee dlg;
            TDonneesAppli a, b;
            for (TDonneesAppli *da : {&a, &b}) {
                // The seed depends on i only, so a and b draw the same arch, and every run draws
                // the same sequence.
                std::mt19937_64 g(20261214 + std::uint64_t(i));
                ArcAleatoire(*da, g);
            }
            // A case whose calculation does not finish is skipped and counted in neither tally.
            if (!CalculerCas(a, mode).Termine || !CalculerCas(b, mode).Termine)
                continue;
            for (TDonneesAppli *da : {&a, &b}) {
                da->Data.ReacHmin = std::numeric_limits<double>::max();
                da->Data.ReacHmax = 0;
            }
            TRechercheFuniculaires rb(b, mode == mfTentes);
            rb.DefinirParBlocs(false);
            rb.Rechercher();
            for (bool larges : {true, false}) {
                SCOPED_TRACE(larges ? "wide vectors" : "narrow vectors");
                TRechercheFuniculaires ra(a, mode == mfTentes);
                ra.DefinirVecteursLarges(larges);
                ra.Rechercher();
                EXPECT_EQ(ra.NbVerifications(), rb.NbVerifications());
                EXPECT_BITS(ra.ForceFinale().x, rb.ForceFinale().x);
                EXPECT_BITS(ra.ForceFinale().y, rb.ForceFinale().y);
                EXPECT_BITS(ra.MomentFinal(), rb.MomentFinal());
                Comparer(a.Data, b.Data);
            }
            (a.Data.NbFuniOk > 0 ? avecAdmissibles : sansAdmissible) += 1;
        }
    }
    // The draw must exercise both outcomes.
    EXPECT_GT(avecAdmissibles, 10);
    EXPECT_GT(sansAdmissible, 10);
}
