/*
 * Path helpers on the native separator: they split a path into drive, directory, name and
 * extension, normalise a directory, locate the application and current directories, and identify
 * files through the file system. Drive letters and shares count only on Windows, where
 * LongueurLecteur gives their length and PartieNomFichier builds every part from it. File
 * identities come from lstat or fstat and are filled only for regular files.
 */
#include "shared/Chemins.h"

#include "shared/Curseurs.h"
#include "shared/Nombres.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace orvane {

namespace {

#ifdef Q_OS_WIN
constexpr bool AvecLecteurs = true;
#else
constexpr bool AvecLecteurs = false;
#endif

// Length of the drive part: "X" of "X:", or "\\srv\dep" of a share.
qsizetype LongueurLecteur(const QString &c, QChar delim)
{
    if (!AvecLecteurs)
        return 0;
    // For "C:..." the drive part is the letter alone; the colon is skipped later.
    if (c.size() >= 2 && c.at(1) == u':' && c.at(0).isLetter())
        return 1;
    // A share: "\\srv\dep\x" gives the length of "\\srv\dep"; without a separator after the share
    // name, the whole text is the drive.
    if (c.startsWith(QString(delim) + delim)) {
        const qsizetype serveur = c.indexOf(delim, 2);
        if (serveur < 0)
            return c.size();
        const qsizetype partage = c.indexOf(delim, serveur + 1);
        return partage < 0 ? c.size() : partage;
    }
    return 0;
}

} // namespace

QChar DelimiteurChemin()
{
    return QDir::separator();
}

QString SansDelimiteurFinal(const QString &chemin)
{
    return chemin.endsWith(DelimiteurChemin()) ? chemin.left(chemin.size() - 1) : chemin;
}

QString AvecDelimiteurFinal(const QString &chemin)
{
    return SansDelimiteurFinal(chemin) + DelimiteurChemin();
}

QString PartieNomFichier(const QString &chemin, int mode)
{
    const QChar delim = DelimiteurChemin();
    const QString c = SansDelimiteurFinal(chemin);
    const qsizetype lgLecteur = LongueurLecteur(c, delim);
    const QString lecteur = c.left(lgLecteur);
    const bool lettre = lgLecteur == 1;

    qsizetype debutNom = c.lastIndexOf(delim) + 1;
    // For "C:nom" no separator precedes the name, so the name starts after the colon.
    if (lettre && debutNom < 2)
        debutNom = 2;
    // A last separator inside a share prefix means the path names no file.
    if (debutNom < lgLecteur)
        debutNom = c.size();
    const QString nomExt = c.mid(debutNom);
    // The extension runs from the last dot, dot included: "a.tar.gz" gives "a.tar" and ".gz".
    const qsizetype point = nomExt.lastIndexOf(u'.');
    const QString ext = point < 0 ? QString() : nomExt.mid(point);
    const QString nom = point < 0 ? nomExt : nomExt.left(point);

    const qsizetype debutDir = lgLecteur > 0 ? lgLecteur + 1 : 0;
    // The directory keeps its separators: on Windows "C:\dir\f.txt" gives "\dir\", and elsewhere
    // "/a/b.txt" gives "/a/".
    const QString dir = debutNom > debutDir ? c.mid(debutDir, debutNom - debutDir) : QString();

    switch (mode) {
    case 0:
        return lecteur;
    case 1:
        return dir;
    case 2:
        return nom;
    case 3:
        return ext;
    case 4:
        return nomExt;
    case 5: {
        const QString l = Rogner(lecteur);
        const QString d = Rogner(dir);
        if (l.isEmpty())
            return d;
        // A drive letter gets its colon back and a share gets a separator, so "C:\dir\f.txt" gives
        // "C:\dir\".
        return l + (lettre ? QStringLiteral(":") : QString(delim)) + d;
    }
    default:
        return QString();
    }
}

QString NormaliserRepertoire(const QString &dir)
{
    if (Rogner(dir).isEmpty())
        return RepertoireCourant();
    const QChar delim = DelimiteurChemin();
    const QString d = SansDelimiteurFinal(dir);
    if (d.isEmpty())
        return QString(delim);  // the root
    // A bare drive such as "C:" becomes "C:\" without being resolved against the current
    // directory.
    if (AvecLecteurs && d.endsWith(u':'))
        return d + delim;
    // Relative paths are resolved against the current directory, with . and .. removed; the
    // trailing separator is then dropped, except for the root.
    const QString complet = QDir::cleanPath(QDir::current().absoluteFilePath(QDir::fromNativeSeparators(d)));
    const QString sans = SansDelimiteurFinal(QDir::toNativeSeparators(complet));
    return sans.isEmpty() ? QString(delim) : sans;
}

QString RepertoireAppli()
{
    const QString dir = QCoreApplication::instance()
                            ? QCoreApplication::applicationDirPath()
                            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return AvecDelimiteurFinal(QDir::toNativeSeparators(dir));
}

QString RepertoireCourant()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

bool EstEnLectureSeule(const QString &nom)
{
    const QFileInfo fi(nom);
    // A missing file counts as read-only.
    return !fi.exists() || !fi.isWritable();
}

bool MemeFichier(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    auto chemin = [](const QString &s) {
#ifdef Q_OS_WIN
        return std::filesystem::path(s.toStdWString());
#else
        return std::filesystem::path(QFile::encodeName(s).toStdString());
#endif
    };
    std::error_code erreur;
    // An error, such as a missing file, gives false.
    return std::filesystem::equivalent(chemin(a), chemin(b), erreur) && !erreur;
}

namespace {

TIdentiteFichier IdentiteStat(const struct stat &st)
{
    TIdentiteFichier id;
    // Directories, links and devices return the identity as default-constructed, without Fichier
    // set to true.
    if (!S_ISREG(st.st_mode))
        return id;
    id.Fichier = true;
    id.Peripherique = static_cast<unsigned long long>(st.st_dev);
    id.Inode = static_cast<unsigned long long>(st.st_ino);
    id.Taille = static_cast<long long>(st.st_size);
    id.EcritureS = static_cast<long long>(st.st_mtim.tv_sec);
    id.EcritureNs = static_cast<long long>(st.st_mtim.tv_nsec);
    return id;
}

} // namespace

TIdentiteFichier IdentiteFichier(const QString &nom)
{
    struct stat st {};
    // lstat: a link put at the name is not the file it leads to.
    if (nom.isEmpty() || ::lstat(QFile::encodeName(nom).constData(), &st) != 0)
        return {};
    return IdentiteStat(st);
}

TIdentiteFichier IdentiteOuvert(int descripteur)
{
    struct stat st {};
    if (descripteur < 0 || ::fstat(descripteur, &st) != 0)
        return {};
    return IdentiteStat(st);
}

int ListerFichiers(const QString &masque, int attributs, QString &liste)
{
    TCurseurSablier sablier;
    const QFileInfo fi(masque);
    const QString motif = fi.fileName();
    QDir dossier = fi.dir();

    QDir::Filters filtres = QDir::Files | QDir::NoDotAndDotDot;
    if (attributs & faCache)
        filtres |= QDir::Hidden;
    if (attributs & faSysteme)
        filtres |= QDir::System;
    if (attributs & faDossier)
        filtres |= QDir::Dirs;

    const QString extMasque = PartieNomFichier(motif, 3).toUpper();
    const bool extExacte = !extMasque.contains(u'?') && !extMasque.contains(u'*');

    QStringList noms;
    for (const QString &n : dossier.entryList({motif}, filtres, QDir::Name | QDir::IgnoreCase)) {
        // With an extension free of wildcards, names must also carry that exact extension,
        // compared in upper case; a mask without an extension, such as "*", then keeps only names
        // without one.
        if (extExacte && PartieNomFichier(n, 3).toUpper() != extMasque)
            continue;
        noms.append(n);
    }
    // Names come sorted ignoring case and joined by CRLF; the count is their number.
    liste = Rogner(noms.join(QStringLiteral("\r\n")));
    return int(noms.size());
}

} // namespace orvane
