#pragma once

#include <QByteArray>
#include <QString>

namespace orvane {

// The 8-bit "ANSI" code page of stored texts: Windows-1252, by a table of our
// own (Latin-1 differs at 0x80-0x9F). Characters the code page lacks become '?'.
QByteArray VersAnsi(const QString &texte);
QString DepuisAnsi(const QByteArray &octets);

} // namespace orvane
