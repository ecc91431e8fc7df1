/*
 * Turns world coordinates into paint-box pixels and back again for panning and zooming. Init
 * stores the box, and Ajuster derives the scale and both centres from it. SourisEnfoncee and
 * SourisRelachee move the world centre, and Molette rescales around the cursor. Each step keeps
 * the previous values when a result would not be finite.
 */
#include "output/TVueTrace.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Halving first avoids the overflow of a + b: Milieu(MaxD, MaxD) gives MaxD instead of infinity.
// Infinite or NaN inputs give 0.
double Milieu(double a, double b)
{
    double m = (a + b) / 2;
    if (!std::isfinite(m))
        m = a / 2 + b / 2;
    return std::isfinite(m) ? m : 0.0;
}

} // namespace

void TVueTrace::Init(double xmin, double ymin, double xmax, double ymax)
{
    Fxmin = xmin;
    Fymin = ymin;
    Fxmax = xmax;
    Fymax = ymax;
}

void TVueTrace::Ajuster(int largeurCadre, int hauteurCadre, int largeurPBx, int hauteurPBx)
{
    const double dx = Fxmax - Fxmin;
    const double dy = Fymax - Fymin;
    ech = 1.0;
    if (dx != 0 && dy != 0) {
        // The 0.9 leaves a 10% margin. A 500x400 frame around a 100x50 box gives 0.9 * min(5, 8) =
        // 4.5.
        const double e = 0.9 * std::min(largeurCadre / dx, hauteurCadre / dy);
        // An inverted or unbounded box (a case without joints) cannot be fitted.
        if (std::isfinite(e) && e > 0)
            ech = e;
    }
    CtrDessX = Milieu(Fxmax, Fxmin);
    CtrDessY = Milieu(Fymax, Fymin);
    // Integer halves, so a paint box 801 pixels wide has its centre at 400.
    CtrPBxX = largeurPBx / 2;
    CtrPBxY = hauteurPBx / 2;
}

std::int32_t TVueTrace::Arrondir(double v)
{
    return std::int32_t(std::nearbyint(Borner(v)));
}

QPoint TVueTrace::VersPixels(double x, double y) const
{
    const QPointF p = PixelReel(x, y);
    return QPoint(Arrondir(p.x()), Arrondir(p.y()));
}

void TVueTrace::SourisRelachee(QPoint p)
{
    // Dragging 10 pixels right at a scale of 2 moves the centre 5 units left. The y term is
    // flipped because pixel rows grow downwards.
    const double x = CtrDessX - (double(p.x()) - msposdown.x()) / ech;
    const double y = CtrDessY - (double(msposdown.y()) - p.y()) / ech;
    if (std::isfinite(x) && std::isfinite(y)) {
        CtrDessX = x;
        CtrDessY = y;
    }
}

bool TVueTrace::Molette(int delta, QPoint c)
{
    const double dx = double(c.x()) - CtrPBxX;
    const double dy = double(CtrPBxY) - c.y();
    // wx and wy are the world point under the cursor. The new centre is chosen so that this point
    // stays under the same pixel at the new scale.
    const double wx = CtrDessX + dx / ech;
    const double wy = CtrDessY + dy / ech;
    const double e = ech * (1 + delta / 1200.0);
    if (!(std::isfinite(e) && e > 0))
        return false;
    const double x = wx - dx / e;
    const double y = wy - dy / e;
    if (!(std::isfinite(x) && std::isfinite(y)))
        return false;
    ech = e;
    CtrDessX = x;
    CtrDessY = y;
    return true;
}

} // namespace orvane
