/*
 * Checks the reading and writing of the .OVR format: the exact bytes of a new document and of a
 * worked example, round trips under a comma-decimal locale, marker framing of a memo, older
 * layouts chosen by the version line, and damaged reads that drop one case and go on. It also
 * covers modified state tracked through CRCs, header properties and each case's own tracker,
 * autosave copies that are never saves and leave nothing behind when they fail, and the folding of
 * letters the code page lacks to '?'. Two local helpers bound global state to a scope:
 * TLimiteTailleFichiers lowers the process file size limit so a write fails as on a full disk, and
 * TNotificationPortee puts back the state notification callback a test replaces.
 */
#include "DocumentFixtures.h"

#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <functional>

#include <sys/resource.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// Fixed first line of every written file, before the header properties; expected byte images begin
// with it.
const QByteArray Magique = "TFileHeader V1.00 030504 01234kavoleb43210\r\n";

// Tab names of the cases in stored order, so one comparison checks names, order and count.
QStringList Noms(const TFichPb &pb)
{
    QStringList n;
    for (const TCalcul *c : pb.Calculs)
        n << c->nomtab;
    return n;
}

// Files of this process may not grow past taille bytes (none: -1), for a
// scope: a write past it fails as on a full disk, the signal ignored.
class TLimiteTailleFichiers
{
public:
    explicit TLimiteTailleFichiers(long long taille)
    {
        // A negative size leaves limit and signal untouched; FPosee stays false and FSignal
        // SIG_ERR, so the destructor restores nothing.
        if (taille < 0)
            return;
        // Passing RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignored, the
        // write fails with EFBIG instead, which the code under test sees as a write error.
        FSignal = ::signal(SIGXFSZ, SIG_IGN);
        FPosee = ::getrlimit(RLIMIT_FSIZE, &FAncienne) == 0;
        // Starts from the current limits and lowers only the soft limit, so the hard limit allows
        // the old value to be put back.
        rlimit limite = FAncienne;
        limite.rlim_cur = rlim_t(taille);
        FPosee = FPosee && ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
        // A limit that could not be set is reported instead of letting the test run with no limit.
        EXPECT_TRUE(FPosee);
    }
    ~TLimiteTailleFichiers()
    {
        // Puts back only what the constructor changed.
        if (FPosee)
            ::setrlimit(RLIMIT_FSIZE, &FAncienne);
        if (FSignal != SIG_ERR)
            ::signal(SIGXFSZ, FSignal);
    }
    // Not copyable: two copies would both restore the limit and the signal.
    TLimiteTailleFichiers(const TLimiteTailleFichiers &) = delete;
    TLimiteTailleFichiers &operator=(const TLimiteTailleFichiers &) = delete;

private:
    rlimit FAncienne{};
    bool FPosee = false;
    sighandler_t FSignal = SIG_ERR;
};

// Restores the state notification whatever a test installs there.
struct TNotificationPortee
{
    // Taken at construction; the destructor puts it back even when a failed ASSERT leaves the
    // scope early.
    std::function<void()> ancienne = NotificationEtatCalcul;
    ~TNotificationPortee() { NotificationEtatCalcul = ancienne; }
};

} // namespace

TEST(TFichPb, NewDocumentBytes)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("n.OVR"));
    {
        TFichPb actif;
        // Registers a document as active only for the block; after it is destroyed FichPbActif
        // must be null.
        FichPbActif = &actif;
    }
    EXPECT_EQ(FichPbActif, nullptr); // never left dangling
    TDocTest d;
    EXPECT_FALSE(d.pb.DU.Modified());
    d.pb.Ecrire(pf);
    const QByteArray a = Marque('A') + "\r\n";
    // A new document: the header line, an empty property block closed by a blank line, the version
    // 5_4, an empty memo between two A markers, empty global data between two more, and no cases.
    EXPECT_EQ(LireOctets(pf), Magique + "\r\n5_4\r\n" + a + a + a + a);
}

TEST(TFichPb, WorkedExampleIsWrittenByteForByteAndReadBack)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("w.OVR"));
    TDocTest d;
    d.pb.MemoFich = QStringLiteral("Voûte rue Haute");
    d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
    d.pb.FH.SetValeur(QStringLiteral("comments"), QString());
    d.Ajouter(QStringLiteral("C1"));
    d.Ajouter(QStringLiteral("C2"));
    d.pb.CalCRC();
    d.pb.Ecrire(pf);

    const QByteArray a = Marque('A') + "\r\n";
    const QByteArray b = Marque('B') + "\r\n";
    // Properties come first as key=value lines, then the blank line. The memo is written in the
    // code page, û as the single byte 0xFB, with no line break before its closing marker. After
    // the empty global data, each case is a name line and its image between B markers.
    const QByteArray attendu = Magique + "auteur=BM\r\ncomments=\r\n\r\n5_4\r\n" + a
        + "Vo\xFBte rue Haute" + a + a + a + b + "C1\r\n" + ImageNeuve() + b + b + "C2\r\n"
        + ImageNeuve() + b;
    EXPECT_EQ(LireOctets(pf), attendu);

    TDocTest l;
    bool ok = false, modif = true;
    // Reading gives ok, clears modif, sets pathF and leaves nothing modified; the read case has
    // state 0.
    l.pb.Lire(pf, ok, modif);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(modif);
    EXPECT_EQ(l.pb.pathF, pf);
    EXPECT_EQ(l.pb.MemoFich, QStringLiteral("Voûte rue Haute"));
    EXPECT_EQ(l.pb.FH.GetValeur(QStringLiteral("auteur")), QStringLiteral("BM"));
    EXPECT_EQ(Noms(l.pb), (QStringList { QStringLiteral("C1"), QStringLiteral("C2") }));
    EXPECT_EQ(l.pb.Calculs.at(0)->EtatCalcul(), 0);
    EXPECT_FALSE(l.pb.DU.Modified());

    const QString pf2 = dir.filePath(QStringLiteral("w2.OVR"));
    l.pb.Ecrire(pf2);
    // A document read back writes the same bytes, so reading loses nothing that writing puts down.
    EXPECT_EQ(LireOctets(pf2), attendu);
}

TEST(TFichPb, RoundTripKeepsBytesUnderACommaDecimalLocale)
{
    const QLocale ancienne;
    // Both Qt's default locale and the C locale use a comma for decimals during this test; both
    // are restored at its end.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const std::string ancienC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "fr_FR.UTF-8");

    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("r.OVR"));
    const QString pf2 = dir.filePath(QStringLiteral("r2.OVR"));
    {
        TDocTest d;
        d.pb.MemoFich = QStringLiteral("Pont – côté « amont »\r\nsecond paragraphe");
        TCalcul *c = d.Ajouter(QStringLiteral("Arche n°1"));
        c->DAP->Repere = QStringLiteral("Arche 1 œuvre");
        c->DAP->Data.NivSolFini = 12.25;
        c->DAP->Data.CreuxJoint = 0.05;
        c->DAP->Data.JointsTxt = QStringLiteral("0 0 0.5 0.5\r\n1 1 1.5 1.5\r\n");
        c->DAP->Data.ChargesTxt = QStringLiteral("R G U 1 2 500 30");
        c->DAP->Data.DataCalq.NiveauPtRef = -2.5;
        d.Ajouter(QStringLiteral("vide"));
        d.pb.Ecrire(pf);
    }
    TDocTest l;
    bool ok = false, modif = false;
    l.pb.Lire(pf, ok, modif);
    ASSERT_TRUE(ok);
    ASSERT_EQ(l.pb.Calculs.size(), 2);
    const TDonneesAppli &da = *l.pb.Calculs.at(0)->DAP;
    EXPECT_EQ(da.Repere, QStringLiteral("Arche 1 œuvre"));
    EXPECT_DOUBLE_EQ(da.Data.NivSolFini, 12.25);
    EXPECT_DOUBLE_EQ(da.Data.DataCalq.NiveauPtRef, -2.5);
    EXPECT_EQ(da.Data.JointsTxt, QStringLiteral("0 0 0.5 0.5\r\n1 1 1.5 1.5\r\n"));
    EXPECT_EQ(l.pb.MemoFich, QStringLiteral("Pont – côté « amont »\r\nsecond paragraphe"));
    l.pb.Ecrire(pf2);
    EXPECT_EQ(LireOctets(pf2), LireOctets(pf));
    // The file still holds numbers with a decimal point, so files do not depend on the locale.
    EXPECT_TRUE(LireOctets(pf).contains("12.25 0.00"));

    std::setlocale(LC_ALL, ancienC.c_str());
    QLocale::setDefault(ancienne);
}

TEST(TFichPb, MemoHoldingAMarkerIsFramedWithTheNextOne)
{
    TDocTest d;
    d.pb.MemoFich = QStringLiteral(" \r\nvoir < délimstr A > ici\r\n\t");
    d.Ajouter(QStringLiteral("C1"));
    QString corps = d.pb.SaveToString();
    // The memo contains the A marker text, so it is framed with B instead; its leading and
    // trailing blanks are written as they are.
    EXPECT_TRUE(corps.startsWith(QStringLiteral(
        "5_4\r\n< délimstr B >\r\n \r\nvoir < délimstr A > ici\r\n\t< délimstr B >\r\n")));

    TDocTest l;
    l.pb.LireTexte(corps);
    // Reading trims the memo's leading and trailing blanks and line breaks: " \r\nvoir …
    // ici\r\n\t" comes back as "voir … ici".
    EXPECT_EQ(l.pb.MemoFich, QStringLiteral("voir < délimstr A > ici"));
    EXPECT_EQ(Noms(l.pb), QStringList { QStringLiteral("C1") });
}

TEST(TFichPb, LegacyLayouts)
{
    const QByteArray cas = "C1\r\n" + ImageCas("R1") + "C2\r\n" + ImageCas("R2");
    const QByteArray cinq = "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n";
    const QByteArray glob = Marque('A') + "\r\nglob\r\n" + Marque('A') + "\r\n";
    struct Cas
    {
        const char *nom;
        QByteArray corps;
        const char *memo;
        const char *glob;
    };
    // A version line that names no layout reads as layout 0: no damage.
    const Cas table[] = {
        { "4", "4_4\r\n" + Marque('A') + "\r\n  m\xE9mo \r\n" + Marque('A') + "\r\n" + glob + cas,
            "mémo", "glob\r\n" },
        { "3", "3_4\r\n" + cinq + glob + "saut\r\nsaut\r\n\r\n" + cas, "", "glob\r\n" },
        { "2", "2_1\r\n" + cinq + glob + "\r\n" + cas, "", "glob\r\n" },
        { "1", "1_0\r\n" + cinq + "saut\r\n\r\n" + cas, "", "" },
        { "sans _", "abc\r\n" + cinq + "\r\n" + cas, "", "" },
        { "nombre sans _", "4\r\n" + cinq + "\r\n" + cas, "", "" },
        { "non numérique", "x_y\r\n" + cinq + "\r\n" + cas, "", "" },
        { "blanc final", "4_4 \r\n" + Marque('A') + "\r\nm\r\n" + Marque('A') + "\r\n" + glob + cas,
            "m", "glob\r\n" },
    };
    for (const Cas &t : table) {
        SCOPED_TRACE(t.nom);
        TDocTest l;
        l.pb.LireTexte(QString::fromLatin1(t.corps));
        EXPECT_EQ(l.pb.MemoFich, QString::fromUtf8(t.memo));
        EXPECT_EQ(l.pb.GlobData(), QString::fromUtf8(t.glob));
        // Every layout must end with the same two cases, read completely and unmodified.
        ASSERT_EQ(Noms(l.pb), (QStringList { QStringLiteral("C1"), QStringLiteral("C2") }));
        const TDonneesAppli &da = *l.pb.Calculs.at(1)->DAP;
        EXPECT_EQ(da.Repere, QStringLiteral("R2"));
        EXPECT_EQ(da.Data.JointsTxt, QStringLiteral("J1\r\n"));
        EXPECT_DOUBLE_EQ(da.Data.PoiVolArc, 2200.0);
        EXPECT_FALSE(l.pb.DU.Modified());
        EXPECT_EQ(l.pb.Lecture.Etat, TEtatLecture::Complet);
    }
}

TEST(TFichPb, BlankEndOfBodyMakesNoExtraCase)
{
    for (const QString &fin :
        { QStringLiteral("\r\n"), QStringLiteral("\r\n\r\n  \r\n"), QStringLiteral("\n") }) {
        TDocTest d;
        d.Ajouter(QStringLiteral("C1"));
        const QString corps = d.pb.SaveToString() + fin;
        TDocTest l;
        l.pb.LireTexte(corps);
        EXPECT_EQ(Noms(l.pb), QStringList { QStringLiteral("C1") });
        EXPECT_EQ(l.pb.Lecture.Etat, TEtatLecture::Complet);
    }
    // Not even a version line: nothing of the document is left.
    TDocTest vide;
    // Only blanks, not even a version line: no cases, and the reading is marked damaged.
    vide.pb.LireTexte(QStringLiteral(" \r\n"));
    EXPECT_TRUE(vide.pb.Calculs.isEmpty());
    EXPECT_EQ(vide.pb.Lecture.Etat, TEtatLecture::Endommage);
    // The next reading has a report of its own.
    TDocTest neuf;
    // Reading again into the same document replaces the damaged report with Complet.
    vide.pb.LireTexte(neuf.pb.SaveToString());
    EXPECT_EQ(vide.pb.Lecture.Etat, TEtatLecture::Complet);
}

TEST(TFichPb, CaseThatFailsToReadIsNotedAndTheNextOnesAreRead)
{
    TDocTest d;
    for (const char *n : { "C1", "C2", "C3" })
        d.Ajouter(QString::fromLatin1(n));
    const QString corps = d.pb.SaveToString();

    // Each case read sets its state twice (creation, end of reading): fail
    // the second case at its creation, then at its end.
    for (int echec : { 3, 4 }) {
        SCOPED_TRACE(echec);
        TDialoguesScriptPortee dlg;
        TNotificationPortee portee;
        int appels = 0;
        NotificationEtatCalcul = [&] {
            if (++appels == echec)
                throw EErreur(QStringLiteral("faute"));
        };
        TDocTest l;
        l.pb.LireTexte(corps);
        // The failing case is dropped and the next one still read, giving C1 and C3.
        EXPECT_EQ(Noms(l.pb), (QStringList { QStringLiteral("C1"), QStringLiteral("C3") }));
        // The reader reports, the opening of the document tells the engineer.
        EXPECT_TRUE(dlg.Messages.isEmpty());
        EXPECT_EQ(l.pb.Lecture.Etat, TEtatLecture::Endommage);
        // The lost case is listed by name with the exception's text after the colon.
        EXPECT_EQ(l.pb.Lecture.CasPerdus,
            QStringList { QStringLiteral("le cas « C2 » n'a pas pu être lu : faute") });
    }
}

TEST(TFichPb, ReadingMissingFileOrFolder)
{
    QTemporaryDir dir;
    TDocTest l;
    bool ok = false, modif = true;
    l.pb.Lire(dir.filePath(QStringLiteral("absent.OVR")), ok, modif);
    // A missing file reads as an empty, unmodified document with ok true.
    EXPECT_TRUE(ok);
    EXPECT_FALSE(modif);
    EXPECT_TRUE(l.pb.Calculs.isEmpty());
    l.pb.Lire(dir.path(), ok, modif);
    // A folder in place of the file makes the reading fail.
    EXPECT_FALSE(ok);
}

TEST(TFichPb, ModifiedState)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("m.OVR"));
    TDocTest d;
    d.pb.MemoFich = QStringLiteral("memo");
    TCalcul *c = d.Ajouter(QStringLiteral("C1"));
    QString onglets = QStringLiteral("C1");
    d.pb.OnEtatOnglets = [&] { return onglets; };
    d.pb.CalCRCTabs();
    d.pb.Ecrire(pf);
    d.pb.DU.SetModified(false);
    EXPECT_FALSE(d.pb.DU.Modified());

    // Tab strip: a rename changes its state text.
    onglets = QStringLiteral("C1 bis");
    // Modified state comes from comparing against the saved state, not a sticky flag: the rename
    // marks it modified, and renaming back clears it.
    d.pb.CalCRCTabs();
    EXPECT_TRUE(d.pb.DU.Modified());
    onglets = QStringLiteral("C1");
    d.pb.CalCRCTabs();
    EXPECT_FALSE(d.pb.DU.Modified());

    // Memo: its last character counts.
    d.pb.MemoFich = QStringLiteral("memO");
    // Only the last character of the memo differs, yet the CRC tells it apart.
    d.pb.CalCRC();
    EXPECT_TRUE(d.pb.DU.Modified());
    d.pb.MemoFich = QStringLiteral("memo");
    d.pb.CalCRC();
    EXPECT_FALSE(d.pb.DU.Modified());

    // A case: through its own tracker, the document's CRC unchanged.
    c->DAP->Data.CreuxJoint = 0.1;
    c->DAP->CalCRC();
    EXPECT_TRUE(d.pb.DU.Modified());
    // The case change shows through the case's own tracker: DU.Modified() turns true while the
    // document's own Modified(), based on its CRC, stays false.
    EXPECT_FALSE(d.pb.Modified());
    EXPECT_TRUE(c->DU.Modified());

    d.pb.Ecrire(pf);
    d.pb.DU.SetModified(false);
    EXPECT_FALSE(d.pb.DU.Modified());
    // Writing and clearing the document also clears the case's tracker.
    EXPECT_FALSE(c->DU.Modified());

    // Header properties make the document modified too.
    d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
    // Setting a header value marks the document modified without a CalCRC call.
    EXPECT_TRUE(d.pb.DU.Modified());
    d.pb.Ecrire(pf);
    d.pb.DU.SetModified(false);
    EXPECT_FALSE(d.pb.DU.Modified());
}

TEST(TFichPb, FailedWriteKeepsTheDocumentModifiedAndTheFileIntact)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("f.OVR"));
    TDocTest d;
    d.Ajouter(QStringLiteral("C1"));
    d.pb.Ecrire(pf);
    d.pb.DU.SetModified(false);
    const QByteArray avant = LireOctets(pf);

    d.pb.MemoFich = QStringLiteral("changé");
    d.pb.CalCRC();
    d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
    // A missing folder fails before anything is written; a failure of the
    // write itself comes once the body has been built.
    const auto ecrireCorps = d.pb.FH.OnSave;
    // The body is fully built and written before the throw, so a failure after the document was
    // serialized is also covered.
    d.pb.FH.OnSave = [&](QIODevice &fs, void *data) {
        ecrireCorps(fs, data);
        throw EErreur(QStringLiteral("disque plein"));
    };
    // "absent/f.OVR" fails before any write; "f.OVR" fails mid-write on the existing file.
    for (const char *cible : { "absent/f.OVR", "f.OVR" }) {
        SCOPED_TRACE(cible);
        EXPECT_THROW(d.pb.Ecrire(dir.filePath(QString::fromLatin1(cible))), EErreur);
        EXPECT_TRUE(d.pb.Modified());
        EXPECT_TRUE(d.pb.FH.Modified());
        EXPECT_TRUE(d.pb.DU.Modified());
    }
    // The saved file keeps its former bytes, and the listing shows no temporary file beside it.
    EXPECT_EQ(LireOctets(pf), avant);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("f.OVR") });
}

// Whatever changed, an autosave copy keeps the document modified, and the
// fingerprint tells every change apart from the saved state.
TEST(TFichPb, ACopyIsNoSaveAndTheFingerprintFollowsEveryChange)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("c.OVR"));
    const QString copie = dir.filePath(QStringLiteral("c.OVR.SVG"));
    TDocTest d;
    TCalcul *c = d.Ajouter(QStringLiteral("C1"));
    QString onglets = QStringLiteral("C1");
    d.pb.OnEtatOnglets = [&] { return onglets; };
    const struct
    {
        const char *quoi;
        std::function<void()> changer;
    } cas[] = {
        {"memo", [&] { d.pb.MemoFich = QStringLiteral("m"); d.pb.CalCRC(); }},
        {"tabs", [&] { onglets = QStringLiteral("C1 bis"); d.pb.CalCRCTabs(); }},
        {"properties", [&] { d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM")); }},
        {"a case", [&] { c->DAP->Data.CreuxJoint = 0.1; c->DAP->CalCRC(); }},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.quoi);
        // Each row first saves and clears the modified state, so the previous row's change becomes
        // the saved state before this row's change.
        d.pb.CalCRCTabs();
        d.pb.Ecrire(pf);
        d.pb.DU.SetModified(false);
        const std::uint32_t enregistre = d.pb.DU.OnDemandeEmpreinte();
        k.changer();
        const std::uint32_t change = d.pb.DU.OnDemandeEmpreinte();
        EXPECT_NE(change, enregistre);
        d.pb.EcrireCopie(copie);
        EXPECT_TRUE(d.pb.DU.Modified());
        // An autosave copy neither clears the modified state nor changes the fingerprint.
        EXPECT_EQ(d.pb.DU.OnDemandeEmpreinte(), change);
    }
}

// A copy holds what a save would: read back as a document, it gives the
// header's properties, the memo and every case with its inputs.
TEST(TFichPb, ACopyReadsBackWithTheHeaderTheMemoAndEveryCase)
{
    QTemporaryDir dir;
    const QString copie = dir.filePath(QStringLiteral("c.OVR.SVG"));
    TDocTest d;
    d.pb.pathF = dir.filePath(QStringLiteral("c.OVR"));
    d.pb.MemoFich = QStringLiteral("Voûte rue Haute");
    d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
    d.pb.FH.SetValeur(QStringLiteral("comments"), QStringLiteral("relevé du jour"));
    d.Ajouter(QStringLiteral("C1"))->DAP->Data.CreuxJoint = 0.05;
    TCalcul *c2 = d.Ajouter(QStringLiteral("C2"));
    c2->DAP->Data.ChargesTxt = QStringLiteral("R G U 1 2 500 30");
    // Each case's CRC and then the document's are recomputed before the copy, as they would be
    // before a save.
    for (TCalcul *c : d.pb.Calculs)
        c->DAP->CalCRC();
    d.pb.CalCRC();
    d.pb.EcrireCopie(copie);

    TDocTest l;
    bool ok = false, modif = true;
    l.pb.Lire(copie, ok, modif);
    ASSERT_TRUE(ok);
    EXPECT_EQ(l.pb.FH.Strings, d.pb.FH.Strings);
    EXPECT_EQ(l.pb.MemoFich, d.pb.MemoFich);
    ASSERT_EQ(Noms(l.pb), Noms(d.pb));
    for (qsizetype i = 0; i < d.pb.Calculs.size(); ++i)
        EXPECT_EQ(l.pb.Calculs.at(i)->SaveToStr(false), d.pb.Calculs.at(i)->SaveToStr(false)) << i;
}

// A copy whose write fails (a file size limit plays a full disk) or whose
// rename cannot replace what is at its name (a folder) leaves nothing beside
// that name, and what was there as it was.
TEST(TFichPb, ACopyThatFailsLeavesNothingBesideItsName)
{
    const struct
    {
        const char *quoi;
        bool dossier;  // a folder at the copy's name, not a former copy
    } lignes[] = {{"the write fails", false}, {"the rename fails", true}};
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        QTemporaryDir dir;
        const QString copie = dir.filePath(QStringLiteral("c.OVR.SVG"));
        if (l.dossier) {
            // A non-empty folder sits at the copy's name, so the final rename cannot replace it.
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("c.OVR.SVG/d")));
        } else {
            ASSERT_TRUE(EcrireOctets(copie, "copie d'avant"));
        }
        TDocTest d;
        d.pb.MemoFich = QStringLiteral("une note assez longue pour passer la limite");
        d.Ajouter(QStringLiteral("C1"));
        {
            // 16 bytes stops the write early on the first row; -1 leaves the folder row unlimited
            // so that only the rename fails.
            TLimiteTailleFichiers limite(l.dossier ? -1 : 16);
            EXPECT_THROW(d.pb.EcrireCopie(copie), EErreur);
        }
        // Hidden and system entries are included so that any temporary file from the copy would be
        // seen.
        const QDir::Filters tout = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        // Only the name that was there before remains, holding its former copy or the untouched
        // folder.
        EXPECT_EQ(QDir(dir.path()).entryList(tout), QStringList{QStringLiteral("c.OVR.SVG")});
        if (l.dossier) {
            EXPECT_EQ(QDir(copie).entryList(tout), QStringList{QStringLiteral("d")});
        } else {
            EXPECT_EQ(LireOctets(copie), "copie d'avant");
        }
    }
}

// A save names the letters the code page lacks, then the document takes the
// '?' the file holds for them: wherever they were, the bytes are those the
// document would have written anyway, the document then reads back from the
// file with its CRCs and the cases' as they stand, and a text the code page
// holds whole is left untouched.
TEST(TFichPb, LettersTheFileCannotKeepAreNamedThenTakenAsWritten)
{
    QTemporaryDir dir;
    TDocTest d;
    d.pb.FH.SetValeur(QStringLiteral("auteur"), QStringLiteral("Ŵ"));
    d.pb.MemoFich = QStringLiteral("γ = 20 kN/m³");
    d.pb.SetGlobData(QStringLiteral("globales ϕ"));
    TCalcul *c = d.Ajouter(QStringLiteral("Cas γ"));
    c->DAP->ModifierEntrees([](TEntreesCas &e) {
        e.Indice = QStringLiteral("Ⅱ");
        e.DateIndice = QStringLiteral("1–3 ⁄ 2026");
        e.Repere = QStringLiteral("Voûte ŵ");
        e.Data.JointsTxt = QStringLiteral("; 😀\r\n") + e.Data.JointsTxt;
        e.Data.ChargesTxt = QStringLiteral("; q ≤ 500 daN\r\n");
        e.Data.DataCalq.PathImage = QStringLiteral("/relevés/арка.png");
    });
    TCalcul *sain = d.Ajouter(QStringLiteral("é œ € ³"));
    d.pb.CalCRC();
    // Listed in document order, each letter once: арка gives а, р, к though а appears twice, γ
    // from the case name is not listed again after the memo, and Ŵ and ŵ are both kept. Letters
    // the code page holds, such as – é œ € ³, are not listed.
    EXPECT_EQ(d.pb.HorsAnsi(),
              (QStringList{ QStringLiteral("Ŵ"), QStringLiteral("γ"), QStringLiteral("ϕ"), QStringLiteral("Ⅱ"),
                            QStringLiteral("⁄"), QStringLiteral("ŵ"), QStringLiteral("😀"), QStringLiteral("≤"),
                            QStringLiteral("а"), QStringLiteral("р"), QStringLiteral("к") }));
    const QString avant = dir.filePath(QStringLiteral("avant.OVR"));
    d.pb.Ecrire(avant);
    const std::uint32_t crcSain = sain->DAP->DA_CRC;

    // The returned list names cases whose calculation read a lost letter; none was calculated
    // here, so it is empty.
    EXPECT_TRUE(d.pb.RamenerEnAnsi().isEmpty()); // nothing was calculated
    EXPECT_TRUE(d.pb.HorsAnsi().isEmpty());
    EXPECT_EQ(d.pb.FH.GetValeur(QStringLiteral("auteur")), QStringLiteral("?"));
    EXPECT_EQ(d.pb.MemoFich, QStringLiteral("? = 20 kN/m³"));
    EXPECT_EQ(d.pb.GlobData(), QStringLiteral("globales ?"));
    EXPECT_EQ(c->nomtab, QStringLiteral("Cas ?"));
    EXPECT_EQ(c->DAP->Indice, QStringLiteral("?"));
    EXPECT_EQ(c->DAP->DateIndice, QStringLiteral("1–3 ? 2026"));
    EXPECT_EQ(c->DAP->Repere, QStringLiteral("Voûte ?"));
    // The emoji becomes a single '?', while арка becomes four.
    EXPECT_TRUE(c->DAP->Data.JointsTxt.startsWith(QStringLiteral("; ?\r\n")));
    EXPECT_EQ(c->DAP->Data.ChargesTxt, QStringLiteral("; q ? 500 daN\r\n"));
    EXPECT_EQ(c->DAP->Data.DataCalq.PathImage, QStringLiteral("/relevés/????.png"));
    // The changed case's CRC follows its new inputs and it is marked modified; the case with no
    // lost letters keeps its name and CRC.
    EXPECT_TRUE(c->DAP->CRCSuitEntrees());
    EXPECT_TRUE(c->DAP->Modified());
    EXPECT_EQ(sain->nomtab, QStringLiteral("é œ € ³"));
    EXPECT_EQ(sain->DAP->DA_CRC, crcSain);
    const QString apres = dir.filePath(QStringLiteral("apres.OVR"));
    d.pb.Ecrire(apres);
    // The bytes after folding equal those written before it, so the document now holds exactly
    // what the file holds.
    EXPECT_EQ(LireOctets(apres), LireOctets(avant));
    // Saved: what the file holds is what the document holds, CRCs included.
    d.pb.DU.SetModified(false);
    EXPECT_FALSE(d.pb.DU.Modified());
    TDocTest relu;
    bool ok = false;
    bool modif = false;
    relu.pb.Lire(avant, ok, modif);
    ASSERT_TRUE(ok);
    EXPECT_EQ(relu.pb.MemoFich, d.pb.MemoFich);
    // CRCtabs is copied over before CalCRC so that both documents compute pbCRC from the same tab
    // state.
    relu.pb.CRCtabs = d.pb.CRCtabs;
    relu.pb.CalCRC();
    EXPECT_EQ(relu.pb.pbCRC, d.pb.pbCRC);
    EXPECT_EQ(relu.pb.FH.CRCProprietes(), d.pb.FH.CRCProprietes());
    ASSERT_EQ(relu.pb.Calculs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(relu.pb.Calculs[i]->nomtab, d.pb.Calculs[i]->nomtab);
        EXPECT_EQ(relu.pb.Calculs[i]->DAP->DA_CRC, d.pb.Calculs[i]->DAP->DA_CRC);
    }

    // Letters the code page holds and a literal '?' are left as they are, and pbCRC does not
    // change.
    d.pb.MemoFich = QStringLiteral("é œ € ³ ’ … ?");
    d.pb.CalCRC();
    const auto pbSain = d.pb.pbCRC;
    EXPECT_TRUE(d.pb.HorsAnsi().isEmpty());
    d.pb.RamenerEnAnsi();
    EXPECT_EQ(d.pb.MemoFich, QStringLiteral("é œ € ³ ’ … ?"));
    EXPECT_EQ(d.pb.pbCRC, pbSain);
}

TEST(TFichPb, TheMessageNamesTheLostLetters)
{
    // One letter takes the singular wording; the letter follows the colon.
    EXPECT_EQ(TFichPb::MessageHorsAnsi({ QStringLiteral("γ") }),
              QStringLiteral("Le document ne peut pas garder ce caractère, enregistré comme « ? » : γ"));
    // Marks and invisible characters by their number.
    EXPECT_EQ(TFichPb::MessageHorsAnsi({ QStringLiteral("γ"), QString(QChar(0x0301)),
                                         QString(QChar(0x2009)), QStringLiteral("😀") }),
              QStringLiteral("Le document ne peut pas garder ces caractères, enregistrés comme « ? » : "
                             "γ U+0301 U+2009 😀"));
    // Cases whose calculation read a letter lost their outcome: named.
    EXPECT_EQ(TFichPb::MessageHorsAnsi({ QStringLiteral("γ") }, { QStringLiteral("Base") }),
              QStringLiteral("Le document ne peut pas garder ce caractère, enregistré comme « ? » : γ\r"
                             "Le cas « Base » doit être calculé à nouveau."));
    // Several cases use the plural sentence, each name in « » joined by ", "; a '?' already in a
    // case name is kept.
    EXPECT_EQ(TFichPb::MessageHorsAnsi({ QStringLiteral("γ") }, { QStringLiteral("Base"), QStringLiteral("B ?") }),
              QStringLiteral("Le document ne peut pas garder ce caractère, enregistré comme « ? » : γ\r"
                             "Les cas « Base », « B ? » doivent être calculés à nouveau."));
}
