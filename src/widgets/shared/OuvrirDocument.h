#pragma once

#include <QString>

namespace orvane {

// Opens fichier with the desktop's default application. Returns a value above
// 32 on success; on failure shows fichier, " :", a line break and the French
// reason, and returns 0. The desktop's default action takes neither a working
// folder nor parameters: dir and params do not reach the application.
int OuvrirDocument(const QString &dir, const QString &fichier, const QString &params,
                   bool avecFenetreAppli);
// The same, params first quoted as a shell wants them (ParametresShell).
int OuvrirDocumentParams(const QString &dir, const QString &fichier, const QString &params,
                         bool avecFenetreAppli);

} // namespace orvane
