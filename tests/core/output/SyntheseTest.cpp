#include "output/Synthese.h"

#include "document/TCalcul.h"
#include "model/TDonneesAppli.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvane;

namespace {

class Synthese : public ::testing::Test
{
protected:
    std::vector<std::unique_ptr<TCalcul>> Cas;
    QList<TCalcul *> Liste;

    TData &Ajouter(const QString &nom, int nok1, int ok, int nok2, double cmin = 0, double cmax = 0,
                   double hmin = 0, double hmax = 0)
    {
        Cas.push_back(std::make_unique<TCalcul>());
        TCalcul *c = Cas.back().get();
        c->nomtab = nom;
        TData &d = c->DAP->Data;
        d.NbFuniNOk1 = nok1;
        d.NbFuniOk = ok;
        d.NbFuniNOk2 = nok2;
        d.CtrMin = cmin;
        d.CtrMax = cmax;
        d.ReacHmin = hmin;
        d.ReacHmax = hmax;
        c->DAP->NoterResultats();
        Liste.append(c);
        return d;
    }

    static QStringList Lignes(const QString &t)
    {
        QStringList l = t.split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.takeLast(), QString());
        return l;
    }
};

const QString Bordure = QStringLiteral("+") + QString(99, u'-') + QStringLiteral("+");
const QString Titre = QStringLiteral(
    "|      onglet     |échecs inf.|  réussis  |échecs sup.| ctr.min. | ctr.max. | eff.H min | eff.H max |");
const QString Separateur = QStringLiteral(
    "|-----------------|-----------|-----------|-----------|----------|----------|-----------|-----------|");

TEST_F(Synthese, ThreeCasesGiveNineBoxedLinesAndFourTableLines)
{
    Ajouter("Cas 1", 3, 12, 40, 1.234, 1.875, 12345.6, 23456.4);
    Ajouter("Cas 2", 0, 1, 0, 0.5, 0.5, 999.5, 999.5);
    Ajouter("Cas 3", 7, 0, 0, 1.7976931348623157e308, 0, 1.7976931348623157e308, 0);

    const QStringList b = Lignes(TexteSynthese(Liste));
    ASSERT_EQ(b.size(), 9);
    EXPECT_EQ(b[0], Bordure);
    EXPECT_EQ(b[1], Titre);
    EXPECT_EQ(b[2], Separateur);
    EXPECT_EQ(b[3], QStringLiteral("|           Cas 1 |        3  |       12  |       40  |     1.23 |     1.88 |     12346 |     23456 |"));
    EXPECT_EQ(b[5], QStringLiteral("|           Cas 2 |        0  |        1  |        0  |     0.50 |     0.50 |      1000 |      1000 |"));
    // no accepted trial: no range
    EXPECT_EQ(b[7], QStringLiteral("|           Cas 3 |        7  |        0  |        0  |        - |        - |         - |         - |"));
    EXPECT_EQ(b[8], Bordure);
    for (const QString &l : b)
        EXPECT_EQ(l.size(), 101) << l.toStdString();

    const QStringList t = Lignes(TableauSynthese(Liste));
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0], QStringLiteral("onglet\téchecs inf.\tréussis\téchecs sup.\tctr.min.\tctr.max.\teff.H min\teff.H max"));
    EXPECT_EQ(t[1], QStringLiteral("Cas 1\t3\t12\t40\t1.23\t1.88\t12346\t23456"));
    EXPECT_EQ(t[2], QStringLiteral("Cas 2\t0\t1\t0\t0.50\t0.50\t1000\t1000"));
    EXPECT_EQ(t[3], QStringLiteral("Cas 3\t7\t0\t0\t-\t-\t-\t-"));
}

TEST_F(Synthese, NoCaseGivesTheFrameAndTitlesAlone)
{
    EXPECT_EQ(TexteSynthese(Liste), Bordure + "\r\n" + Titre + "\r\n" + Bordure + "\r\n");
    EXPECT_EQ(Lignes(TableauSynthese(Liste)).size(), 1);
}

TEST_F(Synthese, CaseWithoutResultsOfItsPresentDataShowsDashesOnly)
{
    Ajouter("Calculé", 3, 12, 40, 1.234, 1.875, 12345.6, 23456.4);
    // Calculated, then its data changed (or the new calculation refused).
    Ajouter("Refusé", 3, 12, 40, 1.234, 1.875, 12345.6, 23456.4);
    Cas.back()->DAP->Data.NbJointsMin = 20;
    Cas.back()->DAP->CalCRC();
    const QStringList b = Lignes(TexteSynthese(Liste));
    ASSERT_EQ(b.size(), 7);
    EXPECT_EQ(b[3], QStringLiteral("|         Calculé |        3  |       12  |       40  |     1.23 |     1.88 |     12346 |     23456 |"));
    EXPECT_EQ(b[5], QStringLiteral("|          Refusé |        -  |        -  |        -  |        - |        - |         - |         - |"));
    const QStringList t = Lignes(TableauSynthese(Liste));
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[2], QStringLiteral("Refusé\t-\t-\t-\t-\t-\t-\t-"));
}

TEST_F(Synthese, LongCaptionWidensItsRowOnly)
{
    Ajouter(QStringLiteral("12345678901234567890"), 0, 2, 0, 1, 1, 1, 1);
    const QStringList b = Lignes(TexteSynthese(Liste));
    EXPECT_EQ(b[3].size(), 105);
    EXPECT_TRUE(b[3].startsWith(QStringLiteral("|12345678901234567890 |")));
    EXPECT_EQ(b[4].size(), 101);
    EXPECT_TRUE(TableauSynthese(Liste).contains(QStringLiteral("\r\n12345678901234567890\t0\t2\t0\t")));
}

} // namespace
