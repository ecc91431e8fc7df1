/*
 * Tests how DF creates new documents and opens files, through the DocFich fixture: Dlg plays back
 * scripted answers for the file and confirm dialogs and records the questions, proposed folders
 * and messages shown, while Journal records each call the fixture's create, init and read handlers
 * get. Each test lays files under the fixture's folder with Ecrire and Chemin, then drives
 * Nouveau, Ouvrir, OuvrirFichier or Enregistrer. It checks the lock taken on the document, the
 * lock file beside it, the read-only flag and the history list.
 */
#include "BailEtranger.h"
#include "DocFichFixture.h"
#include "GardeBlocage.h"
#include "SansPrivileges.h"

#include "document/TFileHeader.h"
#include "shared/Verrous.h"

#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// Orvane01 and Orvane02 exist, so the first free number is 03, and the next Nouveau gives 04
// although 03 was never written. The "nouveau " entries carry an empty template path, and init is
// expected after the first creation only.
TEST_F(DocFich, NewDocumentsTakeTheFirstFreeNumber)
{
    Ecrire(Chemin("Orvane01.OVR"), "");
    Ecrire(Chemin("Orvane02.OVR"), "");
    ASSERT_TRUE(DF.Nouveau());
    EXPECT_EQ(DF.FicActif()->PathNv, Chemin("Orvane03.OVR"));
    EXPECT_TRUE(DF.DocNouveau());
    EXPECT_TRUE(DF.PathFichier().isEmpty());
    EXPECT_FALSE(DF.Modified());
    // the counter goes on, also when the new document was never saved
    ASSERT_TRUE(DF.Nouveau());
    EXPECT_EQ(DF.FicActif()->PathNv, Chemin("Orvane04.OVR"));
    EXPECT_EQ(Journal, (QStringList{"nouveau ", "init", "nouveau "}));
}

TEST_F(DocFich, ARefusedNewDocumentLeavesNone)
{
    // The create handler answers ok = false, so Nouveau must fail and leave no active document.
    DF.OnNouveau = [](const QString &, QString &, TCtrlFic *, TDoUndo *&, bool &ok) { ok = false; };
    EXPECT_FALSE(DF.Nouveau());
    EXPECT_FALSE(DF.DocActif());
}

TEST_F(DocFich, TheChosenTemplateStaysForLaterNewDocuments)
{
    // ListerModeles lists the names the filter matches, here only voute.OVR.
    QDir(Dir.path()).mkdir("modeles");
    Ecrire(Chemin("modeles/voute.OVR"), "");
    DF.SetFiltreModeles(Chemin("modeles/*.OVR"));
    int clics = 0;
    DF.EltMenuNouveau = [&] {
        ++clics;
        DF.Nouveau();
    };
    DF.CreerSousMenuNouveau();
    ASSERT_TRUE(DF.SousMenuNouveau());
    EXPECT_EQ(DF.ListerModeles(), QStringList{"voute.OVR"});
    // Clicking a template runs EltMenuNouveau, which creates from it; the plain Nouveau after it
    // reuses the same template, giving "nouveau <path>" twice, each followed by init.
    DF.ClicModeleNouveau(QStringLiteral("voute.OVR"));
    DF.Nouveau();
    // An empty name clears the template, and its click gives the last "nouveau " with an empty
    // path; both clicks counted make clics 2.
    DF.ClicModeleNouveau(QString());
    const QString modele = QStringLiteral("nouveau ") + Chemin("modeles/voute.OVR");
    EXPECT_EQ(Journal, (QStringList{modele, "init", modele, "init", "nouveau "}));
    EXPECT_EQ(clics, 2);
}

// Cancelling the open dialog fails and also leaves no document, although Nouveau had made one; the
// dialog proposes the default folder.
TEST_F(DocFich, OpenDialogCancelledLeavesNoDocument)
{
    ASSERT_TRUE(DF.Nouveau());
    Dlg.ReponsesFichier = {QVariant()};
    EXPECT_FALSE(DF.Ouvrir(QString()));
    EXPECT_FALSE(DF.DocActif());
    EXPECT_EQ(Dlg.CheminsProposes, QStringList{DF.DirDossDefaut()});
    EXPECT_EQ(Dlg.Questions, QStringList{"ouvrir le document"});
}

TEST_F(DocFich, OpeningTakesTheLockAndListsTheFile)
{
    Ecrire(Chemin("pont.OVR"), "p");
    Dlg.ReponsesFichier = {Chemin("pont.OVR")};
    ASSERT_TRUE(DF.Ouvrir(QString()));
    // Mode 0 is the writable open; the read-only opens below log "lire 4".
    EXPECT_EQ(Journal, QStringList{"lire 0"});
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("pont.OVR")));
    // The lock file beside pont.OVR holds 65 bytes while open and is removed by Fermer(true).
    EXPECT_EQ(Lire(Chemin("pont.~ovr")).size(), 65);
    EXPECT_EQ(DF.Histo(), QStringList{Chemin("pont.OVR")});
    DF.Fermer(true);
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.~ovr")));
}

// A path with nothing at it fails with no message, no read and no history entry.
TEST_F(DocFich, AMissingFileOpensNothingSilently)
{
    EXPECT_FALSE(DF.Ouvrir(Chemin("absent.OVR")));
    EXPECT_TRUE(Dlg.Messages.isEmpty());
    EXPECT_TRUE(Journal.isEmpty());
    EXPECT_TRUE(DF.Histo().isEmpty());
}

// What is at a name but no file (a pipe would hold the one thread for ever)
// is said, by name and from the open dialog alike, and nothing is taken.
TEST_F(DocFich, WhatIsNoFileIsSaidAndNotRead)
{
    // Each row names a kind of non-file and builds it at a path; a failed ASSERT inside a lambda
    // returns only from that lambda.
    const struct
    {
        const char *quoi;
        std::function<void(const QString &chemin)> mettre;
    } lignes[] = {
        {"a pipe", [](const QString &c) { ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0600), 0); }},
        {"a link to /dev/zero", [](const QString &c) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), c)); }},
        {"a folder", [](const QString &c) { ASSERT_TRUE(QDir().mkdir(c)); }},
    };
    int n = 0;
    for (const auto &l : lignes) {
        // Each row gets its own name, pont1.OVR to pont3.OVR, from the counter n.
        const QString chemin = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        l.mettre(chemin);
        // Each kind is tried twice, by name and through the open dialog, against the same expected
        // message.
        for (const bool dialogue : {false, true}) {
            SCOPED_TRACE(std::string(l.quoi) + (dialogue ? ", from the open dialog" : ", by name"));
            const TGardeBlocage garde(l.quoi);
            // Messages and journal are cleared so the second pass checks only what it produced.
            Dlg.Messages.clear();
            Journal.clear();
            if (dialogue)
                Dlg.ReponsesFichier = {chemin};
            EXPECT_FALSE(DF.Ouvrir(dialogue ? QString() : chemin));
            EXPECT_EQ(Dlg.Messages, QStringList{chemin + " :\rle document n'a pas pu être lu\rce n'est pas un fichier"});
            EXPECT_TRUE(Journal.isEmpty());
            // No lock file may be made for a path that is not a regular file.
            EXPECT_FALSE(QFileInfo::exists(NomFichierVerrou(chemin)));
            EXPECT_TRUE(DF.Histo().isEmpty());
        }
    }
}

TEST_F(DocFich, AFailedReadIsReportedAndReleasesTheLock)
{
    Ecrire(Chemin("pont.OVR"), "p");
    // EchecLecture makes the fixture's reader fail, so the open is reported as unreadable.
    EchecLecture = true;
    EXPECT_FALSE(DF.Ouvrir(Chemin("pont.OVR")));
    EXPECT_EQ(Dlg.Messages, QStringList{Chemin("pont.OVR") + " :\rle document n'a pas pu être lu\rfichier illisible"});
    // After the failed read the lock and its lock file are both gone and no history entry is kept.
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("pont.OVR")));
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.~ovr")));
    EXPECT_TRUE(DF.Histo().isEmpty());
}

TEST_F(DocFich, AReaderThatAsksForReadOnlyLeavesNoLockAndSavesUnderAnotherName)
{
    // The reader found the document damaged: it opens, but read-only.
    const auto lire = DF.OnLire;
    // The wrapped reader reads normally, then marks the record read-only.
    DF.OnLire = [&](const QString &PF, TCtrlFic *HF, int mode, TDoUndo *&DU, bool &ok, bool &modif) {
        lire(PF, HF, mode, DU, ok, modif);
        HF->FLectureSeule = true;
    };
    Ecrire(Chemin("pont.OVR"), "p");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    EXPECT_TRUE(DF.LectureSeule());
    // A read-only result keeps no lock and no lock file, yet the file still enters the history.
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("pont.OVR")));
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.~ovr")));
    EXPECT_EQ(DF.Histo(), QStringList{Chemin("pont.OVR")});

    Doc->Texte = QStringLiteral("p2");
    Dlg.ReponsesFichier = {Chemin("repris.OVR")};
    // Saving goes through the dialog to repris.OVR, pont.OVR keeps "p", and the new file is then
    // locked for writing.
    EXPECT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "p");
    EXPECT_EQ(Lire(Chemin("repris.OVR")), "p2");
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("repris.OVR")));
}

TEST_F(DocFich, AReadOnlyFileOpensOnlyWhenTheUserAgrees)
{
    Ecrire(Chemin("ro.OVR"), "r");
    QFile::setPermissions(Chemin("ro.OVR"), QFile::ReadOwner);
    const TSansPrivileges utilisateur(Dir.path());
    ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
    // Confirms the file really is unwritable for the running user before relying on it.
    ASSERT_FALSE(QFileInfo(Chemin("ro.OVR")).isWritable());

    // A refused confirmation opens nothing and adds no history.
    Dlg.ReponsesConfirmer = {false};
    EXPECT_FALSE(DF.Ouvrir(Chemin("ro.OVR")));
    EXPECT_EQ(Dlg.Questions, QStringList{"le fichier est en lecture seule, ouvrir quand même?"});
    EXPECT_TRUE(DF.Histo().isEmpty());

    Dlg.ReponsesConfirmer = {true};
    ASSERT_TRUE(DF.Ouvrir(Chemin("ro.OVR")));
    EXPECT_TRUE(DF.LectureSeule());
    EXPECT_EQ(Journal.last(), QStringLiteral("lire 4"));
    EXPECT_FALSE(QFileInfo::exists(Chemin("ro.~ovr")));

    // saved through the dialog; afterwards in place under the new name
    Doc->Texte = QStringLiteral("r2");
    // the save dialog refuses a file that may not be written
    Dlg.ReponsesFichier = {Chemin("ro.OVR"), Chemin("rw.OVR")};
    // The dialog's first answer, ro.OVR, is refused with a message; the second, rw.OVR, is taken
    // and locked.
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Dlg.Messages, QStringList{Chemin("ro.OVR") + " :\rce fichier est en lecture seule"});
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("rw.OVR")));
    Doc->Texte = QStringLiteral("r3");
    // This save goes in place to rw.OVR without the dialog, leaving ro.OVR unchanged.
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Lire(Chemin("rw.OVR")), "r3");
    EXPECT_EQ(Lire(Chemin("ro.OVR")), "r");
    QFile::setPermissions(Chemin("ro.OVR"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DocFich, ADocumentWhoseLockCannotBeMadeSaysWhyWhenOfferedReadOnly)
{
    QDir(Dir.path()).mkdir("ro");
    Ecrire(Chemin("ro/pont.OVR"), "p");
    // The folder loses write permission, so no lock file can be created next to pont.OVR.
    QFile::setPermissions(Chemin("ro"), QFile::ReadOwner | QFile::ExeOwner);
    {
        // The inner block ends the user's scope before write permission on the folder is given
        // back.
        const TSansPrivileges utilisateur(Dir.path());
        ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
        Dlg.ReponsesConfirmer = {true};
        EXPECT_TRUE(DF.Ouvrir(Chemin("ro/pont.OVR")));
    }
    QFile::setPermissions(Chemin("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The question carries the reason the lock failed, "accès refusé", before offering read-only.
    EXPECT_EQ(Dlg.Questions, QStringList{Chemin("ro/pont.OVR")
                                         + " :\rle document ne peut être verrouillé : accès refusé\r"
                                           "voulez-vous l'ouvrir en lecture seule?\r"
                                           "Remarque : vos modifications ne seront pas enregistrées"});
    EXPECT_TRUE(DF.LectureSeule());
}

TEST_F(DocFich, ADocumentLockedElsewhereIsOfferedReadOnly)
{
    Ecrire(Chemin("pont.OVR"), "p");
    // autre holds the document's lock as another program would.
    TVerrouEtranger autre(Chemin("pont.OVR"));
    ASSERT_TRUE(autre.Tenu());
    const QString question = Chemin("pont.OVR")
        + " :\rdocument en cours d'utilisation, ne peut être ouvert\rvoulez-vous l'ouvrir en lecture seule?\r"
          "Remarque : vos modifications ne seront pas enregistrées";

    Dlg.ReponsesConfirmer = {false};
    EXPECT_FALSE(DF.Ouvrir(Chemin("pont.OVR")));
    EXPECT_EQ(Dlg.Questions, QStringList{question});
    // Refusing read-only reads nothing.
    EXPECT_TRUE(Journal.isEmpty());

    Dlg.ReponsesConfirmer = {true};
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    EXPECT_TRUE(DF.LectureSeule());
    EXPECT_EQ(Journal, QStringList{"lire 4"});
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("pont.OVR")));

    // a read-only document saves through the dialog, and not over the locked name
    Doc->Texte = QStringLiteral("p2");
    // Saving under the locked name is refused with a message and the file keeps "p".
    Dlg.ReponsesFichier = {Chemin("pont.OVR")};
    Dlg.ReponsesConfirmer = {true};
    EXPECT_FALSE(DF.Enregistrer());
    EXPECT_EQ(Dlg.Messages, QStringList{"document en cours d'utilisation, ne peut être remplacé"});
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "p");
    // closing releases nothing that another program holds
    DF.Fermer(false);
    // The lock file belongs to the other holder and stays after closing.
    EXPECT_TRUE(QFileInfo::exists(Chemin("pont.~ovr")));
}

// A file server lends the document and its stale lock file under leases and
// lets go of each when another program opens it: the document opens as it
// does when no server holds it, for writing, its lock taken.
TEST_F(DocFich, ADocumentAndItsLockFileUnderLeasesOpenForWriting)
{
    Ecrire(Chemin("pont.OVR"), "p");
    // A stale lock file from an ended owner, which opening must take over.
    Ecrire(Chemin("pont.~ovr"), ContenuVerrou(QStringLiteral("AUTRE")));  // its owner ended
    // Opened first as the program's reader opens a document.
    DF.OnLire = [lire = DF.OnLire](const QString &PF, TCtrlFic *HF, int mode, TDoUndo *&DU, bool &ok,
                                   bool &modif) {
        QString raison;
        const int fd = OuvrirLectureOrdinaire(PF, TFileHeader::TailleMaxFichier, raison);
        if (fd < 0)
            throw EErreur(raison);
        ::close(fd);
        lire(PF, HF, mode, DU, ok, modif);
    };
    // A write lease is broken by any open of the file, a read lease only by an open for writing.
    TBailEtranger bailDocument(Chemin("pont.OVR"), F_WRLCK);  // held up even by a read
    TBailEtranger bailVerrou(Chemin("pont.~ovr"), F_RDLCK);   // held up by a write
    ASSERT_TRUE(bailDocument.Tenu()) << bailDocument.Raison().toStdString();
    ASSERT_TRUE(bailVerrou.Tenu()) << bailVerrou.Raison().toStdString();
    const TGardeBlocage garde("a document under a lease");

    // Opening must not block on the leases nor ask anything, and the messages are printed if it
    // fails.
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR"))) << Dlg.Messages.join(u'|').toStdString();
    EXPECT_TRUE(Dlg.Questions.isEmpty()) << Dlg.Questions.join(u'|').toStdString();
    EXPECT_TRUE(Dlg.Messages.isEmpty());
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_EQ(Doc->Texte, QStringLiteral("p"));
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("pont.OVR")));
    const QByteArray verrou = Lire(Chemin("pont.~ovr"));
    EXPECT_EQ(verrou.size(), 65);
    // The 65-byte lock file is rewritten and no longer holds the stale owner's content.
    EXPECT_NE(verrou, ContenuVerrou(QStringLiteral("AUTRE")));
    // Both leases must have been broken by the open.
    EXPECT_TRUE(bailDocument.Rompu());
    EXPECT_TRUE(bailVerrou.Rompu());
}

TEST_F(DocFich, ASecondOpeningOfTheOpenDocumentAsksFirst)
{
    Ecrire(Chemin("pont.OVR"), "p");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    Dlg.ReponsesConfirmer = {false};
    // Opening an already open document asks first; refusing keeps the first record's lock.
    EXPECT_FALSE(DF.OuvrirFichier(Chemin("pont.OVR")));
    EXPECT_EQ(Dlg.Questions, QStringList{Chemin("pont.OVR") + " :\rdocument déjà ouvert\rvoulez-vous l'ouvrir en double?"});
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("pont.OVR")));

    Dlg.ReponsesConfirmer = {true};
    // Accepting opens a second, read-only record with "lire 4".
    EXPECT_TRUE(DF.OuvrirFichier(Chemin("pont.OVR")));
    EXPECT_TRUE(DF.LectureSeule());
    EXPECT_EQ(Journal.last(), QStringLiteral("lire 4"));
    // the record it replaced gave its lock back
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("pont.OVR")));
}

} // namespace
