/*
 * Converts between packed drawing colours and QColor.
 */
#include "output/CouleurQt.h"

namespace orvane {

QColor CouleurVersQColor(TCouleurTrace c)
{
    const auto v = std::uint32_t(c);
    // For example, 0x0080FF gives red 255, green 128, blue 0.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TCouleurTrace QColorVersCouleur(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return TCouleurTrace(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

} // namespace orvane
