#pragma once

#include "shared/Chemins.h"

#include <QByteArray>
#include <QString>

#include <memory>

#include <sys/types.h>

namespace orvane {

// Files at names another program may use too: a pipe there makes an open
// wait for ever, a device or a huge file makes a read endless, a link makes
// a write land elsewhere. Only plain files are read, and a file this run
// writes there is known by what it wrote, not by what the name shows later.

// Opens nom for reading without waiting (a pipe, a device); a link is
// followed, the engineer having chosen the name. The descriptor of the plain
// file there, of at most tailleMax bytes; otherwise -1, raison saying why.
int OuvrirLectureOrdinaire(const QString &nom, qint64 tailleMax, QString &raison);

// open(2) with O_NONBLOCK added, so that a pipe or a device is never waited
// on. A plain file at the name that a file server holds under a lease is
// waited for as a blocking open would: tried again until the lease is given
// up or the system's delay for breaking it is over. A link counts as a plain
// file only where drapeaux follow it (no O_NOFOLLOW). The descriptor, or -1
// with errno set.
int OuvrirSansAttendre(const QByteArray &chemin, int drapeaux, mode_t mode = 0);

// A descriptor this run keeps open, closed with the last holder.
class TFichierTenu
{
public:
    explicit TFichierTenu(int descripteur) : FDescripteur(descripteur) {}
    ~TFichierTenu();
    TFichierTenu(const TFichierTenu &) = delete;
    TFichierTenu &operator=(const TFichierTenu &) = delete;
    int Descripteur() const { return FDescripteur; }

private:
    int FDescripteur;
};

// A file written beside its name, then put at it: what went into it, taken
// from the bytes and the handle before the rename, and that handle kept
// open, so that its inode can go to no other file while this run knows it.
struct TFichierEcrit
{
    QByteArray Empreinte;       // SHA-256 of the bytes written
    TIdentiteFichier Identite;  // the file written, as fstat saw it
    std::shared_ptr<TFichierTenu> Tenu;
};

// The permission bits for a file holding what document holds: those of the
// file at document (a link followed, as a save writes through it), or, with
// no file there yet, those a save creates it with. Read-write to the owner
// alone when the document cannot be looked at.
unsigned ModeDuDocument(const QString &document);

// Writes octets to a new file beside nom, created with the permission bits
// mode less the umask, then renames it onto nom: what was at the name (a
// link included) is replaced, never written through. On a failure nom is
// left as it was, nothing is left beside it and EErreur is raised.
TFichierEcrit EcrireFichierTenu(const QString &nom, const QByteArray &octets, unsigned mode);

// Whether nom holds that very file, a plain one, with the bytes written: they
// are read through the handle kept, so no other file at the name is opened,
// and a rewrite the time stamps cannot tell (a clock of whole seconds) is seen.
// The time stamps are not asked: a touch or a sync tool moves them alone.
bool FichierTenuEnPlace(const QString &nom, const TFichierEcrit &ecrit);

} // namespace orvane
