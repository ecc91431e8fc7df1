#include "app/TModeleDecalq.h"
#include "shared/DialoguesScript.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A case traced at 100 pixels per metre on a 1000 x 800 picture.
class Decalq : public ::testing::Test
{
protected:
    TDialoguesScriptPortee Dlg;
    TDataCalq Calq;
    TModeleDecalq M;

    void SetUp() override
    {
        Calq.NbPixParM = 100;
        M.Calq = &Calq;
        M.WImg = 1000;
        M.HImg = 800;
    }
    void Cliquer(int x, int y)
    {
        M.MsPos = QPoint(x, y);
        M.Clic();
    }
};

TEST_F(Decalq, JointLinesAreInMetresFromTheReferencePoint)
{
    Calq.XrefPix = 50;
    Calq.YrefPix = 500;
    Calq.NiveauPtRef = 10;
    M.jtspix = {{250, 400, 250, 300}, {-150, 500, 51, 499}};
    EXPECT_EQ(M.JointsPixVersTexte(),
              QStringLiteral("      2.00      11.00       2.00      12.00\r\n"
                             "     -2.00      10.00       0.01      10.01\r\n"));

    // A scale left at zero by an old document divides by one, not by zero.
    Calq.NbPixParM = 0;
    M.jtspix = {{51, 500, 50, 499}};
    EXPECT_EQ(M.JointsPixVersTexte(),
              QStringLiteral("      1.00      10.00       0.00      11.00\r\n"));
}

TEST(DecalqTexte, TracedPixelsRoundTrip)
{
    const TJtsPix deux = TModeleDecalq::StrVersJointsPix(QStringLiteral("1 2 3 4 5 6"));
    EXPECT_EQ(deux, (TJtsPix{{1, 2, 3, 4}, {5, 6, 0, 0}}));
    EXPECT_EQ(TModeleDecalq::JointsPixVersStr(deux), QStringLiteral("1 2 3 4 5 6 0 0 "));

    const TJtsPix jts{{-12, 0, 2147483647, -2147483647 - 1}, {7, 8, 9, 10}};
    EXPECT_EQ(TModeleDecalq::StrVersJointsPix(TModeleDecalq::JointsPixVersStr(jts)), jts);

    EXPECT_TRUE(TModeleDecalq::StrVersJointsPix(QStringLiteral(" \t ")).empty());
    // a word that is not a number reads as 0 and reading goes on
    EXPECT_EQ(TModeleDecalq::StrVersJointsPix(QStringLiteral("1 x 3 4")), (TJtsPix{{1, 0, 3, 4}}));
}

TEST_F(Decalq, HitTestTriesEveryIntradosPointBeforeAnyExtradosPoint)
{
    // joint 1's extrados lies where joint 2's intrados does
    M.jtspix = {{100, 500, 300, 300}, {302, 303, 400, 200}, {600, 500, 600, 400}};
    struct Cas { QPoint ms; int attendu; };
    const Cas cas[] = {
        {{300, 300}, 2},    // both within 5 px: the intrados wins
        {{605, 495}, 3},    // the last joint, at the corner of the square
        {{606, 500}, 0},    // 6 px away
        {{598, 404}, -3},
        {{400, 200}, -2},
        {{0, 0}, 0},
    };
    for (const Cas &c : cas) {
        M.MsPos = c.ms;
        EXPECT_EQ(M.TestPoint(), c.attendu) << c.ms.x() << ',' << c.ms.y();
    }
}

TEST_F(Decalq, ClicksDependOnThePage)
{
    M.Page = TModeleDecalq::pgIntrados;
    Cliquer(10, 20);
    Cliquer(30, 40);
    EXPECT_EQ(M.jtspix, (TJtsPix{{10, 20, 0, 0}, {30, 40, 0, 0}}));

    M.jtspix = {{10, 20, 15, 5}, {30, 40, 35, 25}};
    M.Page = TModeleDecalq::pgModif;
    Cliquer(34, 24);
    EXPECT_EQ(M.PointSel1, -2);
    M.DeplacerPoint(1);
    M.DeplacerPoint(3);
    EXPECT_EQ(M.jtspix[1], (TJtPix{30, 40, 36, 24}));
    Cliquer(200, 200);  // nothing there: deselects, and moves do nothing
    EXPECT_EQ(M.PointSel1, 0);
    M.DeplacerPoint(2);
    EXPECT_EQ(M.jtspix[1], (TJtPix{30, 40, 36, 24}));

    // the origin is set only after its button, and snaps to a traced point
    M.Page = TModeleDecalq::pgOrigine;
    Cliquer(14, 7);
    EXPECT_EQ(QPoint(Calq.XrefPix, Calq.YrefPix), QPoint(0, 0));
    M.OrigineArmee = true;
    Cliquer(14, 7);
    EXPECT_EQ(QPoint(Calq.XrefPix, Calq.YrefPix), QPoint(15, 5));
    EXPECT_FALSE(M.OrigineArmee);
    M.OrigineArmee = true;
    Cliquer(500, 600);
    EXPECT_EQ(QPoint(Calq.XrefPix, Calq.YrefPix), QPoint(500, 600));
    EXPECT_TRUE(Dlg.Messages.isEmpty());
}

TEST_F(Decalq, TwoClicksMeasureADistance)
{
    M.Page = TModeleDecalq::pgExtrados;
    M.DebuterCote();
    Cliquer(100, 100);
    EXPECT_EQ(M.PriseCote, 2);
    Cliquer(400, 500);
    EXPECT_EQ(M.PriseCote, 0);
    EXPECT_EQ(Dlg.Messages, QStringList{"distance entre points : dX= 3.00, dY= 4.00, lg= 5.00"});
    EXPECT_TRUE(M.jtspix.empty());
}

TEST_F(Decalq, ASelectedPointMovesOnePixelAndStaysInRange)
{
    M.jtspix = {{2147483647, -2147483647 - 1, 0, 0}};
    M.PointSel1 = 1;
    M.DeplacerPoint(1);
    M.DeplacerPoint(3);
    EXPECT_EQ(M.jtspix[0], (TJtPix{2147483647, -2147483647 - 1, 0, 0}));
    M.DeplacerPoint(2);
    M.DeplacerPoint(4);
    EXPECT_EQ(M.jtspix[0], (TJtPix{2147483646, -2147483647, 0, 0}));
    EXPECT_TRUE(M.Echap());
    M.DeplacerPoint(2);
    EXPECT_EQ(M.jtspix[0].xi, 2147483646);
    // nothing left to drop: Esc is then the window's
    EXPECT_FALSE(M.Echap());
    M.DebuterCote();
    EXPECT_TRUE(M.Echap());
    EXPECT_EQ(M.PriseCote, 0);
}

TEST_F(Decalq, OffsetTakesValuesFromFiveCentimetresToFiveMetres)
{
    struct Cas { const char *texte; bool accepte; };
    const Cas cas[] = {{"0.05", true}, {" 5 ", true}, {"1.5", true}, {"0.04", false},
                       {"5.01", false}, {"abc", false}, {"", false}, {"-1", false}};
    for (const Cas &c : cas)
        EXPECT_EQ(TModeleDecalq::DecalageAccepte(TModeleDecalq::LireDecalage(QString::fromUtf8(c.texte))),
                  c.accepte)
            << c.texte;
}

TEST_F(Decalq, OffsetPutsTheExtradosAboveTheIntrados)
{
    M.jtspix = {{100, 500, 0, 0}, {300, 500, 0, 0}};
    // refused values ask again, with the text typed; then 1 m
    Dlg.ReponsesSaisie = {QStringLiteral("5.01"), QStringLiteral("x"), QStringLiteral("1")};
    M.SaisirExtrados();
    EXPECT_EQ(Dlg.Messages, (QStringList{"valeur <0.05 ou >5, refusée", "valeur <0.05 ou >5, refusée"}));
    EXPECT_EQ(M.jtspix, (TJtsPix{{100, 500, 100, 400}, {300, 500, 300, 400}}));

    // cancelled: nothing asked again, nothing changed
    Dlg.Messages.clear();
    M.SaisirExtrados();
    EXPECT_TRUE(Dlg.Messages.isEmpty());
    EXPECT_EQ(M.jtspix[0], (TJtPix{100, 500, 100, 400}));

    // one point makes no line to offset
    M.jtspix = {{100, 500, 7, 8}};
    Dlg.ReponsesSaisie = {QStringLiteral("0.5")};
    M.SaisirExtrados();
    EXPECT_EQ(Dlg.Messages, QStringList{"impossible de décaler l'intrados"});
    EXPECT_EQ(M.jtspix[0], (TJtPix{100, 500, 7, 8}));
}

// Points clicked along one straight line are offset along its normal, each
// as far as the offset; a real corner, even a slight one, still moves to where
// the offset lines meet.
TEST_F(Decalq, OffsetFollowsStraightRunsAndCorners)
{
    struct Cas
    {
        std::int32_t echelle;
        double decalage;
        bool alignes;
        TJtsPix attendu; // extrados filled in
    };
    const Cas cas[] = {
        // a straight springing at 2000 px/m, offset 6560 px to the left
        {2000, 3.28, true, {{1130, 1510, -5430, 1560}, {1138, 2554, -5422, 2604}, {1146, 3598, -5414, 3648}}},
        // the other springing, leaning the other way
        {2000, 3.28, true, {{1130, 1510, -5430, 1460}, {1122, 2554, -5438, 2504}, {1114, 3598, -5446, 3548}}},
        // a straight soffit at 530 px/m
        {530, 2.30, true, {{200, 400, -39, -795}, {300, 380, 61, -815}, {350, 370, 111, -825}}},
        // a right angle: the corner moves inside, to the offset lines' meeting
        {100, 1, false, {{100, 500, 100, 400}, {300, 500, 200, 400}, {300, 300, 200, 300}}},
        // a bend of 0.02 rad over 10000 px of offset: 100 px from the joint's
        // own offset point
        {2000, 5, false, {{0, 4000, 0, -6000}, {1000, 4000, 1100, -6000}, {2000, 4020, 2200, -5978}}},
    };
    for (const Cas &c : cas) {
        Calq.NbPixParM = c.echelle;
        M.jtspix = c.attendu;
        for (TJtPix &j : M.jtspix)
            j.xe = j.ye = 0;
        ASSERT_TRUE(M.DecalerIntrados(c.decalage));
        EXPECT_EQ(M.jtspix, c.attendu) << c.echelle;
        // along a straight line every extrados point is the offset away
        if (c.alignes)
            for (const TJtPix &j : M.jtspix)
                EXPECT_NEAR(std::hypot(j.xe - j.xi, j.ye - j.yi), c.decalage * c.echelle, 1) << j.xi;
    }
}

// The reference (0, 8 m) on the first segment's line x = 0, or a first
// segment of one point twice, gives no side: a failure, nothing moved.
TEST_F(Decalq, AnOffsetWithNoSideFailsAndMovesNothing)
{
    const TJtsPix cas[] = {
        {{0, 0, 7, 8}, {0, 100, 9, 10}, {300, 500, 11, 12}},
        {{100, 500, 7, 8}, {100, 500, 9, 10}, {300, 500, 11, 12}},
    };
    for (const TJtsPix &jts : cas) {
        M.jtspix = jts;
        Dlg.Messages.clear();
        Dlg.ReponsesSaisie = {QStringLiteral("1")};
        M.SaisirExtrados();
        EXPECT_EQ(Dlg.Messages, QStringList{"impossible de décaler l'intrados"});
        EXPECT_EQ(M.jtspix, jts);
    }
}

TEST(DecalqEchelle, OnlyAnIntegerOfAtLeastOneIsAScale)
{
    struct Cas { const char *texte; bool valide; int echelle; };
    const Cas cas[] = {{"100", true, 100}, {" 7", true, 7}, {"+3", true, 3}, {"1", true, 1},
                       {"0", false, 0}, {"-5", false, 0}, {"", false, 0}, {"2.5", false, 0},
                       {"99999999999", false, 0}};
    for (const Cas &c : cas) {
        std::int32_t e = 0;
        EXPECT_EQ(TModeleDecalq::EchelleValide(QString::fromUtf8(c.texte), e), c.valide) << c.texte;
        EXPECT_EQ(e, c.echelle) << c.texte;
    }
}

} // namespace
