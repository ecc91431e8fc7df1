#pragma once

#include "output/TScriptTrace.h"
#include "output/TVueTrace.h"

#include <QColor>
#include <QFont>

class QImage;

namespace orvane {

struct TParamsPeinture
{
    QColor Fond;
    QFont Police; // Arial, 12 pixels in the frame
    QColor CouleurTexte = Qt::black; // the font's colour
};

// Paints a read drawing script through a view onto the image: background
// first, then the script in order, with a pen that starts white, 1 pixel wide
// and solid.
void PeindreScript(
    QImage &image, const TScriptTrace &script, const TVueTrace &vue, const TParamsPeinture &params);

} // namespace orvane
