#pragma once

#include <QString>

namespace orvane {

// The file name of a picture path stored in a case, whichever system wrote it
// ('/' or '\' between folders, a drive letter in front).
QString NomImageDecalq(const QString &stocke);

// The picture to open for a stored path: the path itself when that file
// exists, otherwise the file of the same name in the document's folder when
// it exists there; empty when neither does.
QString TrouverImageDecalq(const QString &stocke, const QString &cheminDocument);

} // namespace orvane
