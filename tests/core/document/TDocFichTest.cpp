/*
 * Checks the document's file lifecycle: opening, closing through the save question, saving in
 * place with a .bak backup beside a pont.~ovr lock file, save-as with an overwrite confirmation
 * that moves the lock, refusal to write over a file read damaged, and the recent-files list. Each
 * test builds files in the fixture's folder with Chemin and Ecrire, then drives the open, save and
 * close calls. Dialog answers are scripted lists consumed in order (ReponsesQuestion,
 * ReponsesFichier, ReponsesConfirmer). The results are read back from the recorded Questions,
 * Messages and CheminsProposes, from the bytes on disk, from the files listed in the folder and
 * from the Journal of calls. Tests that need permission bits to hold drop privileges with
 * TSansPrivileges.
 */
#include "DocFichFixture.h"
#include "SansPrivileges.h"

#include "shared/Verrous.h"

#include <QFileInfo>

#include <optional>

using namespace orvane;
using namespace orvane::test;

namespace {

// Text that follows the document's path in the save question; comparing whole strings against path
// + Question proves the question was asked exactly once, about that path.
const QString Question = QStringLiteral(" : \r  les modifications de ce document ne sont pas enregistrées ;\r\n"
                                        "  faut-il les enregistrer ?");

TEST_F(DocFich, AnUnmodifiedDocumentClosesWithoutAQuestion)
{
    Ecrire(Chemin("pont.OVR"), "a");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    EXPECT_TRUE(DF.Fermer(true));
    EXPECT_FALSE(DF.DocActif());
    EXPECT_TRUE(Dlg.Questions.isEmpty());
    // Closing runs OnInit (the next test makes it throw inside Fermer), so a journal ending on
    // "init" shows the close went through without any write after it.
    EXPECT_EQ(Journal.last(), QStringLiteral("init"));
}

TEST_F(DocFich, ADocumentWhoseDropFailsIsClosedAndUnlocked)
{
    Ecrire(Chemin("pont.OVR"), "a");
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    // The exception must leave Fermer, yet by then the document is inactive and its pont.~ovr lock
    // file is gone, so a failing init cannot leave a locked, half-closed document.
    DF.OnInit = [] { throw EErreur(QStringLiteral("panne")); };
    EXPECT_THROW(DF.Fermer(true), EErreur);
    EXPECT_FALSE(DF.DocActif());
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.~ovr")));
}

TEST_F(DocFich, SaveQuestionAnswers)
{
    // Annuler keeps the document open with "a" on disk; Non closes it and drops "b"; Oui writes
    // "b", and that save sets the former "a" aside as pont.OVR.bak.
    struct { IDialogues::Reponse Reponse; bool Ferme; QByteArray Disque; bool Bak; } cas[] = {
        {IDialogues::Annuler, false, "a", false},
        {IDialogues::Non, true, "a", false},
        {IDialogues::Oui, true, "b", true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.Reponse));
        // Each row starts without a backup, so the Bak column sees only this row's save.
        QFile::remove(Chemin("pont.OVR.bak"));
        OuvrirModifie(Chemin("pont.OVR"), "a", QStringLiteral("b"));
        Dlg.Questions.clear();
        Dlg.ReponsesQuestion = {c.Reponse};
        EXPECT_EQ(DF.Fermer(true), c.Ferme);
        EXPECT_EQ(Dlg.Questions, QStringList{Chemin("pont.OVR") + Question});
        EXPECT_EQ(DF.DocActif(), !c.Ferme);
        EXPECT_EQ(Lire(Chemin("pont.OVR")), c.Disque);
        EXPECT_EQ(QFileInfo::exists(Chemin("pont.OVR.bak")), c.Bak);
        // Closes whatever state the row left, so the next row's OuvrirModifie starts on a closed
        // document.
        DF.Fermer(false);
    }
}

TEST_F(DocFich, SavingTwiceInPlaceKeepsOneBackupOfTheNextToLastSave)
{
    OuvrirModifie(Chemin("pont.OVR"), "v1", QStringLiteral("v2"));
    ASSERT_TRUE(DF.Enregistrer());
    Doc->Texte = QStringLiteral("v3");
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "v3");
    EXPECT_EQ(Lire(Chemin("pont.OVR.bak")), "v2");
    // With Hidden included, the listing would show any temporary file left by either save; only
    // the document, one backup and the lock may remain.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"pont.OVR", "pont.OVR.bak", "pont.~ovr"}));
    EXPECT_FALSE(DF.Modified());
    // Two saves of the same path leave one entry in the recent list.
    EXPECT_EQ(DF.Histo(), QStringList{Chemin("pont.OVR")});
}

// The document is a link to the real file: the backup must still hold the
// content before the save, not follow the link to the new one.
TEST_F(DocFich, TheBackupOfALinkedDocumentHoldsThePreviousContent)
{
    Ecrire(Chemin("cible.OVR"), "v1");
    ASSERT_TRUE(QFile::link(Chemin("cible.OVR"), Chemin("pont.OVR")));
    ASSERT_TRUE(DF.Ouvrir(Chemin("pont.OVR")));
    Doc->Texte = QStringLiteral("v2");
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "v2");
    // The first backup is a plain copy of the target's "v1", taken before the write through the
    // link.
    EXPECT_EQ(Lire(Chemin("pont.OVR.bak")), "v1");
    Doc->Texte = QStringLiteral("v3");
    ASSERT_TRUE(DF.Enregistrer());
    // The second save backs up "v2", the content just before it, not a link to the file now
    // holding "v3".
    EXPECT_EQ(Lire(Chemin("pont.OVR.bak")), "v2");
}

TEST_F(DocFich, SavingADocumentWhoseFileWasDeletedWritesNoBackup)
{
    OuvrirModifie(Chemin("pont.OVR"), "v1", QStringLiteral("v2"));
    // The file vanishes under the open document: the save recreates it, and with no former file
    // there is nothing to back up.
    QFile::remove(Chemin("pont.OVR"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "v2");
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.OVR.bak")));
}

TEST_F(DocFich, AFailedSaveReportsItsReasonAndKeepsFileAndBackup)
{
    // A backup from an earlier save, so the test can see that a failed save leaves it as it was.
    Ecrire(Chemin("pont.OVR.bak"), "v0");
    OuvrirModifie(Chemin("pont.OVR"), "v1", QStringLiteral("v2"));
    EchecEcriture = true;
    EXPECT_FALSE(DF.Enregistrer());
    // The message holds the path, the fixed failure text and, after a \r, the reason "disque
    // plein" carried by the failing write.
    EXPECT_EQ(Dlg.Messages, QStringList{Chemin("pont.OVR") + " :\rle document n'a pas pu être enregistré\rdisque plein"});
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "v1");
    EXPECT_EQ(Lire(Chemin("pont.OVR.bak")), "v0");
    EXPECT_TRUE(DF.Modified());
    // nothing left behind by the backup set aside
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"pont.OVR", "pont.OVR.bak", "pont.~ovr"}));

    // the same save refused inside the save question keeps the document open
    Dlg.ReponsesQuestion = {IDialogues::Oui};
    // Oui runs the same failing save; Fermer then returns false and the document stays active, so
    // unsaved work is not dropped.
    EXPECT_FALSE(DF.Fermer(true));
    EXPECT_TRUE(DF.DocActif());
}

TEST_F(DocFich, ASaveIntoAReadOnlyFolderFailsAndLeavesTheOldFile)
{
    QDir(Dir.path()).mkdir("ro");
    const QString doc = Chemin("ro/pont.OVR");
    OuvrirModifie(doc, "v1", QStringLiteral("v2"));
    // The folder becomes read-only only after the open, so the lock file already exists and only
    // the save is refused.
    QFile::setPermissions(Chemin("ro"), QFile::ReadOwner | QFile::ExeOwner);
    // Permission bits do not stop root, so the check runs under another account; the next line
    // proves a write into ro is really refused.
    const TSansPrivileges utilisateur(Dir.path());
    ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
    ASSERT_FALSE(QFile(Chemin("ro/essai")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(DF.Enregistrer());
    // Write access comes back before the assertions, so a failing ASSERT cannot leave the
    // temporary folder impossible to delete.
    QFile::setPermissions(Chemin("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The failure alone: the backup not made matters only to a save that went on.
    ASSERT_EQ(Dlg.Messages.size(), 1) << Dlg.Messages.join(u'/').toStdString();
    // Only the prefix is compared because the reason after the last \r comes from the system.
    EXPECT_TRUE(Dlg.Messages.at(0).startsWith(doc + " :\rle document n'a pas pu être enregistré\r"));
    EXPECT_EQ(Lire(doc), "v1");
    EXPECT_TRUE(DF.Modified());
}

// A save that goes on without its backup says so once written, whether the
// former file could not be set aside or could not take the backup's name.
TEST_F(DocFich, ABackupThatCannotBeMadeIsToldOnceTheSaveWentOn)
{
    const struct
    {
        const char *quoi;
        bool illisible;
    } lignes[] = {
        // The former file cannot take its name.
        {"a folder where the backup goes", false},
        // A link, of which no hard link is made, to a file the account may
        // write but not read: it cannot be copied. Last: where root cannot act
        // as another account, the test ends with it.
        {"a former file that cannot be read", true},
    };
    // What was told before the write.
    QStringList dits;
    // Wraps the write callback to take a copy of the messages at the moment of writing; an empty
    // copy proves the backup warning is shown only after the write.
    DF.OnEcrire = [this, ecrire = DF.OnEcrire, &dits](const QString &S, TCtrlFic *HF, int mode, TDoUndo *&DU,
                                                       bool &ok, bool &modif) {
        dits = Dlg.Messages;
        ecrire(S, HF, mode, DU, ok, modif);
    };
    int n = 0;
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const QString pont = Chemin(QStringLiteral("pont%1.OVR").arg(++n));
        const QString cible = Chemin(QStringLiteral("cible%1.OVR").arg(n));
        if (l.illisible) {
            Ecrire(cible, "v1");
            ASSERT_TRUE(QFile::link(cible, pont));
            ASSERT_TRUE(DF.Ouvrir(pont));
            Doc->Texte = QStringLiteral("v2");
        } else {
            // A non-empty folder named pont1.OVR.bak stands where the former file would be
            // renamed, so the backup cannot take its name.
            ASSERT_TRUE(QDir(Dir.path()).mkpath(pont + QStringLiteral(".bak/dedans")));
            OuvrirModifie(pont, "v1", QStringLiteral("v2"));
        }
        Dlg.Messages.clear();
        // Sentinel: if the write callback never runs, dits stays non-empty and the check after the
        // save fails.
        dits = QStringList{QStringLiteral("<not written>")};
        {
            // Optional, so privileges are dropped only for the unreadable row and come back at the
            // end of the block, before the checks.
            std::optional<TSansPrivileges> utilisateur;
            if (l.illisible) {
                // Write permission alone on the target: the save can write through the link, but
                // nothing can read the former content to copy it.
                ASSERT_TRUE(QFile::setPermissions(cible, QFile::WriteOwner));
                utilisateur.emplace(Dir.path());
                ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(*utilisateur);
                ASSERT_FALSE(QFile(cible).open(QIODevice::ReadOnly));
            }
            EXPECT_TRUE(DF.Enregistrer());
        }
        EXPECT_TRUE(dits.isEmpty()) << dits.join(u'|').toStdString();
        EXPECT_EQ(Dlg.Messages, QStringList{QStringLiteral("erreur à la création du bak de ") + pont});
        EXPECT_EQ(Lire(pont), "v2");
        EXPECT_FALSE(DF.Modified());
        if (l.illisible) {
            EXPECT_FALSE(QFileInfo::exists(pont + QStringLiteral(".bak")));
        } else {
            // The folder that blocked the backup is left as it was, content included.
            EXPECT_TRUE(QFileInfo(pont + QStringLiteral(".bak/dedans")).isDir());
        }
        // Nothing set aside is left behind.
        EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral(".bak-*")}, QDir::Files | QDir::Hidden).isEmpty());
        DF.Fermer(false);
    }
}

// A new document saves through the file dialog: the proposed name is Orvane01.OVR, and the answer
// "Pont" without an extension is saved as Pont.OVR.
TEST_F(DocFich, ANewDocumentSavesThroughTheDialogOnItsProposedName)
{
    ASSERT_TRUE(DF.Nouveau());
    Doc->Texte = QStringLiteral("x");
    Dlg.ReponsesFichier = {Chemin("Pont")};
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(Dlg.CheminsProposes, QStringList{Chemin("Orvane01.OVR")});
    EXPECT_EQ(DF.PathFichier(), Chemin("Pont.OVR"));
    EXPECT_EQ(Lire(Chemin("Pont.OVR")), "x");
    EXPECT_FALSE(DF.DocNouveau());
    // After the save the document holds the lock on its new name.
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("Pont.OVR")));
    // The last journal entry must be "ecrire 2"; in-place saves are traced as "ecrire 1", which
    // the damaged-file test rules out.
    EXPECT_EQ(Journal.last(), QStringLiteral("ecrire 2"));
}

TEST_F(DocFich, SaveAsOntoAnExistingFileAsksFirst)
{
    Ecrire(Chemin("autre.OVR"), "old");
    OuvrirModifie(Chemin("pont.OVR"), "a", QStringLiteral("b"));
    // The same target is chosen twice: the first confirmation is refused and the save-as returns
    // false with "old" untouched, the second is accepted.
    Dlg.ReponsesFichier = {Chemin("autre.OVR"), Chemin("autre.OVR")};
    Dlg.ReponsesConfirmer = {false, true};
    EXPECT_FALSE(DF.EnregistrerSous());
    EXPECT_EQ(Lire(Chemin("autre.OVR")), "old");
    // Questions.last() is the overwrite confirmation for autre.OVR.
    EXPECT_EQ(Dlg.Questions.last(), Chemin("autre.OVR") + " :\r ce fichier existe déjà ; voulez-vous le remplacer?");
    EXPECT_TRUE(DF.EnregistrerSous());
    EXPECT_EQ(Lire(Chemin("autre.OVR")), "b");
    // the former name is no longer locked, the new one is
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("pont.OVR")));
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("autre.OVR")));
    // The new name goes to the top of the recent list.
    EXPECT_EQ(DF.Histo().first(), Chemin("autre.OVR"));
}

TEST_F(DocFich, SaveAsOntoItsOwnPathKeepsTheLock)
{
    OuvrirModifie(Chemin("pont.OVR"), "a", QStringLiteral("b"));
    Dlg.ReponsesFichier = {Chemin("pont.OVR")};
    // Saving onto its own path is still confirmed; it must produce no message and keep the lock it
    // already held.
    Dlg.ReponsesConfirmer = {true};
    EXPECT_TRUE(DF.EnregistrerSous());
    EXPECT_TRUE(Dlg.Messages.isEmpty());
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "b");
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("pont.OVR")));
    DF.Fermer(false);
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("pont.OVR")));
    // Closing releases the lock and removes the pont.~ovr file.
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.~ovr")));
}

// Even with its read-only flag taken off, a document read damaged never
// writes over its file, nor moves it to a backup.
TEST_F(DocFich, ADamagedFileIsNeverWrittenOverEvenInPlace)
{
    OuvrirModifie(Chemin("pont.OVR"), "a", QStringLiteral("b"));
    // Marks the active file as read damaged from its own path.
    DF.FicActif()->FPathEndommage = Chemin("pont.OVR");
    DF.SetLectureSeule(false);
    // With ReponsesFichier empty, the dialog is cancelled; what matters is that the dialog is used
    // and proposes a "(récupéré)" name instead of writing in place.
    EXPECT_FALSE(DF.Enregistrer()); // through the dialog, cancelled
    EXPECT_EQ(Dlg.CheminsProposes, QStringList{Chemin("pont (récupéré).OVR")});
    // Calling EcrireFichier directly with an empty path still refuses: one message, "a" kept, no
    // .bak, and no in-place write in the journal.
    EXPECT_FALSE(DF.EcrireFichier(QString(), *DF.FicActif()));
    ASSERT_EQ(Dlg.Messages.size(), 1);
    EXPECT_TRUE(Dlg.Messages.constFirst().startsWith(Chemin("pont.OVR") + QStringLiteral(" :\r")));
    EXPECT_EQ(Lire(Chemin("pont.OVR")), "a");
    EXPECT_FALSE(QFileInfo::exists(Chemin("pont.OVR.bak")));
    EXPECT_FALSE(Journal.contains(QStringLiteral("ecrire 1")));
}

TEST_F(DocFich, AFailedSaveAsKeepsTheFormerNameAndLocks)
{
    OuvrirModifie(Chemin("pont.OVR"), "a", QStringLiteral("b"));
    // The write fails after neuf.OVR was chosen, so the former path, its lock and the absence of a
    // lock or file for neuf.OVR are all checked.
    EchecEcriture = true;
    Dlg.ReponsesFichier = {Chemin("neuf.OVR")};
    EXPECT_FALSE(DF.EnregistrerSous());
    EXPECT_EQ(DF.PathFichier(), Chemin("pont.OVR"));
    EXPECT_TRUE(DetientAccesAuFichier(Chemin("pont.OVR")));
    EXPECT_FALSE(DetientAccesAuFichier(Chemin("neuf.OVR")));
    EXPECT_FALSE(QFileInfo::exists(Chemin("neuf.OVR")));
}

TEST_F(DocFich, ASaveAsWhoseLockCannotBeCreatedReportsWhy)
{
    // Nobody else holds these names: the lock file simply cannot be made.
    Ecrire(Chemin("fichier"), "x");
    QDir(Dir.path()).mkdir("ro");
    // Three ways the lock file for the new name cannot be created, each with the reason expected
    // after the last \r: a file used as a folder, a missing folder, a read-only folder.
    struct { const char *Cible; const char *Raison; } cas[] = {
        {"fichier/neuf.OVR", "un élément du chemin n'est pas un dossier"},
        {"absent/neuf.OVR", "chemin introuvable"},
        {"ro/neuf.OVR", "accès refusé"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cible);
        OuvrirModifie(Chemin("pont.OVR"), "a", QStringLiteral("b"));
        Dlg.Messages.clear();
        Dlg.ReponsesFichier = {Chemin(c.Cible)};
        {
            // ro is made read-only inside each row and given write access back after the block,
            // before the checks, for the same cleanup reason as above.
            QFile::setPermissions(Chemin("ro"), QFile::ReadOwner | QFile::ExeOwner);
            const TSansPrivileges utilisateur(Dir.path());
            ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
            EXPECT_FALSE(DF.EnregistrerSous());
        }
        QFile::setPermissions(Chemin("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(Dlg.Messages, QStringList{Chemin(c.Cible) + " :\rle document n'a pas pu être enregistré\r"
                                            + QString::fromUtf8(c.Raison)});
        // On every failure the document keeps its former path, its lock and its modified state.
        EXPECT_EQ(DF.PathFichier(), Chemin("pont.OVR"));
        EXPECT_TRUE(DetientAccesAuFichier(Chemin("pont.OVR")));
        EXPECT_TRUE(DF.Modified());
        DF.Fermer(false);
    }
}

TEST_F(DocFich, RecentFilesOrderCaseAndLimit)
{
    // Nine paths under a limit of 8: p1, the oldest, is dropped, and the newest is first, so the
    // list runs p9 down to p2.
    DF.MaxHisto = 8;
    for (int i = 1; i <= 9; ++i)
        DF.AjouterHisto(QStringLiteral("/arcs/p%1.OVR").arg(i));
    ASSERT_EQ(DF.Histo().size(), 8);
    EXPECT_EQ(DF.Histo().first(), QStringLiteral("/arcs/p9.OVR"));
    EXPECT_EQ(DF.Histo().last(), QStringLiteral("/arcs/p2.OVR"));

    // the same path in another case moves to the top in its latest spelling
    DF.AjouterHisto(QStringLiteral("/ARCS/P5.OVR"));
    EXPECT_EQ(DF.Histo().size(), 8);
    EXPECT_EQ(DF.Histo().first(), QStringLiteral("/ARCS/P5.OVR"));
    EXPECT_EQ(DF.Histo().count(QStringLiteral("/arcs/p5.OVR")), 0);

    // A limit of 0 removes the cap: the 8 entries plus the 21 paths p10 to p30 give 29.
    DF.MaxHisto = 0;
    for (int i = 10; i <= 30; ++i)
        DF.AjouterHisto(QStringLiteral("/arcs/p%1.OVR").arg(i));
    EXPECT_EQ(DF.Histo().size(), 29);
}

TEST_F(DocFich, ARecentFileOpensThroughTheSaveQuestion)
{
    Ecrire(Chemin("a.OVR"), "a");
    OuvrirModifie(Chemin("b.OVR"), "b", QStringLiteral("b2"));
    // Annuler in the save question stops the recent-file open: b.OVR stays, and the empty journal
    // shows nothing was read or written.
    Dlg.ReponsesQuestion = {IDialogues::Annuler};
    Journal.clear();
    DF.ClicHisto(Chemin("a.OVR"));
    EXPECT_EQ(DF.PathFichier(), Chemin("b.OVR"));
    EXPECT_TRUE(Journal.isEmpty());
    // Non drops "b2" and opens a.OVR with its content "a".
    Dlg.ReponsesQuestion = {IDialogues::Non};
    DF.ClicHisto(Chemin("a.OVR"));
    EXPECT_EQ(DF.PathFichier(), Chemin("a.OVR"));
    EXPECT_EQ(Doc->Texte, QStringLiteral("a"));
}

TEST_F(DocFich, AMissingRecentFileIsReportedAndTheDocumentInFrontStays)
{
    OuvrirModifie(Chemin("b.OVR"), "b", QStringLiteral("b2"));
    Dlg.Questions.clear();
    Dlg.Messages.clear();
    // A missing recent file is reported without the save question, so the modified document in
    // front stays with "b2".
    DF.ClicHisto(Chemin("parti.OVR"));
    EXPECT_EQ(Dlg.Messages,
              QStringList{Chemin("parti.OVR") + " :\rle document n'a pas pu être lu\rle fichier n'existe pas"});
    EXPECT_TRUE(Dlg.Questions.isEmpty());
    EXPECT_EQ(DF.PathFichier(), Chemin("b.OVR"));
    EXPECT_EQ(Doc->Texte, QStringLiteral("b2"));
}

} // namespace
