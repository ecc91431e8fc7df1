/*
 * Tests TFileHeader, which saves and loads a file made of a fixed magic line, "key=value" header
 * lines, a blank line and then a body that the OnSave and OnLoad callbacks write and read.
 * TEnteteCorps wires both callbacks to plain byte strings and records where the body starts and
 * how often OnLoad ran. The cases cover how multi-line values and ANSI bytes are stored,
 * case-insensitive key handling, files with no magic line or with a byte-order mark, and missing
 * or non-regular paths. They also cover streams not at their start and failed writes that must
 * leave the previous file in place.
 */
#include "GardeBlocage.h"
#include "document/TFileHeader.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <sys/stat.h>

using namespace orvane;

namespace {

// Every saved file is expected to begin with exactly these bytes; a loaded file that does not
// start with them is treated as all body.
const QByteArray Magique = "TFileHeader V1.00 030504 01234kavoleb43210\r\n";

// Yields "<absent>" rather than an empty array when the file cannot be opened, so a missing file
// never matches an expected empty content.
QByteArray LireOctets(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return "<absent>";
    return f.readAll();
}

// ASSERT_TRUE inside a void helper returns only from this helper; the calling test goes on, and
// its later expectations fail instead.
void EcrireOctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Header whose body events write and read a plain byte string.
struct TEnteteCorps
{
    // The header under test; its callbacks are bound to this fixture in the constructor.
    TFileHeader FH;
    // Bytes OnSave writes after the header's blank line.
    QByteArray corpsEcrit = "corps\r\n";
    // Everything OnLoad finds from the body's start to the end of the device.
    QByteArray corpsLu;
    // Stays -1 until OnLoad runs; then it is the device position where the body begins, e.g. 0 for
    // a file with no magic line.
    qint64 positionCorps = -1;
    // Counts OnLoad calls, so a test can show that a refused file or stream never reached the
    // body.
    int lectures = 0;

    // Both lambdas capture this, so a copy of the fixture would still write into the original
    // object's fields; each test builds its own fixture in place.
    TEnteteCorps()
    {
        FH.OnSave = [this](QIODevice &fs, void *) { fs.write(corpsEcrit); };
        FH.OnLoad = [this](QIODevice &fs, void *) {
            ++lectures;
            positionCorps = fs.pos();
            corpsLu = fs.readAll();
        };
    }
};

} // namespace

// Each of "\r\n", "\r" and "\n" is stored as a single 0x07 byte, and é as the single byte 0xE9. On
// reload every 0x07 becomes "\r\n", so "deux\rtrois" comes back as "deux\r\ntrois": the round trip
// is not byte-exact.
TEST(TFileHeader, MultiLineValueIsStoredOnOneLineWithByte07)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("a.OVR"));
    TEnteteCorps e;
    e.FH.SetValeur(QStringLiteral("note"), QStringLiteral("un\r\ndeux\rtrois\nquatre é"));
    e.FH.SaveToFile(pf, nullptr);
    EXPECT_EQ(LireOctets(pf),
        Magique
            + "note=un\x07"
              "deux\x07trois\x07quatre \xE9\r\n\r\ncorps\r\n");

    TEnteteCorps l;
    l.FH.LoadFromFile(pf, nullptr);
    // "NOTE" finds the key saved as "note": lookups ignore case.
    EXPECT_EQ(
        l.FH.GetValeur(QStringLiteral("NOTE")), QStringLiteral("un\r\ndeux\r\ntrois\r\nquatre é"));
    EXPECT_EQ(l.corpsLu, QByteArray("corps\r\n"));
    EXPECT_EQ(l.FH.Codage(), TCodage::Ansi);
    // Loading leaves the header unmodified even though its Strings were replaced.
    EXPECT_FALSE(l.FH.Modified());
}

// A key is matched case-insensitively and its whole line is rewritten, key spelling included, so
// "auteur=BM" becomes "Auteur=JD"; Modified turns true.
TEST(TFileHeader, SetValeurReplacesDeletesOrAppends)
{
    TFileHeader fh;
    fh.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
    fh.SetValeur(QStringLiteral("comments"), QString()); // absent: appended even empty
    fh.SetValeur(QStringLiteral("Auteur"), QStringLiteral("JD"));
    EXPECT_EQ(
        fh.Strings, (QStringList { QStringLiteral("Auteur=JD"), QStringLiteral("comments=") }));
    EXPECT_TRUE(fh.Modified());
    // The empty value removes the matching line only; "comments=" is kept.
    fh.SetValeur(QStringLiteral("AUTEUR"), QString()); // present: an empty value deletes
    EXPECT_EQ(fh.Strings, QStringList { QStringLiteral("comments=") });
    EXPECT_EQ(fh.GetValeur(QStringLiteral("absent")), QString());
    // Init empties Strings and clears the modified flag.
    fh.Init();
    EXPECT_TRUE(fh.Strings.isEmpty());
    EXPECT_FALSE(fh.Modified());
}

// A line with no '=' is skipped both when looking up and when replacing, so SetValeur appends
// "auteur=BM" instead of rewriting the bare "auteur".
TEST(TFileHeader, LineWithoutEqualsSignNamesNoProperty)
{
    TFileHeader fh;
    fh.Strings = QStringList { QStringLiteral("comments"), QStringLiteral("comments=vu"),
        QStringLiteral("auteur") };
    EXPECT_EQ(fh.GetValeur(QStringLiteral("comments")), QStringLiteral("vu"));
    fh.SetValeur(QStringLiteral("auteur"), QStringLiteral("BM"));
    EXPECT_EQ(fh.Strings,
        (QStringList { QStringLiteral("comments"), QStringLiteral("comments=vu"),
            QStringLiteral("auteur"), QStringLiteral("auteur=BM") }));
}

// Because the file does not start with the magic line, OnLoad gets every byte from position 0 and
// the Strings set before the load survive.
TEST(TFileHeader, FileWithoutMagicLineIsAllBody)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("b.OVR"));
    const QByteArray contenu = "\xEF\xBB\xBF"
                               "5_4\r\nx=y\r\n";
    EcrireOctets(pf, contenu);
    TEnteteCorps l;
    l.FH.Strings = QStringList { QStringLiteral("garde=1") };
    l.FH.LoadFromFile(pf, nullptr);
    EXPECT_EQ(l.positionCorps, 0);
    EXPECT_EQ(l.corpsLu, contenu); // the byte-order mark included
    EXPECT_EQ(l.FH.Strings, QStringList { QStringLiteral("garde=1") });
    // Codage reports Utf8 for this content, unlike the ANSI default seen after a header load.
    EXPECT_EQ(l.FH.Codage(), TCodage::Utf8);
}

// The mark before the magic line is stepped over, yet the header bytes are still decoded as ANSI:
// 0xE9 becomes é.
TEST(TFileHeader, ByteOrderMarkBeforeMagicLineIsSkipped)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("c.OVR"));
    EcrireOctets(pf, "\xEF\xBB\xBF" + Magique + "a=\xE9\r\n\r\nreste");
    TEnteteCorps l;
    l.FH.LoadFromFile(pf, nullptr);
    EXPECT_EQ(l.FH.Strings, QStringList { QStringLiteral("a=é") }); // still decoded as ANSI
    EXPECT_EQ(l.corpsLu, QByteArray("reste"));
}

// The same expectations hold with and without the blank line after the magic line: OnLoad still
// runs once and finds nothing left.
TEST(TFileHeader, MagicLineAloneGivesNoPropertyAndNoBody)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("d.OVR"));
    for (const QByteArray &contenu : { Magique + "\r\n", Magique }) {
        EcrireOctets(pf, contenu);
        TEnteteCorps l;
        l.FH.LoadFromFile(pf, nullptr);
        EXPECT_TRUE(l.FH.Strings.isEmpty());
        EXPECT_EQ(l.lectures, 1);
        EXPECT_TRUE(l.corpsLu.isEmpty());
    }
}

// A missing path is not an error: OnLoad never runs and Strings stay as they were. A folder, in
// contrast, throws EErreur.
TEST(TFileHeader, MissingFileChangesNothing)
{
    QTemporaryDir dir;
    TEnteteCorps l;
    l.FH.Strings = QStringList { QStringLiteral("garde=1") };
    l.FH.LoadFromFile(dir.filePath(QStringLiteral("absent.OVR")), nullptr);
    EXPECT_EQ(l.lectures, 0);
    EXPECT_EQ(l.FH.Strings, QStringList { QStringLiteral("garde=1") });
    EXPECT_THROW(l.FH.LoadFromFile(dir.path(), nullptr), EErreur); // a folder
}

// A document is opened as the engineer named it, through a link too, but
// only a plain file of a document's size is read: a pipe would hold the
// program for ever, a device or a huge file would be read without end.
TEST(TFileHeader, OnlyAPlainFileOfADocumentsSizeIsRead)
{
    // The source document is copied by the size rows and linked to by the link row.
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("doc.OVR"));
    EcrireOctets(document, Magique + "auteur=BM\r\n\r\ncorps");
    // The document above, its body filled with zeros up to taille bytes.
    const auto deTaille = [&](qint64 taille) {
        // Copying, then resizing, pads the body with zero bytes up to taille. A file of exactly
        // TailleMaxFichier bytes must load, while one byte more must be refused.
        return [&document, taille](const QString &pf) {
            ASSERT_TRUE(QFile::copy(document, pf));
            ASSERT_TRUE(QFile::resize(pf, taille));
        };
    };
    // Each row gives a description, a setup that creates the path, and the French reason expected
    // in the error, or nullptr when the file must load.
    const struct
    {
        const char *quoi;
        std::function<void(const QString &pf)> mettre;
        const char *raison;  // nullptr: read
    } lignes[] = {
        {"a link to a document", [&](const QString &pf) { ASSERT_TRUE(QFile::link(document, pf)); }, nullptr},
        {"a folder", [](const QString &pf) { ASSERT_TRUE(QDir().mkdir(pf)); }, "c'est un dossier"},
        {"a pipe",
         [](const QString &pf) { ASSERT_EQ(::mkfifo(QFile::encodeName(pf).constData(), 0600), 0); },
         "ce n'est pas un fichier"},
        {"a link to /dev/zero",
         [](const QString &pf) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pf)); },
         "ce n'est pas un fichier"},
        {"a document of the largest size", deTaille(TFileHeader::TailleMaxFichier), nullptr},
        {"a file larger than any document", deTaille(TFileHeader::TailleMaxFichier + 1),
         "le fichier est trop volumineux"},
    };
    // Numbers the files 1.OVR, 2.OVR and so on, so each row gets a fresh path.
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const test::TGardeBlocage garde(l.quoi);
        const QString pf = dir.filePath(QStringLiteral("%1.OVR").arg(++n));
        l.mettre(pf);
        TEnteteCorps e;
        // For a readable row, a thrown EErreur is reported and the row skipped. The sum of body
        // start and body length must equal the file's size, which proves the body was read to its
        // end.
        if (!l.raison) {
            try {
                e.FH.LoadFromFile(pf, nullptr);
            } catch (const EErreur &err) {
                ADD_FAILURE() << err.Message().toStdString();
                continue;
            }
            EXPECT_EQ(e.FH.GetValeur(QStringLiteral("auteur")), QStringLiteral("BM"));
            EXPECT_TRUE(e.corpsLu.startsWith("corps"));
            EXPECT_EQ(e.positionCorps + e.corpsLu.size(), QFileInfo(pf).size());  // all of it
            continue;
        }
        // For a refused row, the message names the path between « » and ends with the row's
        // reason; OnLoad never ran.
        try {
            e.FH.LoadFromFile(pf, nullptr);
            ADD_FAILURE() << "read";
        } catch (const EErreur &err) {
            EXPECT_EQ(err.Message(), QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                                         .arg(pf, QString::fromUtf8(l.raison)));
        }
        EXPECT_EQ(e.lectures, 0);
    }
}

// On a buffer already at position 2, saving and loading are both refused. The buffer keeps "xx",
// OnLoad never runs, and each call adds the same message to d.Messages instead of throwing.
TEST(TFileHeader, StreamNotAtItsStartIsRefused)
{
    TDialoguesScriptPortee d;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    b.write("xx");
    TEnteteCorps e;
    e.FH.SaveToStream(b, nullptr);
    e.FH.LoadFromStream(b, nullptr);
    EXPECT_EQ(b.data(), QByteArray("xx"));
    EXPECT_EQ(e.lectures, 0);
    const QString m
        = QStringLiteral("erreur TFileHeader : le flux n'est pas en début (Position>0)");
    EXPECT_EQ(d.Messages, (QStringList { m, m }));
}

// OnSave writes part of a body and then throws. The old content survives, and the folder holds
// only e.OVR, so no partial or temporary file is left behind.
TEST(TFileHeader, FailedWriteLeavesThePreviousFileIntact)
{
    QTemporaryDir dir;
    const QString pf = dir.filePath(QStringLiteral("e.OVR"));
    EcrireOctets(pf, "ancien");
    TEnteteCorps e;
    e.FH.OnSave = [](QIODevice &fs, void *) {
        fs.write("moitié");
        throw EErreur(QStringLiteral("panne"));
    };
    EXPECT_THROW(e.FH.SaveToFile(pf, nullptr), EErreur);
    EXPECT_EQ(LireOctets(pf), QByteArray("ancien"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("e.OVR") });

    // A folder that does not exist: a French message naming the file.
    const QString ailleurs = dir.filePath(QStringLiteral("absent/f.OVR"));
    // FAIL returns from the test if no error was thrown; the check needs only the message prefix
    // that names the path.
    try {
        e.FH.SaveToFile(ailleurs, nullptr);
        FAIL() << "no error";
    } catch (const EErreur &err) {
        EXPECT_TRUE(err.Message().startsWith(
            QStringLiteral("Impossible d'écrire le fichier « %1 » : ").arg(ailleurs)))
            << err.Message().toStdString();
    }
}
