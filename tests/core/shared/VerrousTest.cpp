#include "BailEtranger.h"
#include "GardeBlocage.h"
#include "SansPrivileges.h"
#include "shared/Ansi.h"
#include "shared/DialoguesScript.h"
#include "shared/Systeme.h"
#include "shared/Verrous.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;

TEST(Verrous, LockFileNames)
{
    struct Cas { const char *doc; const char *verrou; };
    const Cas cas[] = {
        {"/Docs/Pont.OVR", "/Docs/pont.~ovr"},  // only the file name is lower-cased
        {"/Docs/Pont", "/Docs/pont.~"},
        {"/Docs/Arc.2/Pont", "/Docs/Arc.2/pont.~"},
        {"/Docs/Écluse.OVR", "/Docs/Écluse.~ovr"},  // letters A to Z only
    };
    for (const Cas &c : cas)
        EXPECT_EQ(NomFichierVerrou(QString::fromUtf8(c.doc)), QString::fromUtf8(c.verrou)) << c.doc;
    EXPECT_EQ(NomFichierVerrou(QStringLiteral("  ")), QString());
}

TEST(Verrous, ContentIsSixtyFiveBytes)
{
    const QByteArray c = ContenuVerrou(QStringLiteral("DUPONT€"));
    ASSERT_EQ(c.size(), 65);
    EXPECT_EQ(c.at(0), 7);
    EXPECT_EQ(c.mid(1, 7), QByteArray("DUPONT\x80"));
    EXPECT_EQ(c.mid(8), QByteArray(57, '\0'));

    const QByteArray l = ContenuVerrou(QString(70, u'X'));
    ASSERT_EQ(l.size(), 65);
    EXPECT_EQ(l.at(0), 64);
    EXPECT_EQ(l.mid(1), QByteArray(64, 'X'));

    EXPECT_EQ(ContenuVerrou(QString()), QByteArray(65, '\0'));
}

class VerrousFichiers : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    QString Doc = Dir.filePath(QStringLiteral("Pont.OVR"));
    QString Verrou = Dir.filePath(QStringLiteral("pont.~ovr"));
    void TearDown() override { LibererTousAccesFichiers(); }
};

TEST_F(VerrousFichiers, TakeWriteAndRelease)
{
    ASSERT_TRUE(VerrouillerAccesAuFichier(Doc, 2));
    QFile f(Verrou);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ContenuVerrou(NomUtilisateur()));
    f.close();
    EXPECT_TRUE(DetientAccesAuFichier(Doc));
    LibererAccesAuFichier(Doc);
    EXPECT_FALSE(QFile::exists(Verrou));
    EXPECT_FALSE(DetientAccesAuFichier(Doc));
    LibererAccesAuFichier(Doc);  // not held: nothing
}

TEST_F(VerrousFichiers, HeldByUsCountsAndEachHoldIsReleased)
{
    // a save as onto the open document locks its name again, then releases the former one
    ASSERT_TRUE(VerrouillerAccesAuFichier(Doc, 1));
    ASSERT_TRUE(VerrouillerAccesAuFichier(Doc, 1));
    LibererAccesAuFichier(Doc);
    EXPECT_TRUE(QFile::exists(Verrou));
    LibererAccesAuFichier(Doc);
    EXPECT_FALSE(QFile::exists(Verrou));
}

TEST_F(VerrousFichiers, BadModeIsReportedWithoutTouchingTheDisk)
{
    TDialoguesScriptPortee d;
    EXPECT_FALSE(VerrouillerAccesAuFichier(Doc, 3));
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral(
                              "err.conception:VerrouillerAccesAuFichier, mode doit être 1 ou 2")});
    EXPECT_FALSE(QFile::exists(Verrou));
    EXPECT_FALSE(VerrouillerAccesAuFichier(QString(), 1));
}

TEST_F(VerrousFichiers, StaleLockFileIsTakenOver)
{
    QFile f(Verrou);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ContenuVerrou(QStringLiteral("AUTRE")) + QByteArray(10, 'z'));
    f.close();
    ASSERT_TRUE(VerrouillerAccesAuFichier(Doc, 2));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ContenuVerrou(NomUtilisateur()));
}

TEST_F(VerrousFichiers, MissingFolderFailsAtOnce)
{
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(VerrouillerAccesAuFichier(Dir.filePath(QStringLiteral("absent/Pont.OVR")), 2));
    EXPECT_LT(t.elapsed(), 1000);
}

namespace {

// Only a look at the lock file, as another process's AccesTenuAilleurs takes.
bool RegarderVerrou(const QString &doc)
{
    const int fd = ::open(QFile::encodeName(NomFichierVerrou(doc)).constData(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0;  // fd stays open: the look lasts
}

// A child process that takes the lock of doc (or, with regard, only looks at
// its lock file) and holds it until killed; its pid once it holds it, else -1.
pid_t DetenteurDuVerrou(const QString &doc, bool regard = false)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return -1;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        const char ok = (regard ? RegarderVerrou(doc) : VerrouillerAccesAuFichier(doc, 2)) ? '1' : '0';
        (void)::write(tube[1], &ok, 1);
        ::alarm(30);  // never outlives a failed test
        ::pause();   // holds the lock until killed; never runs the parent's clean-up
        ::_exit(0);
    }
    ::close(tube[1]);
    char ok = 0;
    const bool lu = enfant > 0 && ::read(tube[0], &ok, 1) == 1;
    ::close(tube[0]);
    if (lu && ok == '1')
        return enfant;
    if (enfant > 0) {
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);
    }
    return -1;
}

} // namespace

TEST_F(VerrousFichiers, LockOfAnotherProcessIsRefusedThenTakenOverWhenItDies)
{
    const pid_t enfant = DetenteurDuVerrou(Doc);
    ASSERT_GT(enfant, 0);

    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(VerrouillerAccesAuFichier(Doc, 2));
    EXPECT_LT(t.elapsed(), 2500);  // the one thread is never held long
    EXPECT_TRUE(QFile::exists(Verrou));

    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    EXPECT_TRUE(QFile::exists(Verrou));  // left behind by the dead process
    EXPECT_TRUE(VerrouillerAccesAuFichier(Doc, 2));
}

namespace {

// Locks doc in a child process running as another user when we can (root),
// else as ourselves; returns whether the child obtained the lock.
bool VerrouillerDansUnAutreProcessus(const QString &doc)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return false;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        ::alarm(30);
        if (::geteuid() == 0 && ::setuid(65534) != 0)
            ::_exit(1);
        const char ok = VerrouillerAccesAuFichier(doc, 2) ? '1' : '0';
        (void)::write(tube[1], &ok, 1);
        ::_exit(0);
    }
    ::close(tube[1]);
    char ok = 0;
    const bool lu = ::read(tube[0], &ok, 1) == 1;
    ::close(tube[0]);
    ::waitpid(enfant, nullptr, 0);
    return lu && ok == '1';
}

} // namespace

TEST_F(VerrousFichiers, LockFileOfAnotherUserIsRefusedWhileHeldAndReplacedWhenStale)
{
    if (::geteuid() == 0 && !test::RootPeutDevenirUnAutre())
        GTEST_SKIP() << "root cannot act as another user here: the other user's process cannot be made";
    QFile::setPermissions(Dir.path(), QFileDevice::Permissions(0x7777));
    const pid_t detenteur = DetenteurDuVerrou(Doc);
    ASSERT_GT(detenteur, 0);
    EXPECT_FALSE(VerrouillerDansUnAutreProcessus(Doc));
    ::kill(detenteur, SIGKILL);
    ::waitpid(detenteur, nullptr, 0);

    // left behind, and not writable by the one who comes next
    QFile::setPermissions(Verrou, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(VerrouillerDansUnAutreProcessus(Doc));
    const QFileInfo nouveau(Verrou);  // created anew by the newcomer
    EXPECT_EQ(nouveau.size(), 65);
    EXPECT_TRUE(nouveau.permissions() & QFile::WriteOwner);
}

// Looking whether another process holds a lock takes nothing: neither the
// holder's lock, nor a stale file's, which the next comer still takes over.
TEST_F(VerrousFichiers, ALockHeldElsewhereIsSeenWithoutTakingIt)
{
    EXPECT_FALSE(AccesTenuAilleurs(Doc));  // no lock file
    EXPECT_FALSE(QFile::exists(Verrou));

    const pid_t enfant = DetenteurDuVerrou(Doc);
    ASSERT_GT(enfant, 0);
    EXPECT_TRUE(AccesTenuAilleurs(Doc));
    EXPECT_TRUE(AccesTenuAilleurs(Dir.filePath(QStringLiteral("PONT.ovr"))));  // the same lock file
    EXPECT_FALSE(DetientAccesAuFichier(Doc));
    EXPECT_TRUE(AccesTenuAilleurs(Doc));  // still the holder's after a look

    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    ASSERT_TRUE(QFile::exists(Verrou));
    EXPECT_FALSE(AccesTenuAilleurs(Doc));  // stale
    EXPECT_FALSE(DetientAccesAuFichier(Doc));

    // A lock of this process is ours, not another's.
    ASSERT_TRUE(VerrouillerAccesAuFichier(Doc, 2));
    EXPECT_FALSE(AccesTenuAilleurs(Doc));
    EXPECT_FALSE(AccesTenuAilleurs(QString()));
}

// Another process's look is no hold: the lock file is seen free while the
// other process looks at it.
TEST_F(VerrousFichiers, ALookFromAnotherProcessIsNoHold)
{
    QFile f(Verrou);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));  // left by an owner that ended
    f.close();
    const pid_t enfant = DetenteurDuVerrou(Doc, true);
    ASSERT_GT(enfant, 0);
    EXPECT_FALSE(AccesTenuAilleurs(Doc));
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
}

// Anything but a plain file at a lock file's name may be another owner's
// doing: it counts as held, is neither waited on (a pipe) nor followed (a
// link), and is left as it is; nothing is made where a link leads.
TEST_F(VerrousFichiers, AnythingButAPlainFileAtTheLockNameCountsAsHeld)
{
    const QString cible = Dir.filePath(QStringLiteral("cible"));
    const QByteArray nom = QFile::encodeName(Verrou);
    const struct
    {
        const char *quoi;
        std::function<void()> mettre;
        bool autreCompte = false;  // left by an account whose files this one may not write
    } lignes[] = {
        {"a link to itself", [&] { ASSERT_EQ(::symlink(nom.constData(), nom.constData()), 0); }},
        {"a link to a plain file",
         [&] {
             QFile f(cible);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("à un autre");
             f.close();
             ASSERT_TRUE(QFile::link(cible, Verrou));
         }},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(cible, Verrou)); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(nom.constData(), 0666), 0); }},
        // Last: where root cannot act as another account, the test ends with it.
        {"a pipe of another account", [&] { ASSERT_EQ(::mkfifo(nom.constData(), 0444), 0); }, true},
    };
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const test::TGardeBlocage garde(l.quoi);
        QFile::remove(Verrou);
        QFile::remove(cible);
        l.mettre();
        std::optional<test::TSansPrivileges> utilisateur;
        if (l.autreCompte) {
            utilisateur.emplace(Dir.path());
            ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(*utilisateur);
            ASSERT_NE(::access(nom.constData(), W_OK), 0);
        }
        const QFileInfo avant(Verrou);
        const bool tube = !avant.isSymLink() && avant.exists();
        const bool cibleAvant = QFileInfo::exists(cible);

        EXPECT_TRUE(AccesTenuAilleurs(Doc));
        QElapsedTimer t;
        t.start();
        QString raison;
        EXPECT_FALSE(VerrouillerAccesAuFichier(Doc, 2, raison));
        EXPECT_LT(t.elapsed(), 2500);
        EXPECT_TRUE(raison.isEmpty()) << raison.toStdString();  // held, not a fault
        EXPECT_FALSE(DetientAccesAuFichier(Doc));

        const QFileInfo apres(Verrou);
        EXPECT_EQ(apres.isSymLink(), avant.isSymLink());
        EXPECT_EQ(apres.symLinkTarget(), avant.symLinkTarget());
        struct stat st {};
        EXPECT_EQ(::lstat(nom.constData(), &st) == 0 && S_ISFIFO(st.st_mode), tube);
        EXPECT_EQ(QFileInfo::exists(cible), cibleAvant);
        if (cibleAvant) {
            QFile f(cible);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("à un autre"));
        }
    }
}

// A file server lends a stale lock file under a lease and lets go of it when
// asked: the lock is taken as if there were no lease, whether the file may be
// written (an open for writing breaks even a read lease) or is another
// account's (only a write lease holds up an open for reading).
TEST_F(VerrousFichiers, AStaleLockFileUnderALeaseIsTakenOnceTheLeaseIsBroken)
{
    const struct
    {
        const char *quoi;
        int bail;
        bool autreCompte;
    } lignes[] = {
        {"a stale lock file", F_RDLCK, false},
        // Last: where root cannot act as another account, the test ends with it.
        {"a stale lock file of another account", F_WRLCK, true},
    };
    for (const auto &l : lignes) {
        SCOPED_TRACE(l.quoi);
        const test::TGardeBlocage garde(l.quoi);
        QFile f(Verrou);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ContenuVerrou(QStringLiteral("AUTRE")));
        f.close();
        std::optional<test::TSansPrivileges> utilisateur;
        if (l.autreCompte) {
            ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            utilisateur.emplace(Dir.path());
            ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(*utilisateur);
            ASSERT_NE(::access(QFile::encodeName(Verrou).constData(), W_OK), 0);
        }
        test::TBailEtranger bail(Verrou, l.bail);
        ASSERT_TRUE(bail.Tenu()) << bail.Raison().toStdString();

        QString raison;
        EXPECT_TRUE(VerrouillerAccesAuFichier(Doc, 2, raison)) << raison.toStdString();
        EXPECT_TRUE(bail.Rompu());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), ContenuVerrou(NomUtilisateur()));
        f.close();
        LibererAccesAuFichier(Doc);
    }
}

// A lock file this process cannot read may be held: its document is left
// alone rather than taken for free.
TEST_F(VerrousFichiers, ALockFileThatCannotBeReadCountsAsHeld)
{
    QFile f(Verrou);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::Permissions()));
    const test::TSansPrivileges utilisateur(Dir.path());
    ORVANE_PASSER_SANS_AUTRE_UTILISATEUR(utilisateur);
    ASSERT_FALSE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(AccesTenuAilleurs(Doc));
}
