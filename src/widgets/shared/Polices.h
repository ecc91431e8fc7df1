#pragma once

#include <QFont>
#include <QString>

namespace orvane {

// True when every character of echantillon has the same advance in f, so
// that columns of text line up.
bool AvancesEgales(const QFont &f, const QString &echantillon);

// The family asked for at the given pixel height when its characters have
// equal advances; otherwise the system's fixed font, or failing that the
// first installed family that has them. What a family name resolves to
// depends on the fonts installed, and a name that sounds fixed may not be.
QFont PoliceChasseFixe(const QString &famille, int pixels);

} // namespace orvane
