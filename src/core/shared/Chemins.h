#pragma once

#include <QString>

namespace orvane {

// Paths are native: '/' is the delimiter here. A drive letter or a share
// ("X:", "\\srv\dep") exists only where the platform has them.
QChar DelimiteurChemin();

// Parts of a path after one trailing delimiter is removed: 0 drive, 1 directory
// (with its trailing delimiter), 2 name without extension, 3 extension with its
// dot, 4 name with extension, 5 drive and directory joined.
QString PartieNomFichier(const QString &chemin, int mode);

// The current directory for a blank text; a root stays a root ("/");
// otherwise the full path, relative parts resolved, without trailing delimiter.
QString NormaliserRepertoire(const QString &dir);

QString RepertoireAppli();    // folder of the executable, trailing delimiter
QString RepertoireCourant();  // current directory of the process
QString SansDelimiteurFinal(const QString &chemin);  // one trailing delimiter off
QString AvecDelimiteurFinal(const QString &chemin);

// True when the file cannot be written, and when it does not exist.
bool EstEnLectureSeule(const QString &nom);

// True when a and b are one existing file, however written: links, "..",
// letter case on a file system that ignores it, hard links.
bool MemeFichier(const QString &a, const QString &b);

// Which file a name holds, known without reading it: device, inode, size and
// last write. The change time is left out: a chmod moves it. A name that holds
// no plain file (nothing, a link, a folder) has no identity (Fichier false).
struct TIdentiteFichier
{
    bool Fichier = false;
    unsigned long long Peripherique = 0;
    unsigned long long Inode = 0;
    long long Taille = 0;
    long long EcritureS = 0;
    long long EcritureNs = 0;

    bool operator==(const TIdentiteFichier &) const = default;
};
TIdentiteFichier IdentiteFichier(const QString &nom);
// The same, of an open file (fstat): what it is, whatever name it has.
TIdentiteFichier IdentiteOuvert(int descripteur);

// Attributes of ListerFichiers (the platform's values).
constexpr int faLectureSeule = 0x01;
constexpr int faCache = 0x02;
constexpr int faSysteme = 0x04;
constexpr int faDossier = 0x10;
constexpr int faArchive = 0x20;

// Names (without folder) of the entries matching masque ("dir/*.htm"):
// ordinary files always, hidden files and folders only when attributs asks;
// an extension without wildcards must match exactly (either case). liste gets
// them joined by CR LF; the result is their number.
int ListerFichiers(const QString &masque, int attributs, QString &liste);

} // namespace orvane
