// Joint lines written short, with a note, or as placeholders where voussoirs
// are blocked calculate the semicircular example exactly as its full lines;
// mistyped ones, and used ones no arch can have, refuse it with the line.
#include "DocumentFixtures.h"
#include "ResultatsEssai.h"

#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

const QString Premier = QStringLiteral("0.000 0.000 -0.750 0.000");
const QString Dernier = QStringLiteral("8.000 0.000 8.750 0.000");

// The example's one case, with its voussoirs blocked as given.
TDonneesAppli &Exemple(TDocTest &doc, int g, int d)
{
    bool ok = false, modif = false;
    doc.pb.Lire(QDir(QStringLiteral(ORVANE_EXAMPLES)).filePath(QStringLiteral("PontPleinCintre.OVR")), ok,
                modif);
    EXPECT_TRUE(ok);
    TDonneesAppli &da = *doc.pb.Calculs.at(0)->DAP;
    da.Data.NbClavBloqGD = {g, d};
    return da;
}

} // namespace

TEST(LignesDeJointExemple, CalculeesCommeLaLigneEntiereOuRefusees)
{
    const struct
    {
        const char *nom;
        int g, d;
        const QString &remplacee;
        const char *ligne;
        bool calcule;
    } cas[] = {
        {"last coordinate left out", 0, 0, Dernier, "8.000 0.000 8.750", true},
        {"note without ';'", 0, 0, Dernier, "8.000 0.000 8.750 0.000 culée droite", true},
        {"the default width written", 0, 0, Dernier, "8.000 0.000 8.750 0.000 0.96", true},
        {"width, then a comment", 0, 0, Dernier, "8.000 0.000 8.750 0.000 0.96 ; culée 2", true},
        {"comment and blank lines around", 0, 0, Dernier,
         "; culée droite\r\n\r\n  \t\r\n8.000 0.000 8.750\t; fin\r\n  ; dernière", true},
        {"placeholder at the left, blocked", 1, 0, Premier, "0 0 0 0", true},
        {"placeholder at the right, blocked", 0, 1, Dernier, "0 0 0 0", true},
        {"width 0, blocked", 0, 1, Dernier, "8.000 0.000 8.750 0.000 0", true},
        {"placeholder in use", 0, 0, Dernier, "0 0 0 0", false},
        {"negative width", 0, 0, Dernier, "8.000 0.000 8.750 0.000 -0.96", false},
        {"width with a comma", 0, 0, Dernier, "8.000 0.000 8.750 0.000 0,96", false},
        {"two widths", 0, 0, Dernier, "8.000 0.000 8.750 0.000 0.8 0.9", false},
        // A TAB is no separator of the list's words: the frame turns it into
        // a blank when the list is read back, a stored one is a mistyped word.
        {"TAB inside a stored line", 0, 0, Dernier, "8.000\t0.000 8.750 0.000", false},
        {"width and a note", 0, 0, Dernier, "8.000 0.000 8.750 0.000 2 culée", false},
        {"width with its unit", 0, 0, Dernier, "8.000 0.000 8.750 0.000 0.96m", false},
        {"mistyped coordinate, blocked", 0, 1, Dernier, "8.000 0.000 8.75O 0.000", false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TDialoguesScriptPortee dlg;
        TDocTest entier, ecrit;
        TDonneesAppli &a = Exemple(entier, c.g, c.d);
        TDonneesAppli &b = Exemple(ecrit, c.g, c.d);
        const QString ligne = QString::fromUtf8(c.ligne);
        ASSERT_EQ(b.Data.JointsTxt.count(c.remplacee), 1);
        b.Data.JointsTxt.replace(c.remplacee, ligne);

        ASSERT_TRUE(CalculerCas(a, mfAcceptables).Succes);
        const TStatutCalcul st = CalculerCas(b, mfAcceptables);
        if (!c.calcule) {
            EXPECT_FALSE(st.Termine);
            EXPECT_EQ(dlg.Messages,
                      QStringList{QStringLiteral("liste des joints : erreur sur la ligne :\r\n") + ligne});
            continue;
        }
        EXPECT_TRUE(dlg.Messages.isEmpty()) << dlg.Messages.join(u'|').toStdString();
        EXPECT_TRUE(st.Succes);
        AttendreMemesResultats(b.Data, a.Data);
    }
}
