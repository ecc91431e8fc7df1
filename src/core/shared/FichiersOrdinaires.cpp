#include "shared/FichiersOrdinaires.h"

#include "shared/Erreur.h"
#include "shared/Systeme.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

QString RaisonNonOrdinaire(mode_t mode)
{
    return S_ISDIR(mode) ? QStringLiteral("c'est un dossier") : QStringLiteral("ce n'est pas un fichier");
}

[[noreturn]] void ErreurEcriture(const QString &nom, int erreur)
{
    throw EErreur(QStringLiteral("Impossible d'écrire le fichier « %1 » : %2")
                      .arg(QDir::toNativeSeparators(nom), TexteErreurFichier(erreur)));
}

// A name beside nom that no file has, created for writing and reading with
// mode, so that it never grants more, not even before its first byte.
int CreerTemporaire(const QString &nom, mode_t mode, QByteArray &temporaire)
{
    static const char chiffres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        QByteArray suffixe(6, 'x');
        for (char &c : suffixe)
            c = chiffres[QRandomGenerator::global()->bounded(int(sizeof chiffres - 1))];
        temporaire = QFile::encodeName(nom) + '.' + suffixe;
        const int fd = ::open(temporaire.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool EcrireTout(int fd, const QByteArray &octets, int &erreur)
{
    qsizetype ecrit = 0;
    while (ecrit < octets.size()) {
        const ssize_t n = ::write(fd, octets.constData() + ecrit, size_t(octets.size() - ecrit));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            erreur = n < 0 ? errno : ENOSPC;
            return false;
        }
        ecrit += n;
    }
    return true;
}

// The first taille bytes of the open file; empty when they cannot all be read.
QByteArray LireDebut(int fd, qint64 taille)
{
    QByteArray octets;
    if (taille < 0 || taille > qint64(std::numeric_limits<qsizetype>::max() / 2))
        return {};
    octets.resize(qsizetype(taille));
    qint64 lu = 0;
    while (lu < taille) {
        const ssize_t n = ::pread(fd, octets.data() + lu, size_t(taille - lu), off_t(lu));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        lu += n;
    }
    return octets;
}

// The same file with the same size: the bytes tell the rest. The time stamps
// are left out, which other programs move without writing a byte.
bool MemeFichierEcrit(const TIdentiteFichier &a, const TIdentiteFichier &b)
{
    return a.Fichier && b.Fichier && a.Peripherique == b.Peripherique && a.Inode == b.Inode
           && a.Taille == b.Taille;
}

} // namespace

int OuvrirLectureOrdinaire(const QString &nom, qint64 tailleMax, QString &raison)
{
    raison.clear();
    const QByteArray chemin = QFile::encodeName(nom);
    // A look first, so that no pipe or device is opened at all in the usual
    // case; the handle's own look below settles it.
    struct stat st {};
    if (::stat(chemin.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        raison = RaisonNonOrdinaire(st.st_mode);
        return -1;
    }
    const int fd = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        raison = TexteErreurFichier(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        raison = RaisonNonOrdinaire(st.st_mode);
        ::close(fd);
        return -1;
    }
    if (st.st_size > tailleMax) {
        raison = QStringLiteral("le fichier est trop volumineux");
        ::close(fd);
        return -1;
    }
    return fd;
}

TFichierTenu::~TFichierTenu()
{
    if (FDescripteur >= 0)
        ::close(FDescripteur);
}

unsigned ModeDuDocument(const QString &document)
{
    // QSaveFile creates a new document with these, less the umask.
    constexpr unsigned modeNouveau = 0666;
    if (document.isEmpty())
        return modeNouveau;
    struct stat st {};
    if (::stat(QFile::encodeName(document).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? modeNouveau : 0600;
    return S_ISREG(st.st_mode) ? unsigned(st.st_mode & 0777) : 0600;
}

TFichierEcrit EcrireFichierTenu(const QString &nom, const QByteArray &octets, unsigned mode)
{
    QByteArray temporaire;
    const int fd = CreerTemporaire(nom, mode_t(mode & 0777), temporaire);
    if (fd < 0)
        ErreurEcriture(nom, errno);
    auto tenu = std::make_shared<TFichierTenu>(fd);
    int erreur = 0;
    bool ok = EcrireTout(fd, octets, erreur);
    if (ok && ::fsync(fd) != 0 && errno != EINVAL) {
        erreur = errno;
        ok = false;
    }
    TFichierEcrit ecrit;
    if (ok) {
        ecrit.Empreinte = QCryptographicHash::hash(octets, QCryptographicHash::Sha256);
        ecrit.Identite = IdentiteOuvert(fd);
        ok = ecrit.Identite.Fichier;
        if (!ok)
            erreur = errno;
    }
    // rename(2) replaces the name itself, whatever is there: a link is not
    // followed, so its target keeps its bytes.
    if (ok && ::rename(temporaire.constData(), QFile::encodeName(nom).constData()) != 0) {
        erreur = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporaire.constData());
        ErreurEcriture(nom, erreur);
    }
    ecrit.Tenu = std::move(tenu);
    return ecrit;
}

bool FichierTenuEnPlace(const QString &nom, const TFichierEcrit &ecrit)
{
    if (!ecrit.Tenu || !ecrit.Identite.Fichier)
        return false;
    // lstat: a link, a pipe or another file at the name is not the file written.
    if (!MemeFichierEcrit(IdentiteFichier(nom), ecrit.Identite))
        return false;
    const int fd = ecrit.Tenu->Descripteur();
    const QByteArray octets = LireDebut(fd, ecrit.Identite.Taille);
    if (octets.size() != ecrit.Identite.Taille || !MemeFichierEcrit(IdentiteOuvert(fd), ecrit.Identite))
        return false;
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256) == ecrit.Empreinte;
}

} // namespace orvane
