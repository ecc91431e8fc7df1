#pragma once

#include "output/TScriptTrace.h"
#include "output/TVueTrace.h"

#include <QColor>
#include <QFont>
#include <QSize>

class QPainter;

namespace orvane {

// Paints a read drawing script through a view onto a surface of the given
// size: background first, then the script in order, with a pen that starts
// white, 1 pixel wide and solid.
struct TParamsPeinture
{
    QSize Taille;
    QColor Fond;
    QFont Police;                     // Arial, 12 pixels in the frame
    QColor CouleurTexte = Qt::black;  // the font's colour
};

void PeindreScript(QPainter &p, const TScriptTrace &script, const TVueTrace &vue,
                   const TParamsPeinture &params);

} // namespace orvane
