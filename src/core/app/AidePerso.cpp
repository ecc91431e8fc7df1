/*
 * Picks and lists the personal-help folder. The program's own AIDE_PERSO is used when it is a
 * folder or can be made; otherwise the one under the user's data folder is used. Listing splits
 * the returned names and refuses those holding '&'.
 */
#include "app/AidePerso.h"

#include "shared/Chemins.h"
#include "shared/Dialogues.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvane {

namespace {

bool DossierUtilisable(const QString &dossier)
{
    QFileInfo fi(dossier);
    if (fi.isDir())
        return true;
    return QDir().mkpath(dossier);
}

} // namespace

QString ChoisirDossierAidePerso(const QString &dossierAppli, const QString &dossierUtilisateur)
{
    // The program's folder also wins when no user folder is known, even if it could not be made.
    if (DossierUtilisable(dossierAppli) || dossierUtilisateur.isEmpty())
        return AvecDelimiteurFinal(dossierAppli);
    // Its result is not checked: the user folder is returned whether or not it could be made.
    DossierUtilisable(dossierUtilisateur);
    return AvecDelimiteurFinal(dossierUtilisateur);
}

QString DossierAidePerso()
{
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ChoisirDossierAidePerso(RepertoireAppli() + QStringLiteral("AIDE_PERSO"),
        donnees.isEmpty() ? QString() : AvecDelimiteurFinal(donnees) + QStringLiteral("AIDE_PERSO"));
}

QStringList ListerAidePerso(const QString &dossier, const QString &masque)
{
    QString liste;
    ListerFichiers(AvecDelimiteurFinal(dossier) + masque, faArchive, liste);
    QStringList noms;
    // The listing comes back as one string, split on CRLF with empty pieces dropped.
    for (const QString &nom : liste.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (nom.contains(u'&'))
            MessageAppli(QStringLiteral("le caractère & est interdit dans un nom de fichier AIDE_PERSO"));
        else
            noms.append(nom);
    }
    return noms;
}

QString TexteAidePersoVide(const QString &dossier)
{
    // The folder named in full: it may be the user's own when the program's
    // folder cannot take it.
    return QStringLiteral("Placez vos aides-mémoire dans le répertoire AIDE_PERSO de l'application.\r")
           + QDir::toNativeSeparators(dossier) + QStringLiteral("\rVous y accéderez par ce menu");
}

} // namespace orvane
