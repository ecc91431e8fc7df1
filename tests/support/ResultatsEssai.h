#pragma once

// Two calculations that must give the same results, value for value.

#include "model/TDonneesAppli.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace orvane {

// Reactions, counts, energy, and the retained line with its stresses joint by
// joint over the used range of each (which may start at different joints).
inline void AttendreMemesResultats(const TData &a, const TData &b)
{
    EXPECT_EQ(a.ReacVG, b.ReacVG);
    EXPECT_EQ(a.ReacVD, b.ReacVD);
    EXPECT_EQ(a.ReacHsup, b.ReacHsup);
    EXPECT_EQ(a.ReacHinf, b.ReacHinf);
    EXPECT_EQ(a.NbFuniTentes, b.NbFuniTentes);
    EXPECT_EQ(a.NbFuniOk, b.NbFuniOk);
    EXPECT_EQ(a.NbFuniNOk1, b.NbFuniNOk1);
    EXPECT_EQ(a.NbFuniNOk2, b.NbFuniNOk2);
    EXPECT_EQ(a.ReacHmin, b.ReacHmin);
    EXPECT_EQ(a.ReacHmax, b.ReacHmax);
    EXPECT_EQ(a.EffHGFuniOptim, b.EffHGFuniOptim);
    EXPECT_EQ(a.EnerFuniOptim, b.EnerFuniOptim);
    ASSERT_EQ(a.IxFuniOptim0, b.IxFuniOptim0);
    ASSERT_EQ(a.HiJointsCal - a.LoJtClavCal, b.HiJointsCal - b.LoJtClavCal);
    const auto ix = std::size_t(b.IxFuniOptim0);
    for (int k = 0; k <= b.HiJointsCal - b.LoJtClavCal; ++k) {
        SCOPED_TRACE(k);
        const TJoint &ja = a.Joints.at(std::size_t(a.LoJtClavCal + k));
        const TJoint &jb = b.Joints.at(std::size_t(b.LoJtClavCal + k));
        ASSERT_GT(jb.CdPs.size(), ix);
        EXPECT_EQ(ja.CdPs.at(ix), jb.CdPs[ix]);
        EXPECT_EQ(ja.CtrOptim.SigMPa, jb.CtrOptim.SigMPa);
        EXPECT_EQ(ja.CtrOptim.htcomp, jb.CtrOptim.htcomp);
    }
}

} // namespace orvane
