// What another program may put at the name of an autosave copy of this run,
// or at its lock file's name: nothing there is waited on or read without end,
// nothing is written through, and only the very file this run wrote, still
// holding its bytes, is its copy.
#include "DocFichFixture.h"
#include "GardeBlocage.h"
#include "SansPrivileges.h"

#include <QFileInfo>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
using namespace orvane::test;

namespace {

bool EstTube(const QString &nom)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(nom).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

void FaireTube(const QString &nom)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(nom).constData(), 0666), 0);
}

TEST_F(DocFich, WhatAnotherProgramPutsAtACopysNameIsLeftAsItIs)
{
    const struct
    {
        const char *quoi;
        // After the first copy (or, with apresEcriture, in the moment after
        // its write): svg is the copy, cible a file beside it.
        std::function<void(const QString &svg, const QString &cible)> mettre;
        const char *reste;  // what the copy's name gives to a read, nullptr: no plain file
        bool apresEcriture = false;
        bool illisible = false;  // the copies cannot be read back at their name
    } lignes[] = {
        {"a pipe at its lock file's name",
         [](const QString &svg, const QString &) { FaireTube(NomFichierVerrou(svg)); }, "A1"},
        {"a pipe in its place",
         [](const QString &svg, const QString &) {
             ASSERT_TRUE(QFile::remove(svg));
             FaireTube(svg);
         },
         nullptr},
        {"a link to /dev/zero in its place",
         [](const QString &svg, const QString &) {
             ASSERT_TRUE(QFile::remove(svg));
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), svg));
         },
         nullptr},
        // The very file written, under another name.
        {"a link to a file holding the copy's bytes in its place",
         [](const QString &svg, const QString &cible) {
             ASSERT_TRUE(QFile::rename(svg, cible));
             ASSERT_TRUE(QFile::link(cible, svg));
         },
         "A1"},
        {"another file renamed onto it right after the write",
         [](const QString &svg, const QString &cible) {
             Ecrire(cible, "fichier d'un autre");
             ASSERT_EQ(::rename(QFile::encodeName(cible).constData(), QFile::encodeName(svg).constData()), 0);
         },
         "fichier d'un autre", true},
        // A clock of whole seconds gives a rewrite within the second the very
        // time the copy had: played here by putting that time back.
        {"rewritten in place to the same size and time, where it cannot be read back",
         [](const QString &svg, const QString &) {
             const QByteArray nom = QFile::encodeName(svg);
             struct stat avant {};
             ASSERT_EQ(::stat(nom.constData(), &avant), 0);
             const int fd = ::open(nom.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::write(fd, "B1", 2), 2);
             ::close(fd);
             const struct timespec temps[2] = {avant.st_atim, avant.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, nom.constData(), temps, 0), 0);
             struct stat apres {};
             ASSERT_EQ(::stat(nom.constData(), &apres), 0);
             ASSERT_EQ(apres.st_ino, avant.st_ino);
             ASSERT_EQ(apres.st_size, avant.st_size);
             ASSERT_EQ(apres.st_mtim.tv_sec, avant.st_mtim.tv_sec);
             ASSERT_EQ(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
         },
         "B1", false, true},
    };
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const TGardeBlocage garde(l.quoi);
        const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        const QString svg = pont + QStringLiteral(".SVG");
        const QString cote = pont + QStringLiteral(" (2).SVG");
        const QString cible = Chemin(QStringLiteral("cible%1").arg(n));
        OuvrirModifie(pont, "v0", QStringLiteral("A1"));
        Dlg.Messages.clear();
        QString lien;
        bool tubeVerrou = false;
        QByteArray cibleAvant;
        {
            const TSansPrivileges utilisateur(Dir.path());
            if (l.illisible) {
                ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
            }
            const TMasqueCreation masque(l.illisible ? EcritureSeule : 022);
            DF.OnCopieEcrite = [&](const QString &nom) {
                if (l.apresEcriture && nom == svg)
                    l.mettre(svg, cible);
            };
            for (const char *texte : {"A1", "A2", "A3"}) {
                Doc->Texte = QString::fromUtf8(texte);
                DF.TimerSvgAuto();
                DF.PasseSauvegardeAuto();
                if (qstrcmp(texte, "A1") != 0)
                    continue;
                DF.OnCopieEcrite = nullptr;
                // Given up at once: the copy is beside it already.
                if (l.apresEcriture) {
                    EXPECT_EQ(Lire(cote), "A1");
                }
                if (l.illisible) {
                    QFile f(svg);
                    ASSERT_FALSE(f.open(QIODevice::ReadOnly));  // the read-back at the name fails for real
                }
                if (!l.apresEcriture)
                    l.mettre(svg, cible);
                lien = QFileInfo(svg).symLinkTarget();
                tubeVerrou = EstTube(NomFichierVerrou(svg));
                cibleAvant = Lire(cible);
            }
        }
        // What the other program put there, as it put it.
        const auto intact = [&] {
            EXPECT_EQ(QFileInfo(svg).symLinkTarget(), lien);
            EXPECT_EQ(EstTube(NomFichierVerrou(svg)), tubeVerrou);
            if (l.reste)
                EXPECT_EQ(Lire(svg), l.reste);
            else
                EXPECT_TRUE(EstTube(svg) || !lien.isEmpty());
            EXPECT_EQ(Lire(cible), cibleAvant);
        };
        intact();
        EXPECT_EQ(Lire(cote), "A3");
        EXPECT_FALSE(QFileInfo::exists(pont + QStringLiteral(" (3).SVG")));

        {
            const TSansPrivileges utilisateur(Dir.path());
            DF.Fermer(false);
            DF.FinAppli();
        }
        intact();
        EXPECT_FALSE(QFileInfo::exists(cote));
        EXPECT_TRUE(Dlg.Messages.isEmpty()) << Dlg.Messages.join(u'|').toStdString();
    }
}

// Another program may move a copy's time stamps and write nothing (a touch,
// a sync or backup tool), right after the write or between two periods:
// the copy is still the file this run wrote, with its bytes, so the next
// period writes over it, the end deletes it, and nothing is said.
TEST_F(DocFich, ACopyWhoseTimeStampsAloneChangedStaysThisRuns)
{
    const struct
    {
        const char *quoi;
        long long decalage;  // seconds added to both time stamps
        bool apresEcriture;
    } lignes[] = {
        {"put back a day between periods", -86400, false},
        {"put forward a day right after the write", 86400, true},
        {"moved by a second between periods", 1, false},
    };
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        const QString svg = pont + QStringLiteral(".SVG");
        const auto deplacer = [&] {
            const QByteArray nom = QFile::encodeName(svg);
            struct stat st {};
            ASSERT_EQ(::stat(nom.constData(), &st), 0);
            struct timespec temps[2] = {st.st_atim, st.st_mtim};
            for (struct timespec &t : temps)
                t.tv_sec += l.decalage;
            ASSERT_EQ(::utimensat(AT_FDCWD, nom.constData(), temps, 0), 0);
        };
        OuvrirModifie(pont, "v0", QStringLiteral("A1"));
        Dlg.Messages.clear();
        DF.OnCopieEcrite = [&](const QString &nom) {
            if (l.apresEcriture && nom == svg)
                deplacer();
        };
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        DF.OnCopieEcrite = nullptr;
        ASSERT_EQ(Lire(svg), "A1");
        if (!l.apresEcriture)
            deplacer();
        Doc->Texte = QStringLiteral("A2");
        DF.TimerSvgAuto();
        DF.PasseSauvegardeAuto();
        EXPECT_EQ(Lire(svg), "A2");
        EXPECT_FALSE(QFileInfo::exists(pont + QStringLiteral(" (2).SVG")));
        DF.Fermer(false);
        DF.FinAppli();
        EXPECT_FALSE(QFileInfo::exists(svg));
        EXPECT_TRUE(Dlg.Messages.isEmpty()) << Dlg.Messages.join(u'|').toStdString();
    }
}

} // namespace
