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

using namespace orvane;

namespace {

void Arc(TDonneesAppli &da, int n, double e)
{
    ArcPleinCintreEssai(da, n, 5, e);
    TData &d = da.Data;
    d.NbPtsPassage = 7;
    d.NbPasEffort = 50;
    d.ChargesTxt = QStringLiteral("R Q P 1 5000 30\r\nR G U -6 500 6\r\nC G H 0 0 300");
}

#define EXPECT_BITS(a, b) EXPECT_EQ(std::bit_cast<std::uint64_t>(double(a)), std::bit_cast<std::uint64_t>(double(b))) << #a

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

} // namespace

// Trials run side by side must give, bit for bit, what trials run one by one give.
TEST(RechercheParBlocs, MemesResultatsQueLEssaiParEssai)
{
    struct Cas
    {
        const char *nom;
        double e;
        int pts, pas;
        const char *joints; // replaces one joint line when not null
    } cas[] = {
        {"arch, document defaults", 1.0, 7, 50, nullptr},
        {"thin arch, few admissible", 0.8, 9, 30, nullptr},
        {"one block and a remainder", 1.0, 3, 5, nullptr},
        {"NaN thrust", 1.0, 4, 0, nullptr},
        {"zero width at one joint", 1.0, 5, 9, "0 5 0 6 0"},
    };
    for (const Cas &c : cas) {
        for (int mode : {mfRetenu, mfTentes}) {
            SCOPED_TRACE(std::string(c.nom) + (mode == mfTentes ? " all lines" : ""));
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
                ASSERT_TRUE(CalculerCas(*da, mode).Termine);
            }
            // Search again from the same state, by blocks and one by one.
            for (TDonneesAppli *da : {&a, &b}) {
                da->Data.ReacHmin = std::numeric_limits<double>::max();
                da->Data.ReacHmax = 0;
            }
            TRechercheFuniculaires ra(a, mode == mfTentes);
            ra.Rechercher();
            TRechercheFuniculaires rb(b, mode == mfTentes);
            rb.DefinirParBlocs(false);
            rb.Rechercher();
            EXPECT_EQ(ra.NbVerifications(), rb.NbVerifications());
            EXPECT_BITS(ra.ForceFinale().x, rb.ForceFinale().x);
            EXPECT_BITS(ra.MomentFinal(), rb.MomentFinal());
            Comparer(a.Data, b.Data);
            if (std::string(c.nom) == "thin arch, few admissible") {
                EXPECT_GT(a.Data.NbFuniOk, 0);
            }
        }
    }
}
