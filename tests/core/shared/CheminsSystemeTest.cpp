/*
 * Exercises path splitting, folder normalising, read-only checks, file identity, directory listing
 * and the system text helpers against real temporary files. PartieNomFichier picks one part of a
 * path by a mode number; NormaliserRepertoire and the delimiter helpers shape folder names.
 * IdentiteFichier and IdentiteOuvert describe a plain file by device, inode, size and write time,
 * so a later comparison tells whether the file at a name is still the same one. Each identity row
 * recreates the file from scratch, so rows cannot affect one another.
 */
#include "shared/Chemins.h"
#include "shared/Curseurs.h"
#include "shared/Systeme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;

TEST(Chemins, PartsOfAPath)
{
    // Modes as the rows show them: 1 and 5 give the folder with its trailing delimiter, 2 the name
    // without extension, 3 the last extension with its dot, 4 name plus extension, and 0 gives
    // empty here.
    struct Cas { const char *chemin; int mode; const char *attendu; };
    const Cas cas[] = {
        {"/docs/Pont.OVR", 0, ""},
        {"/docs/Pont.OVR", 1, "/docs/"},
        {"/docs/Pont.OVR", 2, "Pont"},
        {"/docs/Pont.OVR", 3, ".OVR"},
        {"/docs/Pont.OVR", 4, "Pont.OVR"},
        {"/docs/Pont.OVR", 5, "/docs/"},
        {"Pont.OVR", 3, ".OVR"},
        {"Pont.OVR", 0, ""},
        {"Pont.OVR", 1, ""},
        {"/a/b/", 4, "b"},            // one trailing delimiter off: the last folder is the name
        {"/arc.2/Pont", 3, ""},       // a dot in a folder is no extension
        {"/arc.2/Pont", 2, "Pont"},
        {"/docs/Pont.tar.gz", 3, ".gz"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(PartieNomFichier(QString::fromUtf8(c.chemin), c.mode), QString::fromUtf8(c.attendu))
            << c.chemin << " mode " << c.mode;
}

TEST(Chemins, NormalisedFolders)
{
    // A blank argument falls back to the current folder, a relative one is resolved against
    // QDir::currentPath, ".." segments collapse and a trailing "/" goes, except for the root
    // itself.
    EXPECT_EQ(NormaliserRepertoire(QStringLiteral("  ")), RepertoireCourant());
    EXPECT_EQ(NormaliserRepertoire(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(NormaliserRepertoire(QStringLiteral("/docs/")), QStringLiteral("/docs"));
    EXPECT_EQ(NormaliserRepertoire(QStringLiteral("/docs/a/../b")), QStringLiteral("/docs/b"));
    EXPECT_EQ(NormaliserRepertoire(QStringLiteral("sous")), QDir::currentPath() + QStringLiteral("/sous"));
    EXPECT_EQ(SansDelimiteurFinal(QStringLiteral("/a/")), QStringLiteral("/a"));
    EXPECT_EQ(AvecDelimiteurFinal(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(AvecDelimiteurFinal(QStringLiteral("/a/")), QStringLiteral("/a/"));
    EXPECT_TRUE(RepertoireAppli().endsWith(u'/'));
}

TEST(Chemins, ReadOnlyAndMissingFiles)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("doc.ovr"));
    // A name with no file behind it counts as read-only.
    EXPECT_TRUE(EstEnLectureSeule(f));  // missing
    QFile(f).open(QIODevice::WriteOnly);
    EXPECT_FALSE(EstEnLectureSeule(f));
    QFile::setPermissions(f, QFile::ReadOwner);
    // Root ignores permission bits, so the read-only check on the chmod'ed file is only asserted
    // for other users.
    if (::geteuid() != 0) {
        EXPECT_TRUE(EstEnLectureSeule(f));
    }
}

namespace {

// lstat rather than stat: a symbolic link at the name is described itself, not its target, which
// the link row and the part count rely on.
struct stat Stat(const QString &nom)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(nom).constData(), &st), 0) << nom.toStdString();
    return st;
}

// Sets the write time only; UTIME_OMIT leaves the access time alone and AT_SYMLINK_NOFOLLOW acts
// on a link itself. Rows use it to put the old time back after changing size or inode.
void PoserTemps(const QString &nom, const struct timespec &ecriture)
{
    const struct timespec temps[2] = {{0, UTIME_OMIT}, ecriture};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(nom).constData(), temps, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace

// A file is known by its device, inode, size and time of last write, each
// needed, as lstat sees the name; its change and access times, which a chmod
// or a read moves, are no part of it. Each row changes one thing alone.
TEST(Chemins, TheIdentityOfAFileTakesEachOfItsPartsAndNoOther)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("copie.SVG"));
    const QString ailleurs = dir.filePath(QStringLiteral("ailleurs"));
    // meme says whether the identity must still compare equal after changer runs; changer receives
    // the lstat taken just before, so it can restore or shift those exact times.
    const struct
    {
        const char *quoi;
        std::function<void(const struct stat &avant)> changer;
        bool meme;
    } lignes[] = {
        {"a read moves the access time",
         [&](const struct stat &) {
             // Only the access time moves, the write time is omitted, and the identity must not
             // change.
             const struct timespec temps[2] = {{12345, 678}, {0, UTIME_OMIT}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f).constData(), temps, 0), 0);
         },
         true},
        {"a chmod moves the change time, into a later second",
         [&](const struct stat &avant) {
             // Not the clock's second: the file system's, as the change time shows it.
             for (int i = 0; Stat(f).st_ctim.tv_sec == avant.st_ctim.tv_sec && i < 60; ++i) {
                 ::usleep(50000);
                 // Toggles permissions until the change time, as the file system stores it,
                 // reaches a later second, giving up after 60 tries of 50 ms.
                 ASSERT_TRUE(QFile::setPermissions(f, i % 2 ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
             }
             // Leaves the owner able to write again, whatever the last toggle set.
             ASSERT_TRUE(QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner));
             ASSERT_GT(Stat(f).st_ctim.tv_sec, avant.st_ctim.tv_sec);
         },
         true},
        {"a link at the name, to that very file",
         [&](const struct stat &) {
             // QFile::link makes a symbolic link, so lstat at the name now sees a link, not a
             // regular file, and the identity differs even though opening the name reaches the
             // same data.
             ASSERT_TRUE(QFile::rename(f, ailleurs));
             ASSERT_TRUE(QFile::link(ailleurs, f));
         },
         false},
        {"the size, the time put back",
         [&](const struct stat &avant) {
             QFile e(f);
             ASSERT_TRUE(e.open(QIODevice::Append));
             e.write("+");
             e.close();
             // Appending one byte grows the size; putting the old write time back leaves size as
             // the only part that differs.
             PoserTemps(f, avant.st_mtim);
         },
         false},
        {"the time of the last write, within its second",
         [&](const struct stat &avant) {
             // Moves the nanoseconds by half a second with wraparound, e.g. 200000000 becomes
             // 700000000 and 800000000 becomes 300000000, keeping the second; the identity must
             // still differ, so it holds sub-second precision.
             PoserTemps(f, {avant.st_mtim.tv_sec, (avant.st_mtim.tv_nsec + 500000000) % 1000000000});
         },
         false},
        {"the time of the last write, by whole seconds",
         [&](const struct stat &avant) { PoserTemps(f, {avant.st_mtim.tv_sec - 10, avant.st_mtim.tv_nsec}); },
         false},
        {"the inode, with size and time equal",
         [&](const struct stat &avant) {
             // A new file with the same six bytes and the same write time replaces f through
             // rename, so only the inode differs.
             QFile e(ailleurs);
             ASSERT_TRUE(e.open(QIODevice::WriteOnly));
             e.write("octets");
             e.close();
             PoserTemps(ailleurs, avant.st_mtim);
             ASSERT_EQ(::rename(QFile::encodeName(ailleurs).constData(), QFile::encodeName(f).constData()), 0);
         },
         false},
    };
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        // Files from the previous row are removed so each row starts from one new regular file.
        QFile::remove(f);
        QFile::remove(ailleurs);
        {
            // The QFile closes at the end of the block, so the six bytes are on disk before the
            // lstat below.
            QFile e(f);
            ASSERT_TRUE(e.open(QIODevice::WriteOnly));
            e.write("octets");
        }
        const struct stat avant = Stat(f);
        const TIdentiteFichier id = IdentiteFichier(f);
        ASSERT_TRUE(id.Fichier);
        l.changer(avant);
        const TIdentiteFichier apres = IdentiteFichier(f);
        EXPECT_EQ(apres == id, l.meme);
        // Only the part the row changes.
        const struct stat st = Stat(f);
        // For a changed regular file exactly four of the five lstat fields still match, proving
        // each row changes one part alone; the link row has no regular file at the name and is
        // skipped.
        if (!l.meme && S_ISREG(st.st_mode)) {
            EXPECT_EQ(int(st.st_dev == avant.st_dev) + int(st.st_ino == avant.st_ino)
                          + int(st.st_size == avant.st_size) + int(st.st_mtim.tv_sec == avant.st_mtim.tv_sec)
                          + int(st.st_mtim.tv_nsec == avant.st_mtim.tv_nsec),
                      4);
        }
        // An open file is known the same way, whatever its name.
        const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // open follows links, so in the link row the open file is the one at ailleurs and must
        // match that name's identity.
        EXPECT_EQ(IdentiteOuvert(fd), S_ISREG(st.st_mode) ? apres : IdentiteFichier(ailleurs));
        ::close(fd);
    }

    // The device: no second one is sure to be at hand, so the identity itself
    // is changed there; it is the file's own, as lstat gives it.
    QFile::remove(f);
    QFile::remove(ailleurs);
    {
        QFile e(f);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    const TIdentiteFichier id = IdentiteFichier(f);
    // Peripherique holds the raw st_dev; flipping its low bit gives a value the identity
    // comparison must treat as different.
    EXPECT_EQ(id.Peripherique, static_cast<unsigned long long>(Stat(f).st_dev));
    TIdentiteFichier autre = id;
    autre.Peripherique ^= 1;
    EXPECT_NE(autre, id);

    // No plain file at the name: no identity at all.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ailleurs).constData(), 0600), 0);
    const QString lienMort = dir.filePath(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("absent")), lienMort));
    // A FIFO, a folder, a dangling link, a missing name and an empty name all give an identity
    // with Fichier false.
    for (const QString &nom : {ailleurs, dir.path(), lienMort, dir.filePath(QStringLiteral("absent")), QString()})
        EXPECT_FALSE(IdentiteFichier(nom).Fichier) << nom.toStdString();
}

TEST(Chemins, ListsOrdinaryFilesWithExactExtension)
{
    QTemporaryDir dir;
    for (const char *n : {"b.htm", "a.HTM", "page.html", ".cache.htm", "c.txt"})
        QFile(dir.filePath(QString::fromLatin1(n))).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("sous.htm"));

    QString liste;
    // Matching needs the exact extension: "page.html" is left out by "*.htm" but taken by "*.ht*",
    // while the case of the extension is ignored. The hidden file and the folder count only when
    // faCache and faDossier are added.
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.htm")), faArchive, liste), 2);
    // Names come sorted and joined by CRLF, with no trailing separator.
    EXPECT_EQ(liste, QStringLiteral("a.HTM\r\nb.htm"));
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.htm")), faArchive | faCache | faDossier, liste), 4);
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.ht*")), faArchive, liste), 3);
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.xyz")), faArchive, liste), 0);
    // No match returns 0 and empties the list left by the previous call.
    EXPECT_EQ(liste, QString());
    // Listing must leave the cursor stack at the depth it found it.
    EXPECT_EQ(ProfondeurPileCurseurs(), 0);
}

TEST(Systeme, ShellErrorTexts)
{
    // Code 0 gives empty text, some codes have a fixed French text, and others fall back to the
    // system error text, which ends with the code in parentheses.
    EXPECT_EQ(TexteErreurShell(0), QString());
    EXPECT_EQ(TexteErreurShell(2), QStringLiteral("pas trouvé le fichier spécifié"));
    EXPECT_EQ(TexteErreurShell(31), QStringLiteral("aucune application associée à cette extension"));
    EXPECT_TRUE(TexteErreurShell(114).contains(QChar(0x2019)));
    EXPECT_EQ(TexteErreurShell(65652),
              QStringLiteral("Destination est un répertoire racine et ne peut pas être renommé."));
    EXPECT_EQ(TexteErreurShell(11), TexteErreurSysteme(11));
    EXPECT_TRUE(TexteErreurSysteme(11).endsWith(QStringLiteral(" (11)")));
    EXPECT_GT(TexteErreurSysteme(11).size(), 5);
}

TEST(Systeme, RevisionAndShellParameters)
{
    // A version with fewer than four numbers is padded with ".0"; an empty or non-numeric version
    // gives the fixed "not accessible" text.
    EXPECT_EQ(TexteRevision(QStringLiteral("2.3.1.45")), QStringLiteral("Révision 2.3.1.45"));
    EXPECT_EQ(TexteRevision(QStringLiteral("0.1.0")), QStringLiteral("Révision 0.1.0.0"));
    EXPECT_EQ(TexteRevision(QString()), QStringLiteral("informations de révision non accessibles"));
    EXPECT_EQ(TexteRevision(QStringLiteral("1.x")), QStringLiteral("informations de révision non accessibles"));
    EXPECT_TRUE(TexteRevision().startsWith(QStringLiteral("Révision ")));

    // Parameters with spaces are trimmed and quoted as one, a string already holding quotes is
    // left as it is, and a blank one gives empty.
    EXPECT_EQ(ParametresShell(QStringLiteral(" a b ")), QStringLiteral("\"a b\""));
    EXPECT_EQ(ParametresShell(QStringLiteral("\"a\" b")), QStringLiteral("\"a\" b"));
    EXPECT_EQ(ParametresShell(QStringLiteral("  ")), QString());
}

TEST(Systeme, NamesInUpperCase)
{
    // The user name must be non-empty and both names come upper-cased.
    const QString u = NomUtilisateur();
    EXPECT_FALSE(u.isEmpty());
    EXPECT_EQ(u, u.toUpper());
    EXPECT_EQ(NomPoste(), NomPoste().toUpper());
}
