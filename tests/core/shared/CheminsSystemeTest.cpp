#include "shared/Chemins.h"
#include "shared/Curseurs.h"
#include "shared/Systeme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace orvane;

TEST(Chemins, PartsOfAPath)
{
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
    EXPECT_TRUE(EstEnLectureSeule(f));  // missing
    QFile(f).open(QIODevice::WriteOnly);
    EXPECT_FALSE(EstEnLectureSeule(f));
    QFile::setPermissions(f, QFile::ReadOwner);
    if (::geteuid() != 0) {
        EXPECT_TRUE(EstEnLectureSeule(f));
    }
}

TEST(Chemins, ListsOrdinaryFilesWithExactExtension)
{
    QTemporaryDir dir;
    for (const char *n : {"b.htm", "a.HTM", "page.html", ".cache.htm", "c.txt"})
        QFile(dir.filePath(QString::fromLatin1(n))).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("sous.htm"));

    QString liste;
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.htm")), faArchive, liste), 2);
    EXPECT_EQ(liste, QStringLiteral("a.HTM\r\nb.htm"));
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.htm")), faArchive | faCache | faDossier, liste), 4);
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.ht*")), faArchive, liste), 3);
    EXPECT_EQ(ListerFichiers(dir.filePath(QStringLiteral("*.xyz")), faArchive, liste), 0);
    EXPECT_EQ(liste, QString());
    EXPECT_EQ(ProfondeurPileCurseurs(), 0);
}

TEST(Systeme, ShellErrorTexts)
{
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
    EXPECT_EQ(TexteRevision(QStringLiteral("2.3.1.45")), QStringLiteral("Révision 2.3.1.45"));
    EXPECT_EQ(TexteRevision(QStringLiteral("0.1.0")), QStringLiteral("Révision 0.1.0.0"));
    EXPECT_EQ(TexteRevision(QString()), QStringLiteral("informations de révision non accessibles"));
    EXPECT_EQ(TexteRevision(QStringLiteral("1.x")), QStringLiteral("informations de révision non accessibles"));
    EXPECT_TRUE(TexteRevision().startsWith(QStringLiteral("Révision ")));

    EXPECT_EQ(ParametresShell(QStringLiteral(" a b ")), QStringLiteral("\"a b\""));
    EXPECT_EQ(ParametresShell(QStringLiteral("\"a\" b")), QStringLiteral("\"a\" b"));
    EXPECT_EQ(ParametresShell(QStringLiteral("  ")), QString());
}

TEST(Systeme, NamesInUpperCase)
{
    const QString u = NomUtilisateur();
    EXPECT_FALSE(u.isEmpty());
    EXPECT_EQ(u, u.toUpper());
    EXPECT_EQ(NomPoste(), NomPoste().toUpper());
}
