#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// What the command line asks of the program: its switches, in order, each as
// "NAME=value" (name upper-cased), and the document to open.
struct TLigneCommande
{
    QStringList ParamsLC;
    QString FichiersAOuvrir; // full path, or empty
};

// Reads the parameters up to the first empty one. A parameter is a switch when
// it is "/", a name and an optional ":value", unless it is a path: it names an
// existing file or holds another "/" (an absolute path here begins with "/").
// Only the first parameter may name the document; later ones are ignored.
TLigneCommande AnalyserLigneCommande(const QStringList &parametres);

// Value of switch nom (any case); the first of repeated switches counts.
// present tells whether the switch was given at all.
QString ValeurParamLC(const QStringList &ParamsLC, const QString &nom, bool *present = nullptr);

} // namespace orvane
