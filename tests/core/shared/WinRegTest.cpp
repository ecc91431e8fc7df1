/*
 * These tests check TWinReg, which keeps settings for each window in QSettings under a group named
 * after the window, with its placement stored as WinLTWH. The main window's TWinReg loads the
 * settings through ChargeReg and saves them through RangeReg for every window that has a TWinReg.
 * During those calls it runs each window's OnChargeReg and OnRangeReg hooks and restores each
 * placement through IFicheReg. Settings are written under the organisation KAV and read from Oleb
 * when KAV holds no value. User-scope settings are redirected into a temporary folder, and
 * messages are collected by TDialoguesScriptPortee.
 */
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/WinReg.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Window object that keeps its placement in P and records in Journal each call TWinReg makes, so
// the tests can check the order of restoring.
class TFicheFausse : public IFicheReg
{
public:
    explicit TFicheFausse(QString nom, bool principale = false)
        : Nom(std::move(nom)), Principale(principale)
    {
        // This rectangle is what gets written back when nothing changes it, as "10 20 300 200"
        // shows.
        P.Normale = QRect(10, 20, 300, 200);
    }
    QString Nom;
    bool Principale;
    // Set to false, it makes the TWinReg constructor report that the owner is not a form.
    bool Fiche = true;
    TPlacementFiche P;
    QStringList Journal;

    QString NomFiche() const override { return Nom; }
    bool EstFiche() const override { return Fiche; }
    bool EstPrincipale() const override { return Principale; }
    TPlacementFiche Placement() const override { return P; }
    void EtatNormal() override { P.Maximisee = P.Minimisee = false; Journal << "normal"; }
    // Logs "bornes" only when LireBornes accepts the text, so a placement with only three numbers
    // leaves no trace.
    void RestaurerBornes(const QString &texte) override
    {
        if (LireBornes(texte, P.Normale))
            Journal << "bornes";
    }
    void Maximiser() override { P.Maximisee = true; Journal << "max"; }
    void Minimiser() override { P.Minimisee = true; Journal << "min"; }
    void GarderDansEcran() override { Journal << "ecran"; }
};

class WinReg : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    TDialoguesScriptPortee Dlg;

    void SetUp() override
    {
        // Points native user-scope settings into the temporary folder, so no test reads or writes
        // the user's real settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
        // ToucheReinitialisation is static, so it is cleared both before and after each test to
        // keep one test's setting from reaching the next.
        TWinReg::ToucheReinitialisation = nullptr;
    }
    void TearDown() override { TWinReg::ToucheReinitialisation = nullptr; }

    // Opens the store that TWinReg uses for organisation org, so a test can check what RangeReg
    // wrote.
    static QSettings Reglages(const char *org = "KAV")
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(org),
                         QStringLiteral("Orvane"));
    }
    static void Ecrire(const char *org, const QString &cle, const QVariant &v)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(org),
                    QStringLiteral("Orvane"));
        s.setValue(cle, v);
    }
};

} // namespace

TEST_F(WinReg, FirstStartThenEveryWindowIsWritten)
{
    TFicheFausse fm(QStringLiteral("FBaseM2"), true), fs(QStringLiteral("Fsynthese"));
    TWinReg wr(&fm), wrs(&fs);
    wr.NomAppli = QStringLiteral("Orvane");
    wr.PixelsPerInchDsgn = 96;
    int charges = 0;
    wrs.OnChargeReg = [&] { ++charges; };
    wrs.OnRangeReg = [&] { wrs.PutStr(QStringLiteral("paramsclrs"), QStringLiteral("1\t2\t")); };
    // Configuration 0 uses the window groups with no CONFIG_ prefix; loading the main window also
    // ran the hook of the second window once.
    wr.ChargeReg(0);
    EXPECT_TRUE(Dlg.Messages.isEmpty());
    EXPECT_TRUE(wr.LoadOK());
    EXPECT_EQ(charges, 1);
    EXPECT_TRUE(fm.Journal.isEmpty());  // nothing stored: design position kept
    fm.P.Normale = QRect(100, 50, 800, 600);
    fm.P.Maximisee = true;
    // RangeReg on the main window also saves Fsynthese, with its unchanged rectangle and the value
    // put by its hook.
    wr.RangeReg(-1);

    QSettings s = Reglages();
    EXPECT_EQ(s.value("FBaseM2/WinLTWH").toString(), QStringLiteral("A100 50 800 600"));
    EXPECT_EQ(s.value("FBaseM2/PixelsPerInchDsgn").toString(), QStringLiteral("96"));
    EXPECT_EQ(s.value("Fsynthese/WinLTWH").toString(), QStringLiteral("10 20 300 200"));
    EXPECT_EQ(s.value("Fsynthese/paramsclrs").toString(), QStringLiteral("1\t2\t"));
}

TEST_F(WinReg, MaximisedWindowComesBackWithItsNormalRectangle)
{
    Ecrire("KAV", QStringLiteral("FBaseM2/WinLTWH"), QStringLiteral("A100 50 800 600"));
    Ecrire("KAV", QStringLiteral("Fsynthese/WinLTWH"), QStringLiteral("120 80 640"));
    Ecrire("KAV", QStringLiteral("FDecalqarc/WinLTWH"), QStringLiteral("5 6 700 500"));
    TFicheFausse fm(QStringLiteral("FBaseM2"), true), fs(QStringLiteral("Fsynthese")),
        fd(QStringLiteral("FDecalqarc"));
    TWinReg wr(&fm), wrs(&fs), wrd(&fd);
    wr.NomAppli = QStringLiteral("Orvane");
    wr.ChargeReg(0);
    // The window is set to normal state before its bounds are restored and then maximised; a
    // window that is not maximised is kept on screen instead.
    EXPECT_EQ(fm.Journal, (QStringList{"normal", "bornes", "max"}));
    EXPECT_EQ(fm.P.Normale, QRect(100, 50, 800, 600));
    EXPECT_EQ(fs.P.Normale, QRect(10, 20, 300, 200));  // three numbers: unchanged
    EXPECT_FALSE(fs.Journal.contains("bornes"));
    EXPECT_EQ(fd.Journal, (QStringList{"normal", "bornes", "ecran"}));
}

TEST_F(WinReg, ValuesAndTheirConversions)
{
    Ecrire("KAV", QStringLiteral("FBaseM2/Sep"), QStringLiteral("12x"));
    Ecrire("KAV", QStringLiteral("FBaseM2/Vide"), QString());
    Ecrire("KAV", QStringLiteral("FBaseM2/Nombre"), 42);
    Ecrire("KAV", QStringLiteral("FBaseM2/Reel"), QStringLiteral("2.5"));
    Ecrire("KAV", QStringLiteral("FBaseM2/Liste"), QStringLiteral("a,b"));
    TFicheFausse fm(QStringLiteral("FBaseM2"), true);
    TWinReg wr(&fm);
    wr.NomAppli = QStringLiteral("Orvane");
    // Before the load, GetStr returns empty and PutStr stores nothing, as the later read of
    // "Avant" confirms.
    EXPECT_EQ(wr.GetStr(QStringLiteral("Sep")), QString());  // before the load
    wr.PutStr(QStringLiteral("Avant"), QStringLiteral("x"));  // ignored
    wr.ChargeReg(0);
    // "12x" is not a whole number, so the default 7 is returned; an empty value also gives the
    // default.
    EXPECT_EQ(wr.GetLong(QStringLiteral("Sep"), 7), 7);
    EXPECT_EQ(wr.GetStr(QStringLiteral("Vide")), QString());
    EXPECT_EQ(wr.GetLong(QStringLiteral("Vide"), 3), 3);
    EXPECT_EQ(wr.GetLong(QStringLiteral("NOMBRE"), 0), 42);  // keys ignore case
    EXPECT_EQ(wr.GetDouble(QStringLiteral("reel"), 0), 2.5);
    EXPECT_EQ(wr.GetStr(QStringLiteral("Liste")), QStringLiteral("a,b"));
    EXPECT_EQ(wr.GetStr(QStringLiteral("Avant")), QString());
    wr.PutDouble(QStringLiteral("Reel"), 0.125);
    wr.PutLong(QStringLiteral("n"), -3);
    EXPECT_EQ(wr.GetStr(QStringLiteral("REEL")), QStringLiteral("0.125"));
    EXPECT_EQ(wr.GetStr(QStringLiteral("N")), QStringLiteral("-3"));
    wr.RangeReg(-1);
    EXPECT_EQ(Reglages().value("FBaseM2/Reel").toString(), QStringLiteral("0.125"));
    EXPECT_EQ(Reglages().value("FBaseM2/Liste").toString(), QStringLiteral("a,b"));
}

TEST_F(WinReg, NewConfigurationReadsTheApplicationKeyAndWritesItsOwn)
{
    Ecrire("KAV", QStringLiteral("FBaseM2/HistoFichiers"), QStringLiteral("/a.ovr"));
    Ecrire("KAV", QStringLiteral("Nu"), QStringLiteral("bare"));
    TFicheFausse fm(QStringLiteral("FBaseM2"), true);
    TWinReg wr(&fm);
    wr.NomAppli = QStringLiteral("Orvane");
    wr.OnRangeReg = [&] { wr.PutStr(QStringLiteral("HistoFichiers"), QStringLiteral("/b.ovr")); };
    // Configuration 2 reads values from the application's unprefixed keys but writes under
    // CONFIG_2, leaving the original value in place.
    wr.ChargeReg(2);
    EXPECT_EQ(wr.CleConfig(), QStringLiteral("CONFIG_2"));
    EXPECT_EQ(wr.NumConfig(), 2);
    EXPECT_EQ(wr.GetStr(QStringLiteral("HistoFichiers")), QStringLiteral("/a.ovr"));
    wr.RangeReg(-1);
    QSettings s = Reglages();
    EXPECT_EQ(s.value("FBaseM2/HistoFichiers").toString(), QStringLiteral("/a.ovr"));
    EXPECT_EQ(s.value("CONFIG_2/FBaseM2/HistoFichiers").toString(), QStringLiteral("/b.ovr"));
    EXPECT_EQ(s.value("CONFIG_2/Nu").toString(), QStringLiteral("bare"));  // bare name stays bare
    EXPECT_EQ(s.value("Nu").toString(), QStringLiteral("bare"));
}

TEST_F(WinReg, FallbackOrganisationIsReadOnly)
{
    // A value found only under Oleb is read, and saving writes it under KAV.
    Ecrire("Oleb", QStringLiteral("FBaseM2/DossierParDefaut"), QStringLiteral("/docs"));
    TFicheFausse fm(QStringLiteral("FBaseM2"), true);
    TWinReg wr(&fm);
    wr.NomAppli = QStringLiteral("Orvane");
    wr.ChargeReg(0);
    EXPECT_EQ(wr.GetStr(QStringLiteral("DossierParDefaut")), QStringLiteral("/docs"));
    wr.RangeReg(-1);
    EXPECT_EQ(Reglages().value("FBaseM2/DossierParDefaut").toString(), QStringLiteral("/docs"));
}

TEST_F(WinReg, ResetOfPlacementsAndMisuseAreReported)
{
    Ecrire("KAV", QStringLiteral("FBaseM2/WinLTWH"), QStringLiteral("1 2 300 400"));
    TFicheFausse fm(QStringLiteral("FBaseM2"), true), fs(QStringLiteral("Fsynthese"));
    TWinReg wr(&fm), wrs(&fs);
    wr.NomAppli = QStringLiteral("Orvane");
    // With the reset key pressed at load, no placement is restored, InitAlign is set and the user
    // is told to restart.
    TWinReg::ToucheReinitialisation = [] { return true; };
    wr.ChargeReg(0);
    EXPECT_TRUE(wr.InitAlign());
    EXPECT_TRUE(fm.Journal.isEmpty());
    wrs.RangeReg(-1);  // never loaded: nothing
    TWinReg::ToucheReinitialisation = nullptr;
    // Only the main window may call ChargeReg; here the second window's call is reported and does
    // nothing else.
    wrs.ChargeReg(0);
    EXPECT_EQ(Dlg.Messages,
              (QStringList{QStringLiteral("réinitialisation des positions de fenêtres ; redémarrez Orvane"),
                           QStringLiteral("erreur CWinReg : seule MainForm peut appeler ChargeReg")}));
    fm.Fiche = false;
    // A non-form owner is reported as soon as the TWinReg is built.
    TWinReg pasFiche(&fm);
    EXPECT_EQ(Dlg.Messages.last(), QStringLiteral("WinReg : Owner <> TForm : FBaseM2"));
}

TEST_F(WinReg, FaultInOneWindowLeavesTheOthers)
{
    TFicheFausse fm(QStringLiteral("FBaseM2"), true), fs(QStringLiteral("Fsynthese"));
    TWinReg wr(&fm), wrs(&fs);
    wr.NomAppli = QStringLiteral("Orvane");
    wr.AutoFile1._1ext = QStringLiteral("OVR");
    // An exception in one window's hook does not stop the others: the main window's value and the
    // placement of Fsynthese are still written, with no message.
    wrs.OnRangeReg = [] { throw EErreur(QStringLiteral("panne")); };
    wr.OnRangeReg = [&] { wr.PutStr(QStringLiteral("v"), QStringLiteral("1")); };
    wr.ChargeReg(0);
    EXPECT_FALSE(wr.AutoFile1.NoAutoAssoc);  // nothing stored: "FFF"
    wr.AutoFile1.NoAutoAssoc = true;
    wr.RangeReg(-1);
    QSettings s = Reglages();
    EXPECT_EQ(s.value("FBaseM2/v").toString(), QStringLiteral("1"));
    // The first letter of the stored flags follows NoAutoAssoc, so setting it turns "FFF" into
    // "TFF".
    EXPECT_EQ(s.value("FBaseM2/NoAutoAssociation").toString(), QStringLiteral("TFF"));
    EXPECT_TRUE(s.contains("Fsynthese/WinLTWH"));
    EXPECT_TRUE(Dlg.Messages.isEmpty());

    // a window created later restores and saves itself
    TFicheFausse fl(QStringLiteral("FSelListe"));
    TWinReg wrl(&fl);
    wrl.OnRangeReg = [&] { wrl.PutLong(QStringLiteral("Sep"), 120); };
    // A window created after the main load restores and saves only itself, through the Local
    // calls, under its own group.
    wrl.ChargeRegLocal(0);
    wrl.RangeRegLocal(-1);
    EXPECT_EQ(Reglages().value("FSelListe/Sep").toString(), QStringLiteral("120"));
}
