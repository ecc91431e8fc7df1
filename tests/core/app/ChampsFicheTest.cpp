/*
 * Checks the table that binds the data form's controls to the case data. Each entry's name, label,
 * member path, type, format and bounds must appear in a fixed order. Its accessors must reach the
 * right member for reading and writing, and its undo and display labels must all differ. Further
 * tests cover the end-of-read step that turns tabs into spaces and parses the joints, the text of
 * extra results, and the help text for loads.
 */
#include "app/ChampsFiche.h"
#include "app/LectureFiche.h"
#include "app/TextesFiche.h"
#include "model/TDonneesAppli.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

namespace {

// One expected table row. Each field is compared with the table as a QString, so an empty C string
// here must match an empty field there.
struct TAttendu
{
    const char *Nom;
    const char *Libelle;
    const char *Membre;
    TTypeChampFiche Type;
    const char *Format;
    const char *ValMin;
    const char *ValMax;
};

// The two load factors share one label, as do the two blocked-voussoir counts; the displayed-label
// test below shows how LibelleAffiche tells each pair apart.
const char *const LibPond = "Coefficients de pondération des charges ( G /  Q )";
const char *const LibBloq = "Nbr de claveaux neutralisés (à gauche/à droite)";

// Row i is compared with the table's entry i. The accessor test also numbers fields 1 to 19 in
// this same order.
const TAttendu Attendus[] = {
    {"GEdRepere", "Repère  :", "Repere", tcTexte, "", "1", ""},
    {"GEdNivSolFini", "Niveau supérieur de l'ouvrage fini (m)", "NivSolFini", tcReel, "%.2f", "", ""},
    {"GEdPoiRempl", "Poids volumique du remplissage (daN/m3)", "PoiVolRempl", tcReel, "%.0f", "", ""},
    {"GEdPoiArc", "Poids volumique de la pierre de l'arc (daN/m3)", "PoiVolArc", tcReel, "%.0f", "", ""},
    {"GEdLrgArc", "Largeur de l'arc (m)", "LargeurArc", tcReel, "%.2f", "", ""},
    {"GEdCreuxJoint", "Creux de joint (m)", "CreuxJoint", tcReel, "%.2f", "", ""},
    {"GEdSigMacoELU", "Résistance de la maçonnerie (fk, MPa)", "SigMacoELUMPa", tcReel, "%.2f", "", ""},
    {"GEdAngFrottMaxDeg", "Angle de frottement maxi (deg)", "AngFrottMaxDeg", tcReel, "%.2f", "", ""},
    {"GEdPondG", LibPond, "CoefPondG", tcReel, "%.2f", "", ""},
    {"GEdPondQ", LibPond, "CoefPondQ", tcReel, "%.2f", "", ""},
    {"GEdNbClavBloqG", LibBloq, "NbClavBloqGD[1]", tcEntier, "", "", ""},
    {"GEdNbClavBloqD", LibBloq, "NbClavBloqGD[2]", tcEntier, "", "", ""},
    {"GEdNbMinJts", "Nb minimum de joints", "NbJointsMin", tcEntier, "", "2", ""},
    {"GEdNbPtsPassage", "Nb de points de passage au 1er joint", "NbPtsPassage", tcEntier, "", "2", ""},
    {"GEdNbPasEffNor", "Nb de pas sur l'effort normal", "NbPasEffort", tcEntier, "", "2", ""},
    {"GEdAmpEffNor", "Coef amplification borne sup eff.normal", "CoefHSup", tcReel, "%.2f", "1", ""},
    {"GEdRedEffNor", "Coef réduction borne inf eff.normal", "CoefHInf", tcReel, "%.2f", "", "1"},
    {"MmJoints", "", "JointsTxt", tcMemo, "", "", ""},
    {"MmCharges", "", "ChargesTxt", tcMemo, "", "", ""},
};

TEST(ChampsFiche, TableDesChamps)
{
    const auto &t = ChampsFiche();
    // The size is asserted first so the loop never indexes past either array.
    ASSERT_EQ(t.size(), std::size(Attendus));
    for (size_t i = 0; i < t.size(); ++i) {
        const TAttendu &a = Attendus[i];
        SCOPED_TRACE(a.Nom);
        EXPECT_EQ(t[i].Nom, QString::fromUtf8(a.Nom));
        EXPECT_EQ(t[i].Libelle, QString::fromUtf8(a.Libelle));
        EXPECT_EQ(t[i].Membre, QString::fromUtf8(a.Membre));
        EXPECT_EQ(t[i].Type, a.Type);
        EXPECT_EQ(t[i].Format, QString::fromUtf8(a.Format));
        EXPECT_EQ(t[i].ValMin, QString::fromUtf8(a.ValMin));
        EXPECT_EQ(t[i].ValMax, QString::fromUtf8(a.ValMax));
        // The lookup by name must return the table's own entry, compared by address.
        EXPECT_EQ(ChampFiche(t[i].Nom), &t[i]);
    }
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdInconnu")), nullptr);
}

// Each accessor reaches the member the table names, for reading and for
// writing, and no two fields share one.
TEST(ChampsFiche, AccesseursVersLeursMembres)
{
    TDonneesAppli da;
    da.ModifierEntrees([](TEntreesCas &e) {
        // n follows table order. Text fields get n as a string, reals get n + 0.5 and integers get
        // n; for example, the second field, NivSolFini, gets 2.5.
        int n = 0;
        for (const TChampFiche &c : ChampsFiche()) {
            ++n;
            switch (c.Type) {
            case tcTexte:
            case tcMemo:
                // The same pointer from the read accessor (given e.DA) and the write accessor
                // (given e) shows both reach one member.
                EXPECT_EQ(c.Texte.Lire(e.DA), c.Texte.Ecrire(e)) << c.Nom.toStdString();
                *c.Texte.Ecrire(e) = QString::number(n);
                break;
            case tcReel:
                EXPECT_EQ(c.Reel.Lire(e.DA), c.Reel.Ecrire(e)) << c.Nom.toStdString();
                *c.Reel.Ecrire(e) = n + 0.5;
                break;
            case tcEntier:
                EXPECT_EQ(c.Entier.Lire(e.DA), c.Entier.Ecrire(e)) << c.Nom.toStdString();
                *c.Entier.Ecrire(e) = n;
                break;
            }
        }
    });
    const TData &d = da.Data;
    // Each member must hold its own field's number. Two fields sharing a member would leave it
    // holding only the later number, so this also proves no sharing.
    EXPECT_EQ(da.Repere, QStringLiteral("1"));
    EXPECT_EQ(d.NivSolFini, 2.5);
    EXPECT_EQ(d.PoiVolRempl, 3.5);
    EXPECT_EQ(d.PoiVolArc, 4.5);
    EXPECT_EQ(d.LargeurArc, 5.5);
    EXPECT_EQ(d.CreuxJoint, 6.5);
    EXPECT_EQ(d.SigMacoELUMPa, 7.5);
    EXPECT_EQ(d.AngFrottMaxDeg, 8.5);
    EXPECT_EQ(d.CoefPondG, 9.5);
    EXPECT_EQ(d.CoefPondQ, 10.5);
    // The members named NbClavBloqGD[1] and NbClavBloqGD[2] in the table land in v1 and v2.
    EXPECT_EQ(d.NbClavBloqGD.v1, 11);
    EXPECT_EQ(d.NbClavBloqGD.v2, 12);
    EXPECT_EQ(d.NbJointsMin, 13);
    EXPECT_EQ(d.NbPtsPassage, 14);
    EXPECT_EQ(d.NbPasEffort, 15);
    EXPECT_EQ(d.CoefHSup, 16.5);
    EXPECT_EQ(d.CoefHInf, 17.5);
    EXPECT_EQ(d.JointsTxt, QStringLiteral("18"));
    EXPECT_EQ(d.ChargesTxt, QStringLiteral("19"));
}

// Every field records a change under a label of its own.
TEST(ChampsFiche, LibellesDAnnulationPropres)
{
    std::set<QString> vus;
    for (const TChampFiche &c : ChampsFiche()) {
        SCOPED_TRACE(c.Nom.toStdString());
        EXPECT_FALSE(c.URtext.isEmpty());
        // insert sets second to false for a label already seen, which catches duplicates.
        EXPECT_TRUE(vus.insert(c.URtext).second);
        // An undo label must not also be a control name, or a lookup by that label would find a
        // field.
        EXPECT_EQ(ChampFiche(c.URtext), nullptr); // never another control's name
    }
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdRepere"))->URtext, QStringLiteral("Repère"));
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdNivSolFini"))->URtext, QStringLiteral("Niveau sol fini"));
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdPondG"))->URtext, QStringLiteral("Pond.G"));
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdPondQ"))->URtext, QStringLiteral("Pond.Q"));
    EXPECT_EQ(ChampFiche(QStringLiteral("MmJoints"))->URtext, QStringLiteral("Edit.Joints"));
    EXPECT_EQ(ChampFiche(QStringLiteral("MmCharges"))->URtext, QStringLiteral("Edit.Charges"));
}

// Messages name a typed field as the user sees it, each one differently.
TEST(ChampsFiche, LibellesAffichesDistincts)
{
    std::set<QString> vus;
    for (const TChampFiche &c : ChampsFiche()) {
        // The two memos have empty labels and are skipped.
        if (c.Type == tcMemo)
            continue;
        SCOPED_TRACE(c.Nom.toStdString());
        const QString l = LibelleAffiche(c);
        // The displayed label must start with the first six characters of the table label. For
        // example, Repère comes from "Repère  :", with its blanks and colon dropped.
        EXPECT_TRUE(c.Libelle.startsWith(l.left(6)));
        EXPECT_FALSE(l.endsWith(u':'));
        EXPECT_TRUE(vus.insert(l).second);
    }
    const struct
    {
        const char *nom;
        QString libelle;
    } cas[] = {
        {"GEdRepere", QStringLiteral("Repère")},
        {"GEdNivSolFini", QStringLiteral("Niveau supérieur de l'ouvrage fini (m)")},
        {"GEdPondQ", QStringLiteral("Coefficients de pondération des charges ( G /  Q ), Q")},
        {"GEdNbClavBloqD", QStringLiteral("Nbr de claveaux neutralisés (à gauche/à droite), à droite")},
    };
    // Shared labels get a comma and the part that belongs to this field, such as ", Q" or ", à
    // droite", so each pair reads differently.
    for (const auto &c : cas)
        EXPECT_EQ(LibelleAffiche(*ChampFiche(QString::fromLatin1(c.nom))), c.libelle) << c.nom;
}

TEST(ChampsFiche, BullesDesLibelles)
{
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdNbClavBloqG"))->Bulle,
              QStringLiteral("joints qui seront lus mais pas utilisés dans le calcul"));
    EXPECT_EQ(ChampFiche(QStringLiteral("GEdNbPtsPassage"))->Bulle,
              QStringLiteral("Permet de définir le nombre de points de départ du funiculaire sur le joint gauche.\r"
                             "Plus on a de points, plus on se rapprochera de la solution optimale, si elle existe."));
    const QString inf = ChampFiche(QStringLiteral("GEdRedEffNor"))->Bulle;
    EXPECT_TRUE(inf.startsWith(QStringLiteral("Le minimum approximatif de l'effort normal est obtenu en divisant le moment\r")));
    EXPECT_TRUE(inf.contains(QStringLiteral("\rdes joints d'appui et le haut de la clé; ce minimum approché peut être amplifié \rpar ce coefficient")));
    // Three CRs means the tooltip has four lines.
    EXPECT_EQ(inf.count(QLatin1Char('\r')), 3);
}

TEST(LectureFiche, TabulationsDesListes)
{
    // TabsEnBlanc turns each tab into one space, and TexteColle turns each into two; both keep the
    // CR LF. An empty paste stays empty.
    EXPECT_EQ(TabsEnBlanc(QStringLiteral("1\t2\t\t3\r\n")), QStringLiteral("1 2  3\r\n"));
    EXPECT_EQ(TexteColle(QStringLiteral("1\t2\t\t3\r\n")), QStringLiteral("1  2    3\r\n"));
    EXPECT_EQ(TexteColle(QString()), QString());
}

TEST(LectureFiche, FinDeLecture)
{
    TDonneesAppli da;
    da.InitDA();
    da.Data.SigMacoELUMPa = 2.5;
    da.Data.JointsTxt = QStringLiteral("0\t0\t0\t1\r\n1\t1\t1\t2\r\n2\t0\t2\t1\r\n");
    da.Data.ChargesTxt = QStringLiteral("R\tG\tU\t0\t100\t2\r\n");
    da.ModifierEntrees([](TEntreesCas &e) { FinirLectureFiche(e); });
    // SigMacoELUMPa 2.5 becomes SigJtELUui 250000: the stored figure is the MPa value times
    // 100000.
    EXPECT_EQ(da.Data.SigJtELUui, 250000);
    EXPECT_EQ(da.Data.JointsTxt, QStringLiteral("0 0 0 1\r\n1 1 1 2\r\n2 0 2 1\r\n"));
    EXPECT_EQ(da.Data.ChargesTxt, QStringLiteral("R G U 0 100 2\r\n"));
    ASSERT_EQ(da.Data.Joints.size(), 3u);
    // Three joint lines give three joints. Joints[1] comes from "1 1 1 2", and its extrados y is
    // 2, the only 2 on that line.
    EXPECT_EQ(da.Data.Joints[1].extrados.y, 2);
}

TEST(TextesFiche, PlusDInfos)
{
    TData d;
    d.ReacVG = 12.5;
    d.ReacVD = 1234.4;
    d.envHmin = -0.4;
    d.envHmax = 99999.5;
    d.ReacHinf = 10;
    d.ReacHsup = 20.49;
    // Forces are rounded to whole daN: 12.5 gives 13, 1234.4 gives 1234, -0.4 gives 0, 99999.5
    // gives 100000 and 20.49 gives 20.
    EXPECT_EQ(TextePlusDInfos(d),
              QStringLiteral("Réactions vert. : -gauche 13 daN, -droite 1234 daN\r\n"
                             "Enveloppe géométrique des efforts H. : 0 / 100000 daN\r\n"
                             "Efforts horiz. balayés (min/max) : 10 / 20 daN"));
}

TEST(TextesFiche, AideCharges)
{
    const QString t = TexteAideCharges();
    // Four CR LF pairs make five lines; the last, with the units, has no line end.
    EXPECT_EQ(t.count(QStringLiteral("\r\n")), 4);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Liste des charges : \r\nCharges sur remplissage : R G/Q(perm/expl)")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("sép. espace(s)>\r\n Unités : daN, m")));
}

} // namespace
