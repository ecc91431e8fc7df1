#pragma once

#include <QString>

namespace orvane {

// Name of the optional parameter file.
extern const QString NomFichierParametres; // "ORVANE.PRM.TXT"

// Sets the search defaults from the lines of a parameter file ("name=value",
// names in any case, ';' lines ignored). A value missing, unreadable or
// outside what the corresponding field accepts keeps the current default:
// counts 2 to 100000, CoefHSup at least 1, CoefHInf at most 1 and above 0
// once rounded as a case rounds it.
void LireParametresAppli(const QString &texte);

// The parameter file to read: the one beside the program when it exists,
// else the one in the user's configuration folder (an installed program's
// folder is read-only); empty when neither exists.
QString CheminParametresAppli(const QString &dossierAppli, const QString &dossierConfig);

// The user's configuration folder of the program (that of its settings).
QString DossierConfigAppli();

// Reads the parameter file found by CheminParametresAppli, if any; a file
// that cannot be read leaves the defaults, without a message.
void ChargerParametresAppli();

} // namespace orvane
