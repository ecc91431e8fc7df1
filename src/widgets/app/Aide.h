#pragma once

#include <QString>

class QAction;
class QMenu;

namespace orvane {

// Adds to parent the item "caption": a submenu of the files of the
// personal-help folder matching masque, each opened with the desktop's
// default application; without files, a plain item that tells where to put
// them.
QAction *CreerMenuAidePerso(QMenu *parent, const QString &caption, const QString &masque);

// The help file (set by the document component at start).
QString NomFichierAide();
void DefinirFichierAide(const QString &chemin);
// Opens the help file with the desktop's default application; a French
// message names the file when nothing can open it.
void AfficherAide();

} // namespace orvane
