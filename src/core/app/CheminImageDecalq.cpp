/*
 * Finds the picture a case names: the stored path if that file exists, else a file of the same
 * bare name, with folders and any drive prefix removed, in the document's folder.
 */
#include "app/CheminImageDecalq.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace orvane {

namespace {

bool EstFichier(const QString &chemin)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

} // namespace

QString NomImageDecalq(const QString &stocke)
{
    // With neither separator i is -1, so mid(0) keeps the whole text.
    const qsizetype i = std::max(stocke.lastIndexOf(u'/'), stocke.lastIndexOf(u'\\'));
    QString nom = stocke.mid(i + 1);
    // "C:x.tif": a drive-relative path has no folder separator.
    if (i < 0 && nom.size() > 2 && nom.at(1) == u':' && nom.at(0).isLetter())
        nom = nom.mid(2);
    return nom;
}

QString TrouverImageDecalq(const QString &stocke, const QString &cheminDocument)
{
    if (EstFichier(stocke))
        return stocke;
    const QString nom = NomImageDecalq(stocke);
    if (nom.isEmpty() || cheminDocument.isEmpty())
        return {};
    const QString voisin = QFileInfo(cheminDocument).absoluteDir().filePath(nom);
    return EstFichier(voisin) ? QDir::toNativeSeparators(voisin) : QString();
}

} // namespace orvane
