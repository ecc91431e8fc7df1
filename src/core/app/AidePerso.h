#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The personal-help folder: "AIDE_PERSO" beside the executable, created when
// missing; when the program's folder cannot take it (installed read-only),
// the same folder under the user's data folder.
QString DossierAidePerso();
// Chooses between the two candidates (tests give their own).
QString ChoisirDossierAidePerso(const QString &dossierAppli, const QString &dossierUtilisateur);

// The files of dossier matching masque, in listing order; a name holding '&'
// is refused with its message and left out.
QStringList ListerAidePerso(const QString &dossier, const QString &masque);

// The message of an empty personal-help menu, naming its folder.
QString TexteAidePersoVide(const QString &dossier);

} // namespace orvane
