// The documents of examples/ are written by this program's own writer: this
// file builds them, and checks that the committed files are exactly what it
// builds, that they open, calculate as described and write back unchanged.
// ORVANE_GENERER_EXEMPLES=1 rewrites them.
#include "DocumentFixtures.h"

#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"
#include "shared/Format.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

// Joints of a circular arch from angle a0 to a1 (radians, left to right),
// centre (xc, yc), intrados radius r, ring thickness e.
QString JointsCirculaires(double xc, double yc, double r, double e, double a0, double a1, int n)
{
    QString t;
    for (int k = 0; k < n; ++k) {
        // Angles are spaced evenly with both ends included: k = 0 gives a0 and k = n - 1 gives a1,
        // so n must be at least 2. From pi to 0 with n = 19, the step is pi/18, which is 10
        // degrees.
        const double a = a0 + (a1 - a0) * k / (n - 1);
        const double c = std::cos(a), s = std::sin(a);
        // Millimetres, and never a "-0.000".
        const auto mm = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
        // The intrados point at radius r and the extrados point at r + e, on the same ray. For
        // PleinCintre at k = 0 (a = pi), this gives "0.000 0.000 -0.750 0.000".
        t += Formater(QStringLiteral("%.3f %.3f %.3f %.3f\r\n"), mm(xc + r * c), mm(yc + r * s),
            mm(xc + (r + e) * c), mm(yc + (r + e) * s));
    }
    return t;
}

// Fields shared by every example case; the callers set the joints and loads afterwards.
void Generalites(TDonneesAppli &da, const QString &repere, double niveau)
{
    da.Indice = QStringLiteral("A");
    da.DateIndice = QStringLiteral("14/12/2026");
    da.Repere = repere;
    TData &d = da.Data;
    d.NivSolFini = niveau;
    d.PoiVolRempl = 1800;
    d.PoiVolArc = 2300;
    // Every joint is written without width: each takes 1.00 - 2 x 0.02 m.
    d.LargeurArc = 1.0;
    d.CreuxJoint = 0.02;
    d.SigMacoELUMPa = 4.0;
    d.NbJointsMin = 10;
    d.NbPtsPassage = 9;
    d.NbPasEffort = 40;
}

// Semicircular bridge arch: 8 m span, 0.75 m ring, 0.80 m of fill at the key.
void PleinCintre(TDonneesAppli &da)
{
    Generalites(da, QStringLiteral("Pont plein cintre 8 m"), 5.55);
    da.Data.JointsTxt = QStringLiteral("; intrados x y, extrados x y (m), tous les 10 degrés\r\n")
        + JointsCirculaires(4.0, 0.0, 4.0, 0.75, std::numbers::pi, 0.0, 19);
    da.Data.ChargesTxt = QStringLiteral(
        "; chaussée et trafic\r\nR G U -0.75 2400 8.75 30\r\nR Q U -0.75 9500 8.75 30\r\n");
    da.CalCRC();
}

// Segmental arch, 10 m span, 2.50 m rise: loads on the fill and a wall.
void Surbaisse(TDonneesAppli &da, double essieu)
{
    const double L = 10.0, f = 2.5, e = 0.7;
    // Radius from span and rise: r = (L²/4 + f²)/(2f) = (25 + 6.25)/5 = 6.25 m. The centre is at y
    // = f - r = -3.75, and a = asin(0.8) ≈ 0.927 rad. The joints therefore run from (0, 0) through
    // the key at y = 2.5 to (10, 0).
    const double r = (L * L / 4 + f * f) / (2 * f);
    const double a = std::asin(L / 2 / r);
    Generalites(da, QStringLiteral("Arc surbaissé 10 m"), 3.90);
    da.Data.JointsTxt = JointsCirculaires(
        L / 2, f - r, r, e, std::numbers::pi / 2 + a, std::numbers::pi / 2 - a, 17);
    // The axle is written without decimals: 12000 gives "R Q P 3.5 12000 30".
    da.Data.ChargesTxt = QStringLiteral("; remplissage et chaussée\r\n"
                                        "R G U 0 3000 10 30\r\n"
                                        "; essieu\r\n")
        + Formater(QStringLiteral("R Q P 3.5 %.0f 30\r\n"), essieu)
        + QStringLiteral("; mur de tête sur l'appui gauche\r\n"
                         "H 1800 -0.7 6.0 1.5 6.0\r\n");
    da.CalCRC();
}

// One committed example: its file name, memo, a builder that adds its cases, the ResultatCalcul
// expected for each case after CalculerTout, and the exact dialogue messages expected.
struct Exemple
{
    const char *fichier;
    const char *memo;
    std::function<void(TDocTest &)> construire;
    QList<int> etats; // after calculating every case
    QStringList messages;
};

const QList<Exemple> &Exemples()
{
    // Built once on the first call; both tests go through the files in this order.
    static const QList<Exemple> liste = {
        { "PontPleinCintre.OVR",
            "Pont plein cintre en maçonnerie de 8 m d'ouverture, 0.80 m de remblai en clé.",
            [](TDocTest &d) {
                TCalcul *c = d.Ajouter(QStringLiteral("Plein cintre"));
                PleinCintre(*c->DAP);
            },
            { 1 }, {} },
        { "ArcSurbaisse.OVR",
            "Arc surbaissé de 10 m, flèche 2.50 m : chaussée, essieu de 12 t et mur sur l'appui "
            "gauche.",
            [](TDocTest &d) {
                TCalcul *c = d.Ajouter(QStringLiteral("Surbaissé"));
                Surbaisse(*c->DAP, 12000);
                d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("Bureau d'études"));
                d.pb.FH.SetValeur(QStringLiteral("comments"),
                    QStringLiteral("Vérification sous essieu\r\nhypothèses : voir mémo"));
            },
            { 1 }, {} },
        { "PlusieursCas.OVR",
            "Comparaison de cas ; le dernier n'a pas assez de joints pour être calculé.",
            [](TDocTest &d) {
                PleinCintre(*d.Ajouter(QStringLiteral("Base"))->DAP);
                TCalcul *faible = d.Ajouter(QStringLiteral("Maçonnerie faible"));
                PleinCintre(*faible->DAP);
                faible->DAP->Repere = QStringLiteral("Maçonnerie dégradée");
                faible->DAP->Data.SigMacoELUMPa = 0.15;
                faible->DAP->CalCRC();
                TCalcul *court = d.Ajouter(QStringLiteral("Relevé partiel"));
                // Only 5 joints, against the 10 that Generalites sets as NbJointsMin; the expected
                // message below names that minimum.
                Generalites(*court->DAP, QStringLiteral("Relevé partiel"), 5.55);
                court->DAP->Data.JointsTxt
                    = JointsCirculaires(4.0, 0.0, 4.0, 0.75, std::numbers::pi, 0.0, 5);
                court->DAP->CalCRC();
            },
            { 1, -1, -1 }, { QStringLiteral("le calcul demande au moins 10 joints") } },
    };
    return liste;
}

QString Chemin(const Exemple &e)
{
    return QDir(QStringLiteral(ORVANE_EXAMPLES)).filePath(QString::fromLatin1(e.fichier));
}

} // namespace

// Each example is built and written. When ORVANE_GENERER_EXEMPLES is set, only its presence
// counts, and the writer overwrites the committed file with nothing compared. Otherwise the
// example is written to a temporary directory and must equal the committed file byte for byte.
TEST(Exemples, CommittedFilesAreWhatTheWriterProduces)
{
    const bool generer = qEnvironmentVariableIsSet("ORVANE_GENERER_EXEMPLES");
    QTemporaryDir dir;
    for (const Exemple &e : Exemples()) {
        SCOPED_TRACE(e.fichier);
        TDocTest d;
        // The memo is set before the builder, which only adds cases and header values.
        d.pb.MemoFich = QString::fromUtf8(e.memo);
        e.construire(d);
        const QString tmp = dir.filePath(QString::fromLatin1(e.fichier));
        d.pb.Ecrire(generer ? Chemin(e) : tmp);
        if (!generer) {
            EXPECT_EQ(LireOctets(tmp), LireOctets(Chemin(e)));
        }
    }
}

// Opens each committed file, calculates all its cases, and checks the per-case results and
// messages. Calculating must not mark the document modified, and writing it back must give the
// committed bytes.
TEST(Exemples, OpenCalculateAndWriteBackUnchanged)
{
    QTemporaryDir dir;
    for (const Exemple &e : Exemples()) {
        SCOPED_TRACE(e.fichier);
        TDialoguesScriptPortee dlg;
        TDocTest d;
        bool ok = false, modif = false;
        d.pb.Lire(Chemin(e), ok, modif);
        ASSERT_TRUE(ok);
        d.pb.DU.SetModified(false);
        d.pb.CalculerTout();
        QList<int> etats;
        for (const TCalcul *c : d.pb.Calculs)
            etats << c->DAP->ResultatCalcul();
        EXPECT_EQ(etats, e.etats);
        EXPECT_EQ(dlg.Messages, e.messages);
        EXPECT_FALSE(d.pb.DU.Modified());

        const QString copie = dir.filePath(QString::fromLatin1(e.fichier));
        d.pb.Ecrire(copie);
        EXPECT_EQ(LireOctets(copie), LireOctets(Chemin(e)));
    }
}
