/*
 * Checks that a case gives the same results calculated in the session as after a save and reopen.
 * Case C1 gets values with more decimals than the file keeps and is read back from its frame. It
 * is calculated with mfRetenu and written to a temporary file. A second document reads that file
 * and calculates its only case. The counts, reactions, bounds, optimum indices and each joint's
 * retained results are then compared field by field.
 */
#include "ArcsEssai.h"
#include "DocumentFixtures.h"

#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

// A case typed with more decimals than its image writes calculates, in the
// session, exactly as it does once saved and reopened.
TEST(RelectureCalcul, UnCasEnregistreEtRouvertCalculeALIdentique)
{
    TDialoguesScriptPortee dlg;
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("r.OVR"));

    TDocTest e;
    TDonneesAppli &a = *e.Ajouter(QStringLiteral("C1"))->DAP;
    ArcPleinCintreEssai(a, 21);
    TData &d = a.Data;
    d.NivSolFini = 6.5037;
    d.PoiVolRempl = 1800.126;
    d.SigMacoELUMPa = 2.0049;
    d.CoefPondG = 1.3549;
    d.CoefHSup = 1.1234;
    d.CoefHInf = 0.004; // stored as zero, so replaced
    // The read-back comes before the first calculation, so the session calculates on the values it
    // holds, not only on those typed.
    a.LireFiche();      // the frame's read-back
    ASSERT_TRUE(CalculerCas(a, mfRetenu).Termine);
    e.pb.CalCRC();
    e.pb.Ecrire(pf);

    TDocTest l;
    // ok starts false and modif true, so only a successful Lire can make the ok check pass.
    bool ok = false, modif = true;
    l.pb.Lire(pf, ok, modif);
    ASSERT_TRUE(ok);
    ASSERT_EQ(l.pb.Calculs.size(), 1);
    TDonneesAppli &b = *l.pb.Calculs.at(0)->DAP;
    ASSERT_TRUE(CalculerCas(b, mfRetenu).Termine);

    const TData &r = b.Data;
    // Some lines must be accepted and some refused, or equal counts would prove little about the
    // values read back.
    ASSERT_GT(d.NbFuniOk, 0);
    ASSERT_LT(d.NbFuniOk, d.NbFuniTentes); // the strength and the bounds matter
    // The 0.004 typed earlier comes back from the file as 0.9.
    EXPECT_EQ(r.CoefHInf, 0.9);
    EXPECT_EQ(r.NbFuniTentes, d.NbFuniTentes);
    EXPECT_EQ(r.NbFuniOk, d.NbFuniOk);
    EXPECT_EQ(r.NbFuniNOk1, d.NbFuniNOk1);
    EXPECT_EQ(r.NbFuniNOk2, d.NbFuniNOk2);
    EXPECT_EQ(r.ReacVG, d.ReacVG);
    EXPECT_EQ(r.ReacVD, d.ReacVD);
    EXPECT_EQ(r.ReacHmin, d.ReacHmin);
    EXPECT_EQ(r.ReacHmax, d.ReacHmax);
    EXPECT_EQ(r.CtrMin, d.CtrMin);
    EXPECT_EQ(r.CtrMax, d.CtrMax);
    EXPECT_EQ(r.EnerFuniOptim, d.EnerFuniOptim);
    EXPECT_EQ(r.EffHGFuniOptim, d.EffHGFuniOptim);
    ASSERT_EQ(r.IxFuniOptim0, d.IxFuniOptim0);
    ASSERT_EQ(r.Joints.size(), d.Joints.size());
    // The optimum index is the same in both runs (asserted above); a joint with fewer entries than
    // that index is skipped for CdPs only.
    const auto ix = std::size_t(d.IxFuniOptim0);
    for (std::size_t j = 0; j < d.Joints.size(); ++j) {
        SCOPED_TRACE(j);
        const TJoint &jr = r.Joints[j], &jd = d.Joints[j];
        ASSERT_EQ(jr.CdPs.size(), jd.CdPs.size());
        if (ix < jd.CdPs.size()) {
            EXPECT_EQ(jr.CdPs[ix], jd.CdPs[ix]);
        }
        EXPECT_EQ(jr.CtrOptim.SigMPa, jd.CtrOptim.SigMPa);
        EXPECT_EQ(jr.CtrOptim.htcomp, jd.CtrOptim.htcomp);
    }
}
