#pragma once

#include <QIcon>
#include <QString>

namespace orvane {

// The icon of a button picture from the controls' resources, which holds the
// normal glyph, then the disabled one, side by side.
QIcon IconeBouton(const QString &ressource);

} // namespace orvane
