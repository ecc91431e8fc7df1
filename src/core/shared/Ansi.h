#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvane {

// The 8-bit "ANSI" code page of stored texts: Windows-1252, by a table of our
// own (Latin-1 differs at 0x80-0x9F). Characters the code page lacks become '?'.
QByteArray VersAnsi(const QString &texte);
QString DepuisAnsi(const QByteArray &octets);
// The text as the code page keeps it: what reading back its bytes gives.
QString EnAnsi(const QString &texte);
// The characters of texte the code page lacks, each once, in the order they
// come (a character beyond the BMP as one).
QStringList HorsAnsi(const QString &texte);

} // namespace orvane
