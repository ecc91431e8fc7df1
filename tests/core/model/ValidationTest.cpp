#include "model/TDonneesAppli.h"
#include "model/ValidationCas.h"
#include "shared/DialoguesScript.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QString Joints(int n)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += QString::number(i) + QStringLiteral(" 0 ") + QString::number(i) + QStringLiteral(" 1\r\n");
    return t;
}

void CasValide(TDonneesAppli &da, int nJoints)
{
    da.InitDA();
    da.Repere = QStringLiteral("A1");
    da.Data.LargeurArc = 1;
    da.Data.JointsTxt = Joints(nJoints);
}

} // namespace

TEST(Validation, CasRefusesOuAcceptes)
{
    const QString trop = QStringLiteral("trop de claveaux bloqués");
    struct Cas
    {
        const char *nom;
        QString repere;
        int joints, min, g, d;
        bool valide;
        QStringList messages;
    } cas[] = {
        {"valid", "A1", 10, 10, 0, 0, true, {}},
        {"right blocked count out", "A1", 10, 10, 0, 1, false, {QStringLiteral("le calcul demande au moins 10 joints")}},
        {"left blocked count in", "A1", 10, 10, 1, 0, true, {}},
        {"no identifier", "", 10, 10, 0, 0, false, {QStringLiteral("Indiquer un repère")}},
        {"too many blocked", "A1", 5, 2, 2, 2, true, {trop}},
        {"negative blocked not corrected", "A1", 5, 2, -1, 0, true, {}},
        {"no joint", "A1", 0, 1, 0, 0, false, {QStringLiteral("le calcul demande au moins 1 joints")}},
    };
    for (const Cas &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        CasValide(da, c.joints);
        da.Repere = c.repere;
        da.Data.NbJointsMin = c.min;
        da.Data.NbClavBloqGD = {c.g, c.d};
        EXPECT_EQ(ValiderCas(da), c.valide) << c.nom;
        EXPECT_EQ(dlg.Messages, c.messages) << c.nom;
    }
}

TEST(Validation, LigneDeJointMalTapeeRefuseeAvecLaLigne)
{
    // Each line takes the place of the sixth joint of ten; a later bad line
    // is not the one shown.
    const char *lignes[] = {
        "5 0 x 1",               // a word for a coordinate
        "5 0 5,63 1",            // decimal comma
        "5 0 5 1o",              // letter inside a number
        "5 0 5 1 0.8 0.9",       // width part not one number
        "5 0 5 1 0,8",
        "5 0 5 1 1.5m",
        "5 0 5 1 2 culée",
        "5 0 5 1 -0,8 ; note",   // comment shown with the line
        "5 0 5 1 .8x",
        "5 1 5 1",               // both ends at one point
        "1e200 0 -1e200 0",      // length beyond the doubles
        "1e200 0 1e200 1",       // a joint no arch has
        "5 0 5 1e-40",           // no usable frame
    };
    for (const char *l : lignes) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        CasValide(da, 10);
        QStringList j = da.Data.JointsTxt.split(QStringLiteral("\r\n"));
        j[5] = QStringLiteral("  ") + QString::fromUtf8(l) + QStringLiteral("  ");
        j[7] = QStringLiteral("7 0 y 1");
        da.Data.JointsTxt = j.join(QStringLiteral("\r\n"));
        EXPECT_FALSE(ValiderCas(da)) << l;
        EXPECT_EQ(dlg.Messages,
                  QStringList{QStringLiteral("liste des joints : erreur sur la ligne :\r\n") + QString::fromUtf8(l)})
            << l;
        // the joints are parsed as before: the word read 0
        EXPECT_EQ(da.Data.Joints.size(), 10u) << l;
    }
}

TEST(Validation, LignesDeJointLisiblesAcceptees)
{
    // Comments, exponents, widths, absent coordinates and notes read as they
    // always did.
    const double defaut = 1.0; // the arch's width, no hollow joints
    const struct
    {
        const char *ligne;
        TV2R intrados, extrados;
        double largeur;
    } cas[] = {
        {"5 0 5 1", {5, 0}, {5, 1}, defaut},
        {"5 0 5 1 0.8 ; note 1,5 x", {5, 0}, {5, 1}, 0.8},
        {"+5. 0 5E0 .1e1 ;", {5, 0}, {5, 1}, defaut},
        {"5 0 5 1   0.8  ", {5, 0}, {5, 1}, 0.8},
        {"-1e9 0 -1e9 1e9", {-1e9, 0}, {-1e9, 1e9}, defaut},
        {"5 0 5.5", {5, 0}, {5.5, 0}, defaut}, // absent words read as 0
        {"5 1", {5, 1}, {0, 0}, defaut},
        {"5 0 5.5 ; 1", {5, 0}, {5.5, 0}, defaut},
        {"5 0 5 1 culée droite", {5, 0}, {5, 1}, defaut}, // a note: the default width
        {"5 0 5 1 l ; note", {5, 0}, {5, 1}, defaut},
        {"5 0 5 1 (relevé 2019)", {5, 0}, {5, 1}, defaut},
        {"5 0 5 1 - voir relevé", {5, 0}, {5, 1}, defaut},
    };
    for (const auto &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        CasValide(da, 10);
        da.Data.LargeurArc = 1;
        da.Data.CreuxJoint = 0;
        QStringList j = da.Data.JointsTxt.split(QStringLiteral("\r\n"));
        j[5] = QString::fromUtf8(c.ligne);
        da.Data.JointsTxt = j.join(QStringLiteral("\r\n"));
        EXPECT_TRUE(ValiderCas(da)) << c.ligne;
        EXPECT_TRUE(dlg.Messages.isEmpty()) << c.ligne;
        const TJoint &J = da.Data.Joints.at(5);
        EXPECT_EQ(J.intrados, c.intrados) << c.ligne;
        EXPECT_EQ(J.extrados, c.extrados) << c.ligne;
        EXPECT_EQ(J.JTlarg, c.largeur) << c.ligne;
    }
}

// A joint of no length or width, or a voussoir of no area, is refused only
// where the calculation uses it: blocked voussoirs may keep placeholders. Mistyped words and coordinates out
// of bounds are refused on every line.
TEST(Validation, JointSansLongueurRefuseSeulementDansLaPartieCalculee)
{
    const struct
    {
        const char *nom;
        int g, d, indice;
        const char *ligne;
        bool valide;
    } cas[] = {
        {"blocked at the left", 1, 0, 0, "0 0 0 0", true},
        {"blocked at the right", 0, 2, 9, "0 0 0 0", true},
        {"blocked, next to the used range", 0, 2, 8, "3 3 3 3", true},
        {"first used joint", 1, 0, 1, "0 0 0 0", false},
        {"last used joint", 0, 2, 7, "0 0 0 0", false},
        {"nothing blocked", 0, 0, 0, "0 0 0 0", false},
        {"blocked, mistyped", 1, 0, 0, "0 0 x 0", false},
        {"blocked, out of bounds", 1, 0, 0, "0 0 1e200 0", false},
        {"blocked, mistyped width", 1, 0, 0, "0 0 0 1 0,8", false},
        {"blocked, width 0", 1, 0, 0, "0 0 0 1 0", true},
        {"blocked, on the next joint's line", 1, 0, 0, "1 0 1 1", true},
        {"used, width 0", 0, 0, 0, "0 0 0 1 0", false},
        {"used, on the next joint's line", 0, 0, 0, "1 0 1 1", false},
    };
    for (const auto &c : cas) {
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        CasValide(da, 10);
        da.Data.NbJointsMin = 2;
        da.Data.NbClavBloqGD = {c.g, c.d};
        QStringList j = da.Data.JointsTxt.split(QStringLiteral("\r\n"));
        j[c.indice] = QString::fromUtf8(c.ligne);
        da.Data.JointsTxt = j.join(QStringLiteral("\r\n"));
        EXPECT_EQ(ValiderCas(da), c.valide) << c.nom;
        const QStringList attendus =
            c.valide ? QStringList()
                     : QStringList{QStringLiteral("liste des joints : erreur sur la ligne :\r\n")
                                   + QString::fromUtf8(c.ligne)};
        EXPECT_EQ(dlg.Messages, attendus) << c.nom;
    }
}

// No area is an area below 1e-9 of the square of the longer joint, at any
// size of arch: a voussoir far thinner than any real one (1e-6 of it) is
// accepted, one of 1e-11 is refused with the line that closes it.
TEST(Validation, ClaveauMinceJugeSurLeCarreDuJoint)
{
    const auto nb = [](double v) { return QString::number(v, 'g', 17); };
    const struct
    {
        double taille; // joint length and voussoir thickness, m
        double relative;
        bool valide;
    } cas[] = {
        {0.01, 1e-6, true}, {1, 1e-6, true}, {1000, 1e-6, true},
        {0.01, 1e-11, false}, {1, 1e-11, false}, {1000, 1e-11, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.taille << " m, " << c.relative);
        TDialoguesScriptPortee dlg;
        TDonneesAppli da;
        CasValide(da, 0);
        da.Data.NbJointsMin = 2;
        const double s = c.taille;
        // The first voussoir a triangle of area relative * s * s: its left
        // joint leans over its right one from the same intrados point.
        QStringList j{nb(s) + u' ' + nb(0) + u' ' + nb(s - 2 * c.relative * s) + u' ' + nb(s)};
        for (int i = 1; i < 10; ++i)
            j << nb(i * s) + QStringLiteral(" 0 ") + nb(i * s) + u' ' + nb(s);
        da.Data.JointsTxt = j.join(QStringLiteral("\r\n"));
        EXPECT_EQ(ValiderCas(da), c.valide);
        const QStringList attendus =
            c.valide ? QStringList()
                     : QStringList{QStringLiteral("liste des joints : erreur sur la ligne :\r\n") + j[1]};
        EXPECT_EQ(dlg.Messages, attendus);
    }
}

TEST(Validation, ValeursNullesRemplaceesUneSeuleFois)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    CasValide(da, 10);
    da.Data.SigMacoELUMPa = 0;
    da.Data.AngFrottMaxDeg = 0;
    da.Data.CoefPondG = 0;
    da.Data.CoefPondQ = 0;
    da.Data.CoefPondG = 0;
    da.Data.NbClavBloqGD = {5, 5};
    da.Data.NbJointsMin = 2;
    const std::uint32_t crc = da.DA_CRC;
    EXPECT_TRUE(ValiderCas(da));
    EXPECT_EQ(dlg.Messages, (QStringList{QStringLiteral("la résistance du joint a été fixée à 1 MPa"),
                                         QStringLiteral("l'angle de frottement maxi a été fixé à 35 °"),
                                         QStringLiteral("trop de claveaux bloqués"),
                                         QStringLiteral("le coeff de pondération des CP a été fixé à 1.35"),
                                         QStringLiteral("le coeff de pondération des charges d'exploitation a été fixé à 1.5")}));
    EXPECT_EQ(da.Data.SigMacoELUMPa, 1.0);
    EXPECT_EQ(da.Data.SigJtELUui, 100000);
    EXPECT_EQ(da.Data.AngFrottMaxDeg, 35);
    EXPECT_EQ(da.Data.CoefPondG, 1.35);
    EXPECT_EQ(da.Data.CoefPondQ, 1.5);
    EXPECT_EQ(da.DA_CRC, crc); // the CRC is not recomputed here

    dlg.Messages.clear();
    da.Data.NbClavBloqGD = {0, 0};
    EXPECT_TRUE(ValiderCas(da));
    EXPECT_TRUE(dlg.Messages.isEmpty());
}
