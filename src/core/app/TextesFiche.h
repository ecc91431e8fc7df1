#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

struct TData;

// The help on the load list, shown when its header is clicked.
QString TexteAideCharges();
// The reactions and thrust bounds of a calculated case ("plus d'infos...").
QString TextePlusDInfos(const TData &d);
// The display choices of the thrust lines, in the order of the recording modes.
QStringList ChoixAffichageFuniculaires();

} // namespace orvane
