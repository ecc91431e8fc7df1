#include "output/TraceDonnees.h"

#include "model/TDonneesAppli.h"
#include "shared/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace orvane;

namespace {

constexpr double MaxD = std::numeric_limits<double>::max();

TJoint Joint(double x, double yi, double ye)
{
    TJoint j;
    j.intrados = { x, yi };
    j.extrados = { x, ye };
    j.JTcoo = { x, (yi + ye) / 2 };
    return j;
}

// Three joints, a key at the middle one, one wall, a uniform permanent and a
// point variable load on the fill, direct loads on the second voussoir, and
// two recorded lines, the second one stopped at the middle joint.
void Remplir(TDonneesAppli &da)
{
    TData &d = da.Data;
    d.NivSolFini = 4;
    d.PoiVolRempl = 1800;
    d.Joints.push_back(Joint(0, 0, 1));
    d.Joints.push_back(Joint(2, 2, 3));
    d.Joints.push_back(Joint(4, 0, 1));
    d.LoJtClavCal = 0;
    d.HiJointsCal = 2;
    d.HiClaveauxCal = 1;
    d.IndexJtCle0 = 1;
    d.Joints[0].Claveau.Gtot = 100;
    d.Joints[0].Claveau.CoCtrClav = { 1, 1.5 };
    d.Joints[1].Claveau.Gtot = 200;
    d.Joints[1].Claveau.CoCtrClav = { 3, 1.5 };
    d.Joints[1].Claveau.GHVclav = { 50, 0 };
    d.Joints[1].Claveau.QHVclav = { 0, -20 };
    TChargeHeberge h;
    h.heberge = { { 0.5, 3.5 }, { 0.5, 4 } };
    d.ChargesHeberge.push_back(h);
    TChargeRempl u;
    u.PU = true;
    u.abs1 = 1;
    u.abs2 = 3;
    u.chargetot = 400;
    u.absg = 0.5;
    u.absd = 3.5;
    TChargeRempl p;
    p.GQ = true;
    p.abs1 = 2;
    p.chargetot = 100;
    p.absg = 1.5;
    p.absd = 2.5;
    d.ChargesRempl = { u, p };
    d.Joints[0].CdPs = { { 0, 0.5 }, { 0, 0.4 } };
    d.Joints[1].CdPs = { { 2, 2.5 }, { MaxD, 5 } };
    d.Joints[2].CdPs = { { 4, 0.5 }, { 1, 1 } };
}

struct Trace
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    QString script;
};

Trace Tracer(const TDonneesAppli &da, int ix = -1, double coef = 0)
{
    Trace t;
    TraceDonnees(da, t.xmin, t.ymin, t.xmax, t.ymax, t.script, ix, coef, CouleursTraceDefaut);
    return t;
}

QString Lignes(std::initializer_list<const char *> l)
{
    QString s;
    for (const char *x : l)
        s += QString::fromLatin1(x) + QStringLiteral("\r\n");
    return s;
}

// Everything of the fixture's script before the thrust lines.
const char *const Debut[] = {
    "COULEUR\t32768",
    "EPTRAIT\t2",
    "LIGNE",
    "0.000\t4.000",
    "4.000\t4.000",
    "COULEUR\t0",
    "EPTRAIT\t1",
    "EPTRAIT\t2",
    "LIGNE",
    "0.000\t0.000",
    "0.000\t1.000",
    "LIGNE",
    "2.000\t2.000",
    "2.000\t3.000",
    "LIGNE",
    "4.000\t0.000",
    "4.000\t1.000",
    "LIGNE",
    "0.000\t0.000",
    "2.000\t2.000",
    "4.000\t0.000",
    "LIGNE",
    "0.000\t1.000",
    "2.000\t3.000",
    "4.000\t1.000",
    "COULEUR\t128",
    "LIGNE",
    "0.500\t3.500",
    "0.500\t4.000",
    "EPTRAIT\t1",
    // scale: h10 = 0.4, heads 0.04, largest magnitude 200 drawn 0.4 long
    "COULEUR\t65280",
    "LIGNE",
    "1.000\t4.000",
    "1.040\t4.080",
    "0.960\t4.080",
    "1.000\t4.000",
    "1.000\t4.400",
    "3.000\t4.400",
    "3.000\t4.000",
    "3.040\t4.080",
    "2.960\t4.080",
    "3.000\t4.000",
    "3.500\t3.000",
    "0.500\t3.000",
    "1.000\t4.000",
    "COULEUR\t16711935",
    "LIGNE",
    "2.000\t4.200",
    "2.000\t4.000",
    "2.040\t4.080",
    "1.960\t4.080",
    "2.000\t4.000",
    "1.500\t3.000",
    "2.500\t3.000",
    "2.000\t4.000",
    "COULEUR\t16711680",
    "LIGNE",
    "3.100\t1.500",
    "3.000\t1.500",
    "3.080\t1.540",
    "3.080\t1.460",
    "3.000\t1.500",
    "LIGNE",
    "3.000\t1.460",
    "3.000\t1.500",
    "3.040\t1.420",
    "2.960\t1.420",
    "3.000\t1.500",
    "COULEUR\t255",
};

QString ScriptDebut()
{
    QString s;
    for (const char *x : Debut)
        s += QString::fromLatin1(x) + QStringLiteral("\r\n");
    return s;
}

} // namespace

TEST(TraceDonnees, ScriptOfACaseAndItsBounds)
{
    TDonneesAppli da;
    Remplir(da);
    const Trace t = Tracer(da);
    EXPECT_EQ(t.script,
        ScriptDebut()
            + Lignes({ "LIGNE", "0.000\t0.500", "2.000\t2.500", "4.000\t0.500", "LIGNE",
                "0.000\t0.400" }));
    EXPECT_EQ(t.xmin, 0);
    EXPECT_EQ(t.xmax, 4);
    EXPECT_EQ(t.ymin, 0);
    EXPECT_EQ(t.ymax, 5); // the end marker's ordinate counts
}

TEST(TraceDonnees, SelectedThrustLine)
{
    TDonneesAppli da;
    Remplir(da);
    EXPECT_EQ(Tracer(da, 0).script,
        ScriptDebut() + Lignes({ "LIGNE", "0.000\t0.500", "2.000\t2.500", "4.000\t0.500" }));
    EXPECT_EQ(Tracer(da, 1).script, ScriptDebut() + Lignes({ "LIGNE", "0.000\t0.400" }));
    // a line that was not recorded is not drawn
    const Trace t = Tracer(da, 2);
    EXPECT_EQ(t.script, ScriptDebut());
    EXPECT_DOUBLE_EQ(t.ymax, 4.4);
    da.Data.Joints[0].CdPs.clear();
    EXPECT_EQ(Tracer(da).script, ScriptDebut());
}

TEST(TraceDonnees, LoadScaleExponentChangesOnlyTheLoadLengths)
{
    TDonneesAppli da;
    Remplir(da);
    const QString lignes = Lignes(
        { "LIGNE", "0.000\t0.500", "2.000\t2.500", "4.000\t0.500", "LIGNE", "0.000\t0.400" });
    // loads of 0.4, 0.2, 0.1 and -0.04 at exponent 0; heads keep their size
    struct Cas
    {
        double coef;
        const char *uniforme, *ponctuelle, *horizontale, *verticale;
    } cas[] = {
        { 1, "1.000\t8.000\r\n3.000\t8.000", "2.000\t6.000", "4.000\t1.500", "3.000\t1.100" },
        { -1, "1.000\t4.040\r\n3.000\t4.040", "2.000\t4.020", "3.010\t1.500", "3.000\t1.496" },
    };
    for (const Cas &c : cas) {
        QString attendu = ScriptDebut() + lignes;
        attendu.replace(
            QStringLiteral("1.000\t4.400\r\n3.000\t4.400"), QLatin1StringView(c.uniforme));
        attendu.replace(QStringLiteral("2.000\t4.200"), QLatin1StringView(c.ponctuelle));
        attendu.replace(QStringLiteral("3.100\t1.500"), QLatin1StringView(c.horizontale));
        attendu.replace(QStringLiteral("LIGNE\r\n3.000\t1.460"),
            QStringLiteral("LIGNE\r\n") + QLatin1StringView(c.verticale));
        EXPECT_EQ(Tracer(da, -1, c.coef).script, attendu) << c.coef;
    }
}

TEST(TraceDonnees, NeutralisedVoussoirsDrawnThinThenUsedOnesThick)
{
    TDonneesAppli da;
    Remplir(da);
    da.Data.NbClavBloqGD = { 1, 0 };
    da.Data.LoJtClavCal = 1;
    da.Data.Joints[1].CdPs = da.Data.Joints[0].CdPs;
    const QString s = Tracer(da).script;
    const QString attendu = Lignes({ "COULEUR\t0", "EPTRAIT\t1", "LIGNE", "0.000\t0.000",
        "0.000\t1.000", "LIGNE", "2.000\t2.000", "2.000\t3.000", "LIGNE", "0.000\t0.000",
        "2.000\t2.000", "LIGNE", "0.000\t1.000", "2.000\t3.000", "EPTRAIT\t2", "LIGNE",
        "2.000\t2.000", "2.000\t3.000", "LIGNE", "4.000\t0.000", "4.000\t1.000", "LIGNE",
        "2.000\t2.000", "4.000\t0.000", "LIGNE", "2.000\t3.000", "4.000\t1.000", "COULEUR\t128" });
    EXPECT_TRUE(s.contains(attendu)) << s.toStdString();
}

// The first view shows every element drawn: a wall high above the arch and a
// load beyond a support are inside the bounds.
TEST(TraceDonnees, BoundsTakeInWallsAndLoads)
{
    TDonneesAppli da;
    Remplir(da);
    da.Data.ChargesHeberge[0].heberge = { { -3, 5.5 }, { -3, 9 } };
    da.Data.ChargesRempl[1].abs1 = 7;
    da.Data.ChargesRempl[1].absd = 7.5;
    const Trace t = Tracer(da);
    EXPECT_EQ(t.xmin, -3);
    EXPECT_EQ(t.ymax, 9);
    EXPECT_EQ(t.xmax, 7.5);
    EXPECT_EQ(t.ymin, 0);
}

// Without a calculation on the present data, the loads, walls and thrust
// lines the case holds may be older: the arch alone is drawn.
TEST(TraceDonnees, WithoutCurrentResultsTheArchAlone)
{
    TDonneesAppli da;
    Remplir(da);
    da.Data.ChargesHeberge[0].heberge = { { -3, 5.5 }, { -3, 9 } };
    Trace t;
    TraceDonnees(da, t.xmin, t.ymin, t.xmax, t.ymax, t.script, -1, 0, CouleursTraceDefaut, false);
    const QString debut = ScriptDebut();
    EXPECT_EQ(t.script, debut.left(debut.indexOf(QStringLiteral("COULEUR\t128"))));
    EXPECT_EQ(t.xmin, 0);
    EXPECT_EQ(t.xmax, 4);
    EXPECT_EQ(t.ymin, 0);
    EXPECT_EQ(t.ymax, 4);
}

TEST(TraceDonnees, CaseWithoutJointsLeavesTheScript)
{
    TDonneesAppli da;
    da.Data.NivSolFini = 2.5;
    Trace t;
    t.script = QStringLiteral("avant");
    TraceDonnees(da, t.xmin, t.ymin, t.xmax, t.ymax, t.script, -1, 0);
    EXPECT_EQ(t.script, QStringLiteral("avant"));
    EXPECT_EQ(t.xmin, MaxD);
    EXPECT_EQ(t.ymin, MaxD);
    EXPECT_EQ(t.xmax, -MaxD);
    EXPECT_EQ(t.ymax, 2.5);
}

// Cases whose numbers would give a division by zero or indices outside the
// lists: the script is still written and every number in it is finite.
TEST(TraceDonnees, DegenerateCasesWriteOnlyFiniteNumbers)
{
    auto fini = [](const QString &s) {
        return !s.contains(QLatin1StringView("nan"), Qt::CaseInsensitive)
            && !s.contains(QLatin1StringView("inf"), Qt::CaseInsensitive);
    };
    {
        // no direct load and no load on the fill: nothing to scale
        TDonneesAppli da;
        Remplir(da);
        for (TJoint &j : da.Data.Joints)
            j.Claveau = TClaveau();
        da.Data.ChargesRempl.clear();
        const QString s = Tracer(da, -1, 1).script;
        EXPECT_TRUE(fini(s)) << s.toStdString();
        EXPECT_TRUE(s.contains(QLatin1StringView("COULEUR\t16711680\r\nCOULEUR\t255\r\n")));
    }
    {
        // a uniform load of zero width has no load per metre: left out
        TDonneesAppli da;
        Remplir(da);
        da.Data.ChargesRempl[0].abs2 = da.Data.ChargesRempl[0].abs1;
        const QString s = Tracer(da).script;
        EXPECT_TRUE(fini(s));
        EXPECT_FALSE(s.contains(QLatin1StringView("COULEUR\t65280")));
        EXPECT_TRUE(s.contains(QLatin1StringView("2.000\t4.200"))); // scale unchanged
    }
    {
        // index fields kept from a longer list
        TDonneesAppli da;
        Remplir(da);
        da.Data.LoJtClavCal = 5;
        da.Data.HiJointsCal = 9;
        da.Data.HiClaveauxCal = 8;
        da.Data.IndexJtCle0 = 7;
        da.Data.NbClavBloqGD = { 5, 3 };
        const Trace t = Tracer(da, 40);
        EXPECT_TRUE(fini(t.script));
        EXPECT_EQ(t.xmin, 0);
        EXPECT_EQ(t.xmax, 4);
    }
    {
        // a recorded line shorter at later joints than at the first one
        TDonneesAppli da;
        Remplir(da);
        da.Data.Joints[2].CdPs.pop_back();
        da.Data.Joints[1].CdPs[1] = { 2, 2 };
        EXPECT_TRUE(
            Tracer(da).script.endsWith(Lignes({ "LIGNE", "0.000\t0.400", "2.000\t2.000" })));
    }
    {
        // a centre of pressure that is not finite is left out and the line starts again
        TDonneesAppli da;
        Remplir(da);
        da.Data.Joints[1].CdPs[0] = { std::numeric_limits<double>::quiet_NaN(), 1 };
        const QString s = Tracer(da, 0).script;
        EXPECT_TRUE(fini(s));
        EXPECT_TRUE(s.endsWith(Lignes({ "LIGNE", "0.000\t0.500", "LIGNE", "4.000\t0.500" })));
    }
}

// Every point goes through the program's "%.3f" rounding: exact halves away
// from zero, whatever the magnitude or the sign.
TEST(TraceDonnees, PointsWrittenAsTheFormatterWritesThem)
{
    std::vector<double> v
        = { 0.0625, -0.0625, 0.1875, 2.5, -1, 0, -0.0, 1e-5, -1e-5, -0.0004, -0.0005, 0.0005,
              999.9995, 9.9375, -9.9375, 1e14 + 0.0625, 3e15, -123456.789, 0.0015, 1.0005 };
    std::mt19937_64 g(42);
    std::uniform_real_distribution<double> u(-50, 50);
    for (int i = 0; i < 2000; ++i)
        v.push_back(u(g));
    for (int i = 0; i < 200; ++i)
        v.push_back(double(int(u(g) * 160)) / 16); // many exact halves
    TDonneesAppli da;
    Remplir(da);
    TChargeHeberge h;
    QString attendu = QStringLiteral("LIGNE\r\n");
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        h.heberge.push_back({ v[i], v[i + 1] });
        attendu += Formater(QStringLiteral("%.3f\t%.3f"), v[i], v[i + 1]) + QStringLiteral("\r\n");
    }
    da.Data.ChargesHeberge = { h };
    const QString s = Tracer(da).script;
    const QString murs = QStringLiteral("COULEUR\t128\r\n");
    const qsizetype debut = s.indexOf(murs) + murs.size();
    EXPECT_EQ(s.mid(debut, attendu.size()), attendu);
}
