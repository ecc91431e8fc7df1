/*
 * Checks how joint text is read. StrToJoint turns one line into two ends, a width, a length, a
 * midpoint and a frame. StrToJoints builds the whole list, links each joint to the next one and to
 * its owner, and sets the range of joints and voussoirs that the calculation uses from the blocked
 * counts. CalculerGeometrieClaveau then derives a voussoir from a joint and its successor. Every
 * list test starts from CasVide, so those tests share one object and rely on its reset.
 */
#include "model/TDonneesAppli.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {
// Keeps a single static object and resets it with InitDA on every call. Each test therefore gets
// widths 1.2 and 0.1 whatever an earlier test left, and the returned reference stays valid.
TDonneesAppli &CasVide()
{
    static TDonneesAppli da;
    da.InitDA();
    da.Data.LargeurArc = 1.2;
    da.Data.CreuxJoint = 0.1;
    return da;
}
} // namespace

TEST(Joints, LignesDeJoint)
{
    // The second argument of StrToJoint is the width given to a line without its own. The cases
    // show that missing or unreadable words read 0 and that text after ';' is ignored.
    struct Cas
    {
        const char *ligne;
        TV2R intrados, extrados;
        double largeur;
    } cas[] = {
        {"0 0 0 1", {0, 0}, {0, 1}, 1.0},           // default: 1.2 - 2 x 0.1
        {"-5 0 -6 0 0.8 ; clé", {-5, 0}, {-6, 0}, 0.8},
        {"-5 0 -6 0 0.8 0.9", {-5, 0}, {-6, 0}, 1.0}, // rest not one number
        {"1 2", {1, 2}, {0, 0}, 1.0},
        {"  1.5  x 2 3 ;4 5 6", {1.5, 0}, {2, 3}, 1.0},
    };
    for (const Cas &c : cas) {
        TJoint j;
        j.StrToJoint(QString::fromUtf8(c.ligne), 1.0);
        EXPECT_EQ(j.intrados, c.intrados) << c.ligne;
        EXPECT_EQ(j.extrados, c.extrados) << c.ligne;
        EXPECT_EQ(j.JTlarg, c.largeur) << c.ligne;
    }

    // For "0 0 0 1" the length is 1 and the midpoint is (0, 0.5). The second axis is the unit
    // vector from intrados to extrados, (0, 1), and the first axis is (1, 0), across it.
    TJoint j;
    j.StrToJoint(QStringLiteral("0 0 0 1"), 1.0);
    EXPECT_EQ(j.JTlg, 1);
    EXPECT_EQ(j.JTcoo, (TV2R{0, 0.5}));
    EXPECT_EQ(j.MCBjoint[1], (TV2R{1, 0}));
    EXPECT_EQ(j.MCBjoint[2], (TV2R{0, 1}));

    // Coinciding ends: length 0 and a frame of zeros.
    j.StrToJoint(QStringLiteral("2 2 2 2"), 1.0);
    EXPECT_EQ(j.JTlg, 0);
    EXPECT_EQ(j.MCBjoint[1].x, 0);
    EXPECT_EQ(j.MCBjoint[2].y, 0);
}

TEST(Joints, ListeSansCommentairesNiLignesVides)
{
    TDonneesAppli &da = CasVide();
    // Comment lines, empty lines and lines of spaces are dropped, which leaves three joints.
    da.StrToJoints(QStringLiteral("; voûte\r\n0 0 0 1\r\n\r\n   \r\n  ; clé\r\n1 0 1 1\r\n\r\n2 0 2 1 0.5\r\n; fin\r\n"));
    ASSERT_EQ(da.Data.Joints.size(), 3u);
    EXPECT_EQ(da.Data.Joints[2].intrados, (TV2R{2, 0}));
    EXPECT_EQ(da.Data.Joints[2].JTlarg, 0.5);
    EXPECT_EQ(da.Data.Joints[0].JTsvt, &da.Data.Joints[1]);
    EXPECT_EQ(da.Data.Joints[2].JTsvt, nullptr);
    EXPECT_EQ(da.Data.Joints[1].Dapp, &da);

    da.Data.NbClavBloqGD = {1, 2};
    // Empty text empties the list. The used count is the joint count minus both blocked counts,
    // here 0 - 1 - 2 = -3, with no clamping.
    da.StrToJoints(QString());
    EXPECT_TRUE(da.Data.Joints.empty());
    EXPECT_EQ(da.Data.NbJointsCal, -3);
}

TEST(Joints, PlageDesJointsUtilises)
{
    TDonneesAppli &da = CasVide();
    QString t;
    for (int i = 0; i < 10; ++i)
        t += QString::number(i) + QStringLiteral(" 0 ") + QString::number(i) + QStringLiteral(" 1\r\n");
    // With ten joints and blocked counts 1 and 2, the first used joint is 1 and 10 - 1 - 2 = 7
    // joints are used. The voussoir index stops one below the joint index.
    da.Data.NbClavBloqGD = {1, 2};
    da.StrToJoints(t);
    const TData &d = da.Data;
    EXPECT_EQ(d.LoJtClavCal, 1);
    EXPECT_EQ(d.NbJointsCal, 7);
    EXPECT_EQ(d.HiJointsCal, 7);
    EXPECT_EQ(d.NbClaveauxCal, 6);
    EXPECT_EQ(d.HiClaveauxCal, 6);

    // Counts read from a document can be anything: no overflow.
    da.Data.NbClavBloqGD = {2147483647, -2147483647 - 1};
    da.StrToJoints(t);
    EXPECT_EQ(da.Data.LoJtClavCal, 2147483647);
}

TEST(Joints, ClaveauRectangulaire)
{
    TDonneesAppli &da = CasVide();
    // Two joints 2 apart, each 1 long, with widths 0.8 and 1.2. They give a 2 by 1 rectangle of
    // area 2 with centre (1, 0.5) and extrados midpoint (1, 1).
    da.StrToJoints(QStringLiteral("0 0 0 1 0.8\r\n2 0 2 1 1.2"));
    TJoint &J = da.Data.Joints[0];
    J.Claveau.GHVclav = {5, 5}; // cleared by the geometry
    J.CalculerGeometrieClaveau();
    const TClaveau &C = J.Claveau;
    EXPECT_EQ(C.JTclaveau, &J);
    EXPECT_EQ(C.SurfClav, 2);
    EXPECT_EQ(C.CoCtrClav, (TV2R{1, 0.5}));
    EXPECT_EQ(C.LgClav, 2);
    EXPECT_EQ(C.MCBclav[1], (TV2R{1, 0}));
    EXPECT_EQ(C.MCBclav[2], (TV2R{0, 1}));
    EXPECT_EQ(C.CoMilExtrados, (TV2R{1, 1}));
    EXPECT_EQ(C.LgXclav, 2);
    EXPECT_EQ(C.LargClav, 1.0);
    EXPECT_EQ(C.GHVclav, (TV2R{0, 0}));
}

// The list read again from an unchanged text gives the joints a first reading
// gives, with nothing left of what a calculation wrote into them; a change of
// the text or of the default width is read anew.
TEST(Joints, RelectureDuMemeTexte)
{
    TDonneesAppli &da = CasVide();
    const QString t = QStringLiteral("0 0 0 1\r\n1 0 1 1 0.5\r\n2 0 2 1");
    // The blocked counts change between the two readings, so the second reading must recompute the
    // range. With {1, 0} the used joints run from 1 to 2 of three.
    da.Data.NbClavBloqGD = {0, 1};
    da.StrToJoints(t);
    for (TJoint &J : da.Data.Joints) {
        J.CdPs.push_back({1, 2});
        J.CtrAct.SigMPa = 3;
        J.CtrOptim.htcomp = 4;
        J.JTCooCdP = {5, 6};
        J.PressMax = 7;
        J.Claveau.GHVclav = {8, 9};
    }
    da.Data.NbClavBloqGD = {1, 0};
    da.StrToJoints(t);
    ASSERT_EQ(da.Data.Joints.size(), 3u);
    EXPECT_EQ(da.Data.LoJtClavCal, 1);
    EXPECT_EQ(da.Data.HiJointsCal, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        const TJoint &J = da.Data.Joints[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(J.intrados, (TV2R{double(i), 0}));
        EXPECT_EQ(J.JTlarg, i == 1 ? 0.5 : 1.0);
        EXPECT_EQ(J.Dapp, &da);
        EXPECT_EQ(J.JTsvt, i < 2 ? &da.Data.Joints[i + 1] : nullptr);
        EXPECT_TRUE(J.CdPs.empty());
        EXPECT_EQ(J.CtrAct.SigMPa, 0);
        EXPECT_EQ(J.CtrOptim.htcomp, 0);
        EXPECT_EQ(J.JTCooCdP, (TV2R{0, 0}));
        EXPECT_EQ(J.PressMax, 0);
        EXPECT_EQ(J.Claveau.GHVclav, (TV2R{0, 0}));
    }

    da.Data.LargeurArc = 2.2; // default width 2
    da.StrToJoints(t);
    EXPECT_EQ(da.Data.Joints[0].JTlarg, 2.0);
    EXPECT_EQ(da.Data.Joints[1].JTlarg, 0.5);
    da.Data.CreuxJoint = 0.2; // default width 1.8
    da.StrToJoints(t);
    // 2.2 - 2 × 0.2 is not exactly 1.8 in doubles, hence the near comparison.
    EXPECT_DOUBLE_EQ(da.Data.Joints[2].JTlarg, 1.8);
    // A fourth joint 2 long moves the last used joint to index 3. Reading t again shrinks the list
    // back to three.
    da.StrToJoints(QStringLiteral("0 0 0 1\r\n1 0 1 1 0.5\r\n2 0 2 1\r\n3 0 3 2"));
    ASSERT_EQ(da.Data.Joints.size(), 4u);
    EXPECT_EQ(da.Data.Joints[3].JTlg, 2);
    EXPECT_EQ(da.Data.HiJointsCal, 3);
    da.StrToJoints(t);
    EXPECT_EQ(da.Data.Joints.size(), 3u);
}
