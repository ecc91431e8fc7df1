#include "shared/FichiersOrdinaires.h"

#include "shared/Erreur.h"
#include "shared/Systeme.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <thread>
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

// How long the system lets a lease's holder take before it breaks the lease
// itself: what a blocking open waited at most. Never more than the usual
// 45 s, so that a setting of hours does not hold the one thread.
std::chrono::milliseconds DelaiRuptureBail()
{
    constexpr int Usuel = 45;
    int secondes = Usuel;
    QFile f(QStringLiteral("/proc/sys/fs/lease-break-time"));
    if (f.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int lu = f.readLine().trimmed().toInt(&ok);
        if (ok && lu >= 0)
            secondes = std::min(lu, Usuel);
    }
    return std::chrono::seconds(secondes);
}

// Whether a plain file is at chemin: only such a file is waited for when an
// open says "try again", never a pipe or a device.
bool FichierOrdinaireAuNom(const QByteArray &chemin, bool suivreLien)
{
    struct stat st {};
    const int r = suivreLien ? ::stat(chemin.constData(), &st) : ::lstat(chemin.constData(), &st);
    return r == 0 && S_ISREG(st.st_mode);
}

// The same file with the same size: the bytes tell the rest. The time stamps
// are left out, which other programs move without writing a byte.
bool MemeFichierEcrit(const TIdentiteFichier &a, const TIdentiteFichier &b)
{
    return a.Fichier && b.Fichier && a.Peripherique == b.Peripherique && a.Inode == b.Inode
           && a.Taille == b.Taille;
}

} // namespace

int OuvrirSansAttendre(const QByteArray &chemin, int drapeaux, mode_t mode)
{
    drapeaux |= O_NONBLOCK;
    const bool suivreLien = !(drapeaux & O_NOFOLLOW);
    // Whether the open failed for a lease, errno kept for the caller.
    const auto bail = [&] {
        const int erreur = errno;
        const bool oui = (erreur == EWOULDBLOCK || erreur == EAGAIN) && FichierOrdinaireAuNom(chemin, suivreLien);
        errno = erreur;
        return oui;
    };
    int fd = ::open(chemin.constData(), drapeaux, mode);
    if (fd >= 0 || !bail())
        return fd;
    // The open has asked the holder to let go; a blocking open would wait for
    // that, and so do we, without ever opening a pipe blocking. A server lets
    // go at once: only one that does not answer holds this as long as it held
    // a blocking open, the kernel ending its lease at the first open after
    // the delay.
    using Horloge = std::chrono::steady_clock;
    const auto fin = Horloge::now() + DelaiRuptureBail() + std::chrono::milliseconds(200);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        fd = ::open(chemin.constData(), drapeaux, mode);
    } while (fd < 0 && Horloge::now() < fin && bail());
    return fd;
}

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
    const int fd = OuvrirSansAttendre(chemin, O_RDONLY | O_NOCTTY | O_CLOEXEC);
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
