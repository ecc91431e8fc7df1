#pragma once

#include "output/CouleursTrace.h"

#include <QColor>

namespace orvane {

// The one conversion between the stored colour values (red in the low byte,
// blue in the third) and the toolkit's colours.
QColor CouleurVersQColor(TCouleurTrace c);
TCouleurTrace QColorVersCouleur(const QColor &c);

} // namespace orvane
