#include "shared/Verrous.h"

#include "shared/Ansi.h"
#include "shared/Attente.h"
#include "shared/Curseurs.h"
#include "shared/Dialogues.h"
#include "shared/FichiersOrdinaires.h"
#include "shared/Systeme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

struct TVerrou
{
    int Descripteur = -1;
    int Prises = 0;
};

// The access-lock table of the process, by lock-file name.
QHash<QString, TVerrou> &Table()
{
    // Never destroyed, so that the release at exit below can still use it.
    static auto *table = new QHash<QString, TVerrou>;
    return *table;
}

// Frees the locks still held when the program ends.
struct TFinVerrous
{
    ~TFinVerrous() { LibererTousAccesFichiers(); }
} GFinVerrous;

// Whatever another program may have put at a lock file's name: a link is
// not followed, a pipe is not waited on. Taking a lock waits only for a plain
// file under a file server's lease (OuvrirSansAttendre).
constexpr int OuvertureVerrou = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// Whether fd is a plain file: anything else at a lock file's name (a pipe, a
// device) is no lock of ours, and counts as held.
bool Ordinaire(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Whether the open file fd still bears the name chemin (a link there does not).
bool PorteLeNom(int fd, const QByteArray &chemin)
{
    struct stat ouvert {}, nomme {};
    return ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.constData(), &nomme) == 0
        && ouvert.st_ino == nomme.st_ino && ouvert.st_dev == nomme.st_dev;
}

// An open refused for a link at the name (O_NOFOLLOW): no lock file of
// ours, so held, as a pipe or a device there is.
bool ErreurTenu(int erreur)
{
    return erreur == ELOOP;
}

constexpr int NbEssais = 10;
constexpr int DelaiEssaiMs = 200; // 10 tries, 9 waits: 1.8 s at most

enum class TEssai { Obtenu, Tenu, Echec };

// Locks the open lock file fd and writes the content; fd is closed unless the
// lock is obtained.
TEssai Prendre(int fd, const QByteArray &chemin, const QByteArray &contenu, int &descripteur, int &erreur)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        erreur = errno;
        ::close(fd);
        return erreur == EWOULDBLOCK ? TEssai::Tenu : TEssai::Echec;
    }
    // The previous owner may have deleted the file between our open and our
    // lock: only a lock on the file that still bears the name counts.
    if (!PorteLeNom(fd, chemin)) {
        ::close(fd);
        return TEssai::Tenu;
    }
    bool ok = ::ftruncate(fd, 0) == 0;
    if (!ok)
        erreur = errno;
    qsizetype ecrit = 0;
    while (ok && ecrit < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.constData() + ecrit, size_t(contenu.size() - ecrit));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (!ok)
            erreur = n < 0 ? errno : ENOSPC;
        if (ok)
            ecrit += n;
    }
    if (!ok) {
        ::unlink(chemin.constData());
        ::close(fd);
        return TEssai::Echec;
    }
    descripteur = fd;
    return TEssai::Obtenu;
}

// A lock file we may not write, left by another user: it is stale when it can
// be locked, and is then deleted (under our lock) and created anew.
TEssai EssayerFichierEtranger(const QByteArray &chemin, const QByteArray &contenu, int &descripteur,
                              int &erreur)
{
    const int fd = OuvrirSansAttendre(chemin, O_RDONLY | OuvertureVerrou);
    if (fd < 0) {
        erreur = errno;
        return ErreurTenu(erreur) ? TEssai::Tenu : TEssai::Echec;
    }
    if (!Ordinaire(fd)) {
        ::close(fd);
        return TEssai::Tenu;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        erreur = errno;
        ::close(fd);
        return erreur == EWOULDBLOCK ? TEssai::Tenu : TEssai::Echec;
    }
    // Only the stale file locked may be deleted, not another put at its name.
    if (!PorteLeNom(fd, chemin)) {
        ::close(fd);
        return TEssai::Tenu;
    }
    const bool supprime = ::unlink(chemin.constData()) == 0;
    erreur = errno;
    ::close(fd);
    if (!supprime)
        return TEssai::Echec;
    const int nouveau = ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | OuvertureVerrou, 0666);
    if (nouveau < 0) {
        erreur = errno;
        return erreur == EEXIST ? TEssai::Tenu : TEssai::Echec;  // another process was quicker
    }
    return Prendre(nouveau, chemin, contenu, descripteur, erreur);
}

TEssai Essayer(const QString &fichier, const QByteArray &contenu, int &descripteur, int &erreur)
{
    const QByteArray chemin = QFile::encodeName(fichier);
    const int fd = OuvrirSansAttendre(chemin, O_RDWR | O_CREAT | OuvertureVerrou, 0666);
    erreur = fd < 0 ? errno : 0;
    if (fd < 0 && erreur == EACCES && ::access(chemin.constData(), F_OK) == 0)
        return EssayerFichierEtranger(chemin, contenu, descripteur, erreur);
    if (fd < 0)  // no permission, no folder, a folder of that name: permanent
        return ErreurTenu(erreur) ? TEssai::Tenu : TEssai::Echec;
    if (!Ordinaire(fd)) {
        ::close(fd);
        return TEssai::Tenu;
    }
    return Prendre(fd, chemin, contenu, descripteur, erreur);
}

void Fermer(const QString &fichier, int descripteur)
{
    // Delete first, then close: while the file exists it stays locked.
    ::unlink(QFile::encodeName(fichier).constData());
    ::close(descripteur);
}

} // namespace

QString NomFichierVerrou(const QString &nom)
{
    if (nom.trimmed().isEmpty())
        return QString();
    const QFileInfo fi(nom);
    QString fichier = fi.fileName();
    for (QChar &c : fichier) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    const qsizetype point = fichier.lastIndexOf(u'.');
    if (point < 0)
        fichier += QStringLiteral(".~");
    else
        fichier.insert(point + 1, u'~');
    return QDir::toNativeSeparators(QDir::cleanPath(fi.absolutePath() + u'/' + fichier));
}

QByteArray ContenuVerrou(const QString &proprietaire)
{
    const QByteArray nom = VersAnsi(proprietaire.left(64)).left(64);
    QByteArray contenu(65, '\0');
    contenu[0] = char(nom.size());
    contenu.replace(1, nom.size(), nom);
    return contenu;
}

bool VerrouillerAccesAuFichier(const QString &nom, int mode)
{
    QString raison;
    return VerrouillerAccesAuFichier(nom, mode, raison);
}

bool VerrouillerAccesAuFichier(const QString &nom, int mode, QString &raison)
{
    raison.clear();
    if (nom.trimmed().isEmpty())
        return false;
    QString proprietaire;
    if (mode == 1)
        proprietaire = NomPoste();
    else if (mode == 2)
        proprietaire = NomUtilisateur();
    else {
        MessageAppli(QStringLiteral("err.conception:VerrouillerAccesAuFichier, mode doit être 1 ou 2"));
        return false;
    }
    const QString fichier = NomFichierVerrou(nom);
    auto it = Table().find(fichier);
    if (it != Table().end()) {
        ++it->Prises;
        return true;
    }
    const QByteArray contenu = ContenuVerrou(proprietaire);
    TCurseurSablier sablier;
    for (int essai = 1; essai <= NbEssais; ++essai) {
        int fd = -1;
        int erreur = 0;
        switch (Essayer(fichier, contenu, fd, erreur)) {
        case TEssai::Obtenu:
            Table().insert(fichier, TVerrou{fd, 1});
            return true;
        case TEssai::Echec:
            raison = TexteErreurFichier(erreur);
            return false;
        case TEssai::Tenu:
            break;
        }
        if (essai < NbEssais)
            Attendre(DelaiEssaiMs);
    }
    return false;
}

void LibererAccesAuFichier(const QString &nom)
{
    const QString fichier = NomFichierVerrou(nom);
    auto it = Table().find(fichier);
    if (it == Table().end())
        return;
    if (--it->Prises > 0)
        return;
    const int fd = it->Descripteur;
    Table().erase(it);
    Fermer(fichier, fd);
}

void LibererTousAccesFichiers()
{
    const auto table = Table();
    Table().clear();
    for (auto it = table.begin(); it != table.end(); ++it)
        Fermer(it.key(), it->Descripteur);
}

bool DetientAccesAuFichier(const QString &nom)
{
    return Table().contains(NomFichierVerrou(nom));
}

bool AccesTenuAilleurs(const QString &nom)
{
    if (nom.trimmed().isEmpty())
        return false;
    const QString fichier = NomFichierVerrou(nom);
    if (Table().contains(fichier))
        return false;
    const int fd = ::open(QFile::encodeName(fichier).constData(), O_RDONLY | OuvertureVerrou);
    if (fd < 0) {
        // A lock file we may not read may be held, a link there too: better
        // leave its file alone.
        return errno != ENOENT && errno != ENOTDIR;
    }
    // A shared lock only looks: it conflicts with an owner's, and goes with the close.
    const bool tenu = !Ordinaire(fd) || (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK);
    ::close(fd);
    return tenu;
}

} // namespace orvane
