/*
 * Builds calculation notes with AfficherNdC into a TPageWB and checks the HTML they produce. One
 * hand-filled case is compared byte for byte with a stored file. Other tests change one thing at a
 * time to see which sections go: the fill loads, the solution, data validity, data changed since
 * the last calculation, and a refused calculation. Computed arches from ArcPleinCintreEssai and
 * CalculerCas are checked too. Titres reports which of a fixed list of section titles occur in the
 * note.
 */
#include "ArcsEssai.h"
#include "output/NoteCalcul.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "output/TPageWB.h"
#include "output/TblHtml.h"
#include "shared/DialoguesScript.h"

#include "ImpressionQt.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvane;

namespace {

// Builds a joint from its intrados point, its extrados point and its width.
TJoint Joint(double xi, double yi, double xe, double ye, double larg)
{
    TJoint j;
    j.intrados = { xi, yi };
    j.extrados = { xe, ye };
    j.JTlarg = larg;
    return j;
}

// A case filled by hand with every kind of load and an admissible line; the
// numbers hold exact halves where the rounding shows.
void CasComplet(TDonneesAppli &da)
{
    // The "<", "&" and ">" check that the user's identifier is escaped in the note.
    da.Repere = QStringLiteral("Voûte <A&B>");
    da.DonneesValides = true;
    TData &d = da.Data;
    d.NivSolFini = 7.125;
    d.PoiVolRempl = 1800;
    d.PoiVolArc = 2200.5;
    d.LargeurArc = 4;
    d.CreuxJoint = 0.02;
    d.SigMacoELUMPa = 2;
    d.CoefPondG = 1.35;
    d.CoefPondQ = 1.5;
    d.Joints.push_back(Joint(-5, 0, -6, 0, 4));
    d.Joints.push_back(Joint(-4.33, 2.5, -5.196, 3, 4));
    d.Joints.push_back(Joint(-2.5, 4.33, -3, 5.196, 0.5));
    d.LoJtClavCal = 0;
    d.HiJointsCal = 2;
    d.HiClaveauxCal = 1;
    d.Joints[0].Claveau.GClaveau = 12500.5;
    d.Joints[0].Claveau.GRempl = 3000;
    d.Joints[0].Claveau.GaddR = 250;
    d.Joints[0].Claveau.Gheb = 900;
    d.Joints[0].Claveau.QaddR = 1000;
    d.Joints[0].Claveau.GHVclav = { -50, 500 };
    d.Joints[0].Claveau.QHVclav = { 10, 0 };
    d.Joints[1].Claveau.GClaveau = 11000;
    d.Joints[1].Claveau.GHVclav = { 30, 400 };
    d.Joints[2].CtrOptim = { 0.456, -0.125, 0.6109, 0.1234 };
    d.Joints[1].CtrOptim = { 1.5, 0.25, 0.1, 0.75 };
    d.Joints[0].CtrOptim = { 0.8, 0.1, 0.2, 1 };

    TChargeRempl u;
    u.PU = true;
    u.abs1 = -2;
    u.abs2 = 2;
    u.chargetot = 3000;
    u.angdiff = 30;
    u.absg = -4.5;
    u.absd = 4.5;
    TChargeRempl p;
    p.GQ = true;
    p.abs1 = 1;
    p.chargetot = 5000;
    p.absg = 0.25;
    p.absd = 1.75;
    d.ChargesRempl = { u, p };
    d.ChargesSurClaveaux = true;
    TChargeHeberge h;
    h.PdsM2NPond = 1800;
    h.heberge = { { -6, 6.5 }, { -4, 6.5 } };
    d.ChargesHeberge.push_back(h);

    d.PoidsClaveaux = 30000;
    d.PoidsRempl = 8000;
    d.GaddRTot = 3000;
    d.QaddRTot = 5000;
    d.GcT = 23500.5;
    d.GrT = 3000;
    d.GaT = 250;
    d.GhT = 900;
    d.QaT = 1000;
    d.GchT = -20;
    d.GcvT = 900;
    d.QchT = 10;
    d.QcvT = 0;
    d.ChargeTotPondV = 40000.5;
    d.ChargeTotPondH = -12.5;
    d.ReacVG = 20000.25;
    d.ReacVD = 20000.25;
    d.ReacHmin = 15000;
    d.ReacHmax = 18000;
    d.CtrMin = 0.125;
    d.CtrMax = 1.875;
    d.EffHGFuniOptim = 16000;
    d.NbFuniTentes = 357;
    d.NbFuniOk = 12;
    d.NbFuniNOk1 = 300;
    d.NbFuniNOk2 = 45;
    // The CRC is taken first, so the end of calculation is recorded against exactly these data.
    // DataChangedSinceTheCalculation... relies on that when it changes a value afterwards.
    da.CalCRC();
    da.NoterFinCalcul(TDonneesAppli::fcLignes);
}

QString Note(const TDonneesAppli &da)
{
    // Each call uses a fresh page, so every note is built from empty.
    TPageWB page;
    AfficherNdC(&page, da);
    return page.Html();
}

QStringList Titres(const QString &html)
{
    QStringList r;
    for (const char *t : { "styltit1", "DONNEES", "Données générales", "Définition des joints",
             "Définition des charges additionnelles", "Définition des efforts complémentaires",
             "Définition des héberges", "RESULTATS", "Répartition des charges additionnelles",
             "par claveau", "Charges totales", "Synthèse des résultats", "Solution retenue",
             "PAS DE SOLUTION" })
        if (html.contains(QString::fromUtf8(t)))
            r << QString::fromUtf8(t);
    return r;
}

class NoteCalcul_ : public ::testing::Test
{
protected:
    // Notes are built with StyleNoteCalcul as the listing style, and the style is cleared
    // afterwards so the Listeur tests do not inherit it.
    void SetUp() override { StyleListage = StyleNoteCalcul(); }
    void TearDown() override { StyleListage.clear(); }
};

} // namespace

TEST_F(NoteCalcul_, NoteOfACaseIsByteExact)
{
    TDonneesAppli da;
    CasComplet(da);
    const QString html = Note(da);
    QFile f(QStringLiteral(ORVANE_TEST_DATA "/output/NoteCasComplet.html"));
    // With ORVANE_GENERER_NOTES set, the test rewrites the reference file instead of comparing
    // against it.
    if (qEnvironmentVariableIsSet("ORVANE_GENERER_NOTES")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(html, QString::fromUtf8(f.readAll()));
}

TEST_F(NoteCalcul_, SectionsOfACompleteCase)
{
    TDonneesAppli da;
    CasComplet(da);
    const QString html = Note(da);
    EXPECT_EQ(html.count(QLatin1String("<TABLE class=\"table95\" >")), 13);
    EXPECT_EQ(Titres(html).size(), 13);
    EXPECT_FALSE(html.contains(QLatin1String("PAS DE SOLUTION")));
    // The identifier is the user's text; the note's own HTML stays HTML.
    EXPECT_TRUE(html.contains(QStringLiteral(">Voûte &lt;A&amp;B&gt;</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral("f<sub>k</sub>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        ">&nbsp;&nbsp;&nbsp;Poids du mur au m² (daN/m², non pondéré) : 1800.00</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">G (permanente)  </TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Uniforme  </TD>")));
    // A point load has an empty end abscissa.
    EXPECT_TRUE(html.contains(QStringLiteral(
        ">Ponctuelle</TD>\r\n<TD class=\"stylcolodd\" width=\"15%\" align=\"right\" >"
        "  1.00</TD>\r\n<TD class=\"stylcolodd\" width=\"15%\" align=\"right\" >"
        "      5000</TD>\r\n<TD class=\"stylcolodd\" width=\"15%\" align=\"right\" >"
        "&nbsp;</TD>")));
    // 0.1234 m, 0.5 m and 0.6109 rad in cm, cm and degrees.
    EXPECT_TRUE(html.contains(
        QStringLiteral(">3</TD>\r\n<TD class=\"stylcol\" width=\"18%\" align=\"right\" >12</TD>\r\n"
                       "<TD class=\"stylcol\" width=\"18%\" align=\"right\" >50</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">35</TD>\r\n</TR>")));
    // Exact halves away from zero; vertical first in both load columns.
    EXPECT_TRUE(html.contains(QStringLiteral(">TOTAL</TD>")));
    // GcT 23500.5 shows as 23501 and ChargeTotPondH -12.5 as -13. CtrMin 0.125 and CtrMax 1.875
    // show as 0.13 and 1.88.
    EXPECT_TRUE(html.contains(QStringLiteral(">23501</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">900 / -20</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">0 / 10</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">-13</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral(" 0.13  /   1.88</TD>")));
}

TEST_F(NoteCalcul_, ShowingTwiceShowsOnce)
{
    TDonneesAppli da;
    CasComplet(da);
    TPageWB page;
    AfficherNdC(&page, da);
    const QString une = page.Html();
    AfficherNdC(&page, da);
    // A second show replaces the note instead of appending to it, unlike the Listeur page
    // destination.
    EXPECT_EQ(page.Html(), une);
}

TEST_F(NoteCalcul_, WhatEachCaseLeavesOut)
{
    {
        TDonneesAppli da;
        CasComplet(da);
        da.Data.ChargesRempl.clear();
        const QString html = Note(da);
        // Without fill loads the note loses two of its 13 tables.
        EXPECT_EQ(html.count(QLatin1String("<TABLE")), 11);
        EXPECT_FALSE(html.contains(QLatin1String("sur remplissage\t")));
        EXPECT_FALSE(html.contains(QLatin1String(">Permanente sur remplissage<")));
        EXPECT_FALSE(html.contains(QLatin1String(">Exploitation sur remplissage<")));
        EXPECT_TRUE(html.contains(QLatin1String(">Exploitation totale<")));
        EXPECT_FALSE(html.contains(QString::fromUtf8("Répartition des charges")));
    }
    {
        TDonneesAppli da;
        CasComplet(da);
        da.Data.NbFuniOk = 0;
        const QString html = Note(da);
        EXPECT_EQ(html.count(QLatin1String("<TABLE")), 12);
        // With no admissible line, the note ends on "PAS DE SOLUTION" in place of the retained
        // solution, using one table fewer.
        EXPECT_TRUE(Titres(html).endsWith(QStringLiteral("PAS DE SOLUTION")));
        EXPECT_FALSE(html.contains(QLatin1String("Solution retenue")));
        EXPECT_FALSE(html.contains(QLatin1String("min  /  max")));
    }
    {
        TDonneesAppli da;
        CasComplet(da);
        da.DonneesValides = false;
        const QString html = Note(da);
        // Invalid data keep only the data sections.
        EXPECT_EQ(html.count(QLatin1String("<TABLE")), 7);
        EXPECT_FALSE(html.contains(QLatin1String("RESULTATS")));
    }
}

// Loads are read from their list by a calculation: once the data changed
// since it, neither they nor the results are shown.
TEST_F(NoteCalcul_, DataChangedSinceTheCalculationShowNoLoadsNorResults)
{
    TDonneesAppli da;
    CasComplet(da);
    // Changing a value and taking the CRC again makes the data differ from those noted at the end
    // of the calculation.
    da.Data.NivSolFini = 8;
    da.CalCRC();
    const QString html = Note(da);
    EXPECT_EQ(html.count(QLatin1String("<TABLE")), 4);
    EXPECT_EQ(Titres(html), QStringList({ QStringLiteral("styltit1"), QStringLiteral("DONNEES"),
                                QString::fromUtf8("Données générales"), QStringLiteral("Définition des joints") }));
    // The data calculated again: everything is back.
    da.Data.NivSolFini = 7.125;
    da.CalCRC();
    EXPECT_EQ(Note(da).count(QLatin1String("<TABLE")), 13);
}

// A refused case's note says so with the reason in place of the results,
// so that a printed or copied note never reads as one of sound data; the
// data sections stay. The line quoted is the user's text: escaped.
TEST_F(NoteCalcul_, ARefusedCaseSaysWhyInPlaceOfItsResults)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    ASSERT_TRUE(CalculerCas(da, mfRetenu).Succes);
    const QString calculee = Note(da);
    ASSERT_TRUE(calculee.contains(QLatin1String("RESULTATS")));
    EXPECT_FALSE(calculee.contains(QLatin1String("CALCUL REFUSE")));

    // The field "6o0" is not a number, so the load list is refused and the calculation does not
    // finish.
    da.Data.ChargesTxt = QStringLiteral("R G P 1 6o0 ; <b>voie</b> & trottoir");
    da.CalCRC();
    ASSERT_FALSE(CalculerCas(da, mfRetenu).Termine);
    const QString html = Note(da);
    EXPECT_EQ(Titres(html), QStringList({ QStringLiteral("styltit1"), QStringLiteral("DONNEES"),
                                QString::fromUtf8("Données générales"), QStringLiteral("Définition des joints") }));
    // Compared with the four data tables of a stale case, the refusal adds one table.
    EXPECT_EQ(html.count(QLatin1String("<TABLE")), 5);
    EXPECT_TRUE(html.contains(QLatin1String("CALCUL REFUSE")));
    EXPECT_TRUE(html.contains(QStringLiteral("liste de charges : erreur sur la ligne :<BR>"
                                             "R G P 1 6o0 ; &lt;b&gt;voie&lt;/b&gt; &amp; trottoir")));
    EXPECT_FALSE(html.contains(QLatin1String("<b>voie")));

    // Once the data change, the refusal no longer speaks for them either.
    da.Data.ChargesTxt.clear();
    da.CalCRC();
    EXPECT_FALSE(Note(da).contains(QLatin1String("CALCUL REFUSE")));
    EXPECT_EQ(Note(da).count(QLatin1String("<TABLE")), 4);
}

TEST_F(NoteCalcul_, StaleRangesStayInsideTheJoints)
{
    TDonneesAppli da;
    CasComplet(da);
    // These indices fall outside the three joints, so the note must keep its ranges inside them.
    da.Data.LoJtClavCal = -1;
    da.Data.HiJointsCal = 40;
    da.Data.HiClaveauxCal = 40;
    const QString html = Note(da);
    // Joints 0 to 2 only, numbered from the first used index.
    EXPECT_TRUE(html.contains(QLatin1String(">2</TD>")));
    EXPECT_TRUE(html.contains(QLatin1String(">4</TD>")));
    EXPECT_FALSE(html.contains(QLatin1String(">5</TD>")));

    // With no joints at all the result sections are still written.
    da.Data.Joints.clear();
    const QString vide = Note(da);
    EXPECT_TRUE(vide.contains(QLatin1String("Solution retenue")));
    EXPECT_TRUE(vide.contains(QLatin1String(">TOTAL</TD>")));
}

TEST_F(NoteCalcul_, NoteOfAComputedArch)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintreEssai(da, 13);
    TData &d = da.Data;
    // The load list has one line per kind: a uniform and a point fill load, a load on each
    // claveau, and an adjoining wall. Together these give the same 13 sections as the hand-filled
    // case.
    d.ChargesTxt = QStringLiteral(
        "R G U -2 3000 2 30\r\nR Q P 1 5000\r\nC G V 100 100 100 100 100 100 100 100 100 "
        "100 100 100\r\nH 1800 -6 6.5 -4 6.5");
    const TStatutCalcul st = CalculerCas(da, mfRetenu);
    ASSERT_TRUE(st.Termine);
    ASSERT_TRUE(st.Succes) << st.Texte.toStdString();
    const QString html = Note(da);
    EXPECT_EQ(html.count(QLatin1String("<TABLE class=\"table95\" >")), 13);
    EXPECT_EQ(Titres(html).size(), 13);
    EXPECT_TRUE(html.contains(QLatin1String(">13</TD>"))); // every joint used
}
