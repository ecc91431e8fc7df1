/*
 * Tests the personal help list: which files in a folder are listed, which folder is chosen to hold
 * them, and the text shown when the menu is empty. TDialoguesScriptPortee captures the messages
 * the code would show, so the refusal of a file name can be checked without a dialog.
 */
#include "app/AidePerso.h"

#include "shared/DialoguesScript.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

TEST(AidePerso, ListsFilesAndRefusesAmpersands)
{
    TDialoguesScriptPortee d;
    QTemporaryDir tmp;
    // Three empty files plus one subfolder: the name with & must be refused with exactly one
    // message, and the subfolder must not appear in the list.
    for (const char *n : {"b.pdf", "a.txt", "x&y.txt"}) {
        QFile f(tmp.filePath(QString::fromUtf8(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(tmp.path()).mkdir(QStringLiteral("sous"));
    QStringList noms = ListerAidePerso(tmp.path(), QStringLiteral("*.*"));
    // The listing order is not part of the contract; sorting makes the comparison independent of
    // it.
    noms.sort();
    EXPECT_EQ(noms, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.pdf")}));
    EXPECT_EQ(d.Messages,
        QStringList{QStringLiteral("le caractère & est interdit dans un nom de fichier AIDE_PERSO")});
}

TEST(AidePerso, FallsBackOnTheUserFolderWhenTheProgramFolderCannotTakeIt)
{
    QTemporaryDir tmp;
    // A path under a regular file cannot be created, even by root.
    QFile f(tmp.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString appli = tmp.filePath(QStringLiteral("fichier/AIDE_PERSO"));
    const QString utilisateur = tmp.filePath(QStringLiteral("donnees/AIDE_PERSO"));
    // The program-folder path runs through a regular file, so it cannot be created. The user
    // folder is created instead and returned with a trailing slash.
    EXPECT_EQ(ChoisirDossierAidePerso(appli, utilisateur), utilisateur + "/");
    EXPECT_TRUE(QDir(utilisateur).exists());
    const QString possible = tmp.filePath(QStringLiteral("appli/AIDE_PERSO"));
    // Once the program folder can be created, it is preferred over the user folder, which already
    // exists at this point.
    EXPECT_EQ(ChoisirDossierAidePerso(possible, utilisateur), possible + "/");
    EXPECT_TRUE(QDir(possible).exists());
}

TEST(AidePerso, TheEmptyMenuSaysWhereToPutTheFiles)
{
    const QString dossier = QStringLiteral("/opt/orvane/AIDE_PERSO/");
    const QString t = TexteAidePersoVide(dossier);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Placez vos aides-mémoire dans le répertoire AIDE_PERSO")));
    EXPECT_TRUE(t.contains(QDir::toNativeSeparators(dossier)));
    EXPECT_TRUE(t.endsWith(QStringLiteral("Vous y accéderez par ce menu")));
}
