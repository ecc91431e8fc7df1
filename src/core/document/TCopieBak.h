#pragma once

#include <QString>

namespace orvane {

// The backup copy of a document saved in place. The former file is set aside
// before the write (a hard link, or a copy where links are not possible) and
// becomes the backup only once the new content is safely written, so that a
// failed save leaves both the document and its previous backup as they were.
class TCopieBak
{
public:
    TCopieBak() = default;
    ~TCopieBak();
    TCopieBak(const TCopieBak &) = delete;
    TCopieBak &operator=(const TCopieBak &) = delete;

    // Sets the file chemin aside for the backup name bak; false when it could
    // not be (nothing is then kept).
    bool Preparer(const QString &chemin, const QString &bak);
    // After a successful write: the kept file replaces bak; false on failure.
    bool Valider();
    // Drops the kept file (also done by the destructor).
    void Abandonner();

private:
    QString FProvisoire;
    QString FBak;
};

} // namespace orvane
