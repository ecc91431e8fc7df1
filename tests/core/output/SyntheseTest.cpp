/*
 * Tests TexteSynthese and TableauSynthese. TexteSynthese lays out a summary of several cases as a
 * boxed fixed-pitch table with CRLF line ends, and TableauSynthese writes the same rows as
 * TAB-separated lines. The fixture builds each case as a TCalcul owned by Cas and listed, in
 * order, in Liste, which is what both functions read. Ajouter fills the counts and ranges and then
 * notes the end of the calculation. Lignes splits an output into lines.
 */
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
    // Cas owns the calculations, so the raw pointers in Liste stay valid while the test runs, even
    // after Liste is cleared.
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
        // The end of the calculation is noted after the data are filled in. The refused-case test
        // shows that data changed after this, with the CRC recomputed, leave the case without
        // results.
        c->DAP->NoterFinCalcul(ok > 0 ? TDonneesAppli::fcLignes : TDonneesAppli::fcAucuneLigne);
        Liste.append(c);
        return d;
    }

    static QStringList Lignes(const QString &t)
    {
        QStringList l = t.split(QStringLiteral("\r\n"));
        // Every output ends with CRLF, so the split leaves one empty last item; it is checked and
        // dropped.
        EXPECT_EQ(l.takeLast(), QString());
        return l;
    }
};

// The default frame is 99 dashes between two pluses, 101 characters wide, which holds names of up
// to 15 cells.
const QString Bordure = QStringLiteral("+") + QString(99, u'-') + QStringLiteral("+");
const QString Titre = QStringLiteral(
    "|      onglet     |échecs inf.|  réussis  |échecs sup.| ctr.min. | ctr.max. | eff.H min | eff.H max |");
const QString Separateur = QStringLiteral(
    "|-----------------|-----------|-----------|-----------|----------|----------|-----------|-----------|");

TEST_F(Synthese, ThreeCasesGiveNineBoxedLinesAndFourTableLines)
{
    // The ranges print with two decimals and the efforts with none: 1.875 gives 1.88, 12345.6
    // gives 12346 and 999.5 gives 1000.
    Ajouter("Cas 1", 3, 12, 40, 1.234, 1.875, 12345.6, 23456.4);
    Ajouter("Cas 2", 0, 1, 0, 0.5, 0.5, 999.5, 999.5);
    // Cas 3 has no accepted trial and its minima at the largest double. Its counts still show, but
    // all four ranges show a dash.
    Ajouter("Cas 3", 7, 0, 0, 1.7976931348623157e308, 0, 1.7976931348623157e308, 0);

    const QStringList b = Lignes(TexteSynthese(Liste));
    // The output is a border, the title and a separator, then each row followed by one line, with
    // the closing border after the last row: 3 + 2 × 3 = 9.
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
    // The TAB table has one header line plus one line per case, with no frame.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0], QStringLiteral("onglet\téchecs inf.\tréussis\téchecs sup.\tctr.min.\tctr.max.\teff.H min\teff.H max"));
    EXPECT_EQ(t[1], QStringLiteral("Cas 1\t3\t12\t40\t1.23\t1.88\t12346\t23456"));
    EXPECT_EQ(t[2], QStringLiteral("Cas 2\t0\t1\t0\t0.50\t0.50\t1000\t1000"));
    EXPECT_EQ(t[3], QStringLiteral("Cas 3\t7\t0\t0\t-\t-\t-\t-"));
}

TEST_F(Synthese, NoCaseGivesTheFrameAndTitlesAlone)
{
    // With no case, the title sits between two borders and no separator follows it.
    EXPECT_EQ(TexteSynthese(Liste), Bordure + "\r\n" + Titre + "\r\n" + Bordure + "\r\n");
    EXPECT_EQ(Lignes(TableauSynthese(Liste)).size(), 1);
}

TEST_F(Synthese, CaseWithoutResultsOfItsPresentDataShowsDashesOnly)
{
    Ajouter("Calculé", 3, 12, 40, 1.234, 1.875, 12345.6, 23456.4);
    // Calculated, then its data changed (or the new calculation refused).
    Ajouter("Refusé", 3, 12, 40, 1.234, 1.875, 12345.6, 23456.4);
    // The data now differ from those the end was noted on, so every column of this row shows a
    // dash, the counts included.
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

// The name column is as wide as the longest name, in characters as the
// fixed-pitch memo shows them (an accent, precomposed or combining, takes no
// cell of its own, a character outside the basic plane one); every line of
// the box then has the width of its borders, and the longest name keeps a
// blank before it as the others do.
TEST_F(Synthese, TheNameColumnIsAsWideAsTheLongestName)
{
    // Counts cells as a fixed-pitch display uses them. Each UCS-4 code point takes one cell except
    // the combining cedilla U+0327, so the bridge emoji counts once.
    const auto cellules = [](const QString &s) {
        qsizetype n = 0;
        for (const char32_t c : s.toUcs4())
            if (c != 0x0327)
                ++n;
        return n;
    };
    struct Cas
    {
        QStringList noms;
        int largeur; // of every line of the box
    };
    const QString combinant = QStringLiteral("Mac\u0327onnerie faible"); // c + combining cedilla
    // Each cell past 15 adds one to every line. Sixteen cells give 102, the 17 cells of
    // "Maçonnerie faible" give 103 whether the ç is precomposed or combining, and 20 cells give
    // 106.
    const Cas table[] = {
        {{QStringLiteral("Base"), QStringLiteral("123456789012345")}, 101},
        // a name that fills the 16 cells widens the column too
        {{QStringLiteral("Base"), QStringLiteral("1234567890123456")}, 102},
        {{QStringLiteral("Base"), QStringLiteral("Pont \U0001F309 de Cahors")}, 102},
        {{QStringLiteral("Base"), QStringLiteral("Maçonnerie faible")}, 103},
        {{combinant}, 103},
        {{QStringLiteral("Relevé"), QStringLiteral("12345678901234567890"), QStringLiteral("Maçonnerie")}, 106},
    };
    for (const Cas &c : table) {
        SCOPED_TRACE(c.noms.join(u',').toStdString());
        // Only Liste is cleared; Cas keeps the earlier cases alive, but they are no longer
        // summarised.
        Liste.clear();
        for (const QString &n : c.noms)
            Ajouter(n, 0, 2, 0, 1, 1, 1, 1);
        const QStringList b = Lignes(TexteSynthese(Liste));
        ASSERT_EQ(b.size(), 3 + 2 * c.noms.size());
        for (const QString &l : b)
            EXPECT_EQ(cellules(l), c.largeur) << l.toStdString();
        // the bars stand one above the other: the name's bar where the
        // title's is
        const int barre = b[1].indexOf(QStringLiteral("|échecs"));
        EXPECT_EQ(barre, c.largeur - 83);
        EXPECT_EQ(b[2].indexOf(QStringLiteral("|-----------|")), barre);
        for (int i = 0; i < c.noms.size(); ++i) {
            const QString &ligne = b[3 + 2 * i];
            const QString &nom = c.noms[i];
            const qsizetype fin = ligne.indexOf(nom + QStringLiteral(" |  "));
            ASSERT_GE(fin, 0) << ligne.toStdString();
            // The name ends one blank before the bar, counted in cells, so a combining accent does
            // not push the bar to the right.
            EXPECT_EQ(cellules(ligne.left(fin + nom.size() + 1)), barre) << ligne.toStdString();
            EXPECT_EQ(ligne.left(2), QStringLiteral("| ")) << ligne.toStdString();
        }
    }
    Liste.clear();
    Ajouter(QStringLiteral("Maçonnerie faible"), 0, 2, 0, 1, 1, 1, 1);
    const QStringList b = Lignes(TexteSynthese(Liste));
    // For the 17-cell name the frame grows to 101 dashes, and "onglet" gains one blank on each
    // side.
    EXPECT_EQ(b[0], QStringLiteral("+") + QString(101, u'-') + QStringLiteral("+"));
    EXPECT_EQ(b[1], QStringLiteral("|       onglet      |échecs inf.|  réussis  |échecs sup.| ctr.min. | ctr.max. | eff.H min | eff.H max |"));
    EXPECT_EQ(b[3], QStringLiteral("| Maçonnerie faible |        0  |        2  |        0  |     1.00 |     1.00 |         1 |         1 |"));
    // the TAB table is not concerned
    EXPECT_TRUE(TableauSynthese(Liste).contains(QStringLiteral("\r\nMaçonnerie faible\t0\t2\t0\t")));
}

} // namespace
