#include "shared/OuvrirDocument.h"

#include "shared/Dialogues.h"
#include "shared/Systeme.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace orvane {

namespace {
constexpr int ErrFichierIntrouvable = 2;
constexpr int ErrAucuneAssociation = 31;
constexpr int Reussite = 33;
} // namespace

int OuvrirDocument(const QString &dir, const QString &fichier, const QString &params,
                   bool avecFenetreAppli)
{
    // The file goes to the desktop as a file URL, never through a command
    // line: nothing in its name can change what runs.
    const QFileInfo fi(fichier);
    int code = Reussite;
    if (!fi.exists())
        code = ErrFichierIntrouvable;
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())))
        code = ErrAucuneAssociation;
    if (code <= 32) {
        MessageAppli(fichier + QStringLiteral(" :\r") + TexteErreurShell(code));
        return 0;
    }
    return code;
}

int OuvrirDocumentParams(const QString &dir, const QString &fichier, const QString &params,
                         bool avecFenetreAppli)
{
    return OuvrirDocument(dir, fichier, ParametresShell(params), avecFenetreAppli);
}

} // namespace orvane
