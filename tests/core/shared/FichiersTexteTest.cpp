/*
 * Tests text decoding and encoding, loading and saving with real files, and line reading on byte
 * streams. DecoderTexte chooses from a byte-order mark or, without one, from whether the bytes
 * form valid UTF-8, otherwise falling back to the ANSI code page. RangerFichierTexte writes ANSI;
 * the load functions return false with an empty text for a missing, empty or folder path, but
 * throw at once on an unreadable file.
 */
#include "SansPrivileges.h"
#include "shared/Erreur.h"
#include "shared/FichiersTexte.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Reads the whole file, or the marker "<absent>" when it cannot be opened, so a missing file shows
// up in a comparison.
QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Writes raw bytes with no text conversion.
void Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

} // namespace

TEST(FichiersTexte, DecodageSelonMarqueEtContenu)
{
    // drapeau is DecoderTexte's return: false for plain ASCII and empty input, true once a mark or
    // a non-ASCII byte decided the encoding. One invalid UTF-8 sequence (cut short, overlong, past
    // U+10FFFF) turns the whole input ANSI, while UTF-8-encoded surrogate halves are joined into
    // one character.
    const struct { QByteArray octets; QString texte; bool drapeau; } cas[] = {
        {"abc", QStringLiteral("abc"), false},
        {"", QString(), false},
        {"\xEF\xBB\xBF" "abc", QStringLiteral("abc"), true},
        {QByteArray::fromHex("fffe6100e900"), QStringLiteral("aé"), true},
        {QByteArray::fromHex("feff006120ac"), QStringLiteral("a€"), true},
        {"caf\xE9 ok", QStringLiteral("café ok"), true},                  // ANSI
        {"\xC3\xA9", QStringLiteral("é"), true},                          // UTF-8
        {"ab\xE2\x82", QStringLiteral("ab\u00E2\u201A"), true},           // cut short: ANSI
        {"x\xC3\xA9y\xE9", QStringLiteral("xÃ©yé"), true},                // one bad byte: all ANSI
        {"\xC0\x80", QStringLiteral("À€"), true},                         // overlong: ANSI
        {"\xF4\x90\x80\x80", QStringLiteral("ô\u0090€€"), true},          // beyond U+10FFFF: ANSI
        {"\xF0\x9F\x98\x80", QStringLiteral("\U0001F600"), true},
        {"\xED\xA0\xBD\xED\xB8\x80", QStringLiteral("\U0001F600"), true}, // encoded surrogates
        {"< d\xE9limstr A >\r\n", QStringLiteral("< délimstr A >\r\n"), true},
    };
    for (const auto &c : cas) {
        // Starts non-empty to prove the output is overwritten, even by empty input.
        QString t = QStringLiteral("avant");
        EXPECT_EQ(DecoderTexte(c.octets, t), c.drapeau) << c.octets.toHex().toStdString();
        EXPECT_EQ(t, c.texte) << c.octets.toHex().toStdString();
    }
}

TEST(FichiersTexte, Encodage)
{
    const QString t = QStringLiteral("é€\r\nĀ");
    // 'A' writes ANSI with '?' for characters the page lacks, 'U' writes UTF-8 with its mark, and
    // a lowercase 'a' gives nothing.
    EXPECT_EQ(EncoderTexte(t, u'A'), QByteArray("\xE9\x80\r\n?"));
    EXPECT_EQ(EncoderTexte(t, u'U'), QByteArray("\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\r\n\xC4\x80"));
    EXPECT_EQ(EncoderTexte(t, u'a'), QByteArray());
}

TEST(FichiersTexte, EcritureEnAnsiEtRelecture)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("doc.txt"));
    // Saving writes ANSI, so "Ā" is stored as "?" and reads back as "?".
    RangerFichierTexte(QStringLiteral("Ligne é €\r\nĀ"), chemin);
    EXPECT_EQ(Lire(chemin), QByteArray("Ligne \xE9 \x80\r\n?"));
    QString texte;
    EXPECT_TRUE(ChargerTexte(chemin, texte));
    EXPECT_EQ(texte, QStringLiteral("Ligne é €\r\n?"));

    // A shorter content replaces the whole file; no temporary file is left.
    RangerFichierTexte(QStringLiteral("ab"), chemin);
    EXPECT_EQ(Lire(chemin), QByteArray("ab"));
    // The return follows the decoding flag: false here, as "ab" is plain ASCII, while the text is
    // still read.
    EXPECT_TRUE(ChargerTexteMode(chemin, ModeOuvertureLecture, texte) == false);
    EXPECT_EQ(texte, QStringLiteral("ab"));
    // Only doc.txt remains, so no temporary file used while saving is left behind.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.txt")});
}

TEST(FichiersTexte, FichierAbsentVideOuDossier)
{
    QTemporaryDir dossier;
    const QString vide = dossier.filePath(QStringLiteral("vide.txt"));
    Ecrire(vide, QByteArray());
    const QString plein = dossier.filePath(QStringLiteral("plein.txt"));
    Ecrire(plein, "\xEF\xBB\xBF" "abc");

    QElapsedTimer chrono;
    chrono.start();
    // Each of these must fail, empty the text and, with the two loads below, take under a second
    // in all.
    for (const QString &chemin : {dossier.filePath(QStringLiteral("absent.txt")), vide, dossier.path()}) {
        QString texte = QStringLiteral("avant");
        EXPECT_FALSE(ChargerTexte(chemin, texte)) << chemin.toStdString();
        EXPECT_EQ(texte, QString());
    }
    QString texte = QStringLiteral("avant");
    // With 0 as third argument the load fails and empties the text even on a readable file; with 1
    // it reads "abc" past its UTF-8 mark.
    EXPECT_FALSE(ChargerFichierTexte(plein, texte, 0, ModeOuvertureLecture));
    EXPECT_EQ(texte, QString());
    EXPECT_TRUE(ChargerFichierTexte(plein, texte, 1, ModeOuvertureLecture));
    EXPECT_EQ(texte, QStringLiteral("abc"));
    EXPECT_LT(chrono.elapsed(), 1000);
}

TEST(FichiersTexte, FichierIllisibleEchoueAussitot)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("secret.txt"));
    Ecrire(chemin, "abc");
    QFile::setPermissions(chemin, QFileDevice::Permissions());
    const test::TSansPrivileges utilisateur(dossier.path());
    ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
    // Confirms the file truly cannot be opened by the current user before the load is tried.
    ASSERT_FALSE(QFile(chemin).open(QIODevice::ReadOnly));
    QElapsedTimer chrono;
    chrono.start();
    QString texte;
    try {
        ChargerTexte(chemin, texte);
        ADD_FAILURE() << "no error";
    } catch (const EErreur &e) {
        // An unreadable file throws, with the native path in the message, instead of returning
        // false like a missing one.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de lire le fichier « %1 » : ")
                                               .arg(QDir::toNativeSeparators(chemin))))
            << e.Message().toStdString();
    }
    EXPECT_LT(chrono.elapsed(), 1000);
}

TEST(FichiersTexte, EcritureImpossibleSignaleeEtSansDegat)
{
    QTemporaryDir dossier;
    const QString sousDossier = dossier.filePath(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir().mkdir(sousDossier));
    Ecrire(sousDossier + QStringLiteral("/garde.txt"), "garde");
    // A folder as target and a path inside a missing folder must both throw, without touching the
    // folder's content or leaving any file in the parent.
    for (const QString &chemin : {sousDossier, dossier.filePath(QStringLiteral("manque/doc.txt"))}) {
        try {
            RangerFichierTexte(QStringLiteral("x"), chemin);
            ADD_FAILURE() << "no error for " << chemin.toStdString();
        } catch (const EErreur &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : ")
                                                   .arg(QDir::toNativeSeparators(chemin))))
                << e.Message().toStdString();
        }
    }
    EXPECT_EQ(Lire(sousDossier + QStringLiteral("/garde.txt")), QByteArray("garde"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList());
}

TEST(FichiersTexte, LignesDeFlux)
{
    // Lines end only at CR, and the byte after it is skipped whatever it is, so "\r\n" ends a line
    // but a lone LF stays in it. A read once the stream is at its end gives an empty line, hence
    // the trailing "" rows; the long lines cross the reader's buffering.
    const struct { QByteArray contenu; QList<QByteArray> lignes; } cas[] = {
        {"L1\r\nL2", {"L1", "L2", ""}},
        {"a\rxb\r", {"a", "b", ""}},             // the byte after CR is skipped, whatever it is
        {"a\nb\r\n", {"a\nb", ""}},               // LF alone is no line end
        {QByteArray(600, 'z') + "\r\nfin", {QByteArray(600, 'z'), "fin"}},
        {QByteArray(254, 'y') + "\r\nfin", {QByteArray(254, 'y'), "fin"}}, // CR last of a block
        {"", {""}},
    };
    for (const auto &c : cas) {
        QBuffer flux;
        flux.setData(c.contenu);
        ASSERT_TRUE(flux.open(QIODevice::ReadOnly));
        for (const QByteArray &attendue : c.lignes) {
            // Preset so an empty result proves the line was overwritten.
            QByteArray ligne = "avant";
            LireLigneFlux(flux, ligne);
            EXPECT_EQ(ligne, attendue) << c.contenu.left(20).toStdString();
        }
        EXPECT_TRUE(flux.atEnd());
    }
}

TEST(FichiersTexte, FluxEntierEtEcriture)
{
    QByteArray donnees;
    QBuffer flux(&donnees);
    ASSERT_TRUE(flux.open(QIODevice::ReadWrite));
    // The explicit length of 16 keeps the embedded NUL and what follows it; writing an empty array
    // adds nothing.
    EcrireChaineFlux(flux, QByteArray("tete\r\ncorps\xE9\0fin", 16));
    EcrireChaineFlux(flux, QByteArray());
    flux.seek(0);
    QByteArray ligne;
    LireLigneFlux(flux, ligne);
    EXPECT_EQ(ligne, QByteArray("tete"));
    QByteArray reste;
    // After one line, LireFluxEnChaine takes all that is left, NUL and non-ASCII byte included; at
    // the end of the stream it gives empty.
    LireFluxEnChaine(flux, reste);
    EXPECT_EQ(reste, QByteArray("corps\xE9\0fin", 10));
    EXPECT_TRUE(flux.atEnd());
    LireFluxEnChaine(flux, reste);
    EXPECT_EQ(reste, QByteArray());
}
