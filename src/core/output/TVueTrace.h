#pragma once

#include <QPoint>
#include <QPointF>

#include <cstdint>

namespace orvane {

// The view of a drawing: the world box to fit, the scale and the world point
// at the centre of the paint box, with the fit, pan and wheel-zoom arithmetic.
// World y grows upwards, pixel rows downwards. The scale is always finite and
// positive, and so is every coordinate the view hands out.
class TVueTrace
{
public:
    double Fxmin = 0, Fymin = 0, Fxmax = 0, Fymax = 0;
    double ech = 1;
    double CtrDessX = 0, CtrDessY = 0;
    std::int32_t CtrPBxX = 0, CtrPBxY = 0;
    QPoint msposdown;

    // Stores the world box (the fit comes with Ajuster).
    void Init(double xmin, double ymin, double xmax, double ymax);
    // Fits the box: the scale from the frame's size, the centre from the
    // paint box's size. Pan and zoom are lost.
    void Ajuster(int largeurCadre, int hauteurCadre, int largeurPBx, int hauteurPBx);

    // Pixel of a world point, unrounded (clamped far outside any paint box).
    QPointF PixelReel(double x, double y) const
    {
        return QPointF(
            CtrPBxX + Borner((x - CtrDessX) * ech), CtrPBxY - Borner((y - CtrDessY) * ech));
    }
    // Pixel of a world point, rounded half to even.
    QPoint VersPixels(double x, double y) const;
    static std::int32_t Arrondir(double v);

private:
    // Far beyond any screen, small enough to stay exact in an int after rounding.
    static double Borner(double v)
    {
        constexpr double limite = 1.0e9;
        if (v != v)
            return 0.0;
        return v < -limite ? -limite : (v > limite ? limite : v);
    }

public:
    // Pan: the drawing follows the mouse by the distance dragged.
    void SourisEnfoncee(QPoint p) { msposdown = p; }
    void SourisRelachee(QPoint p);
    // Wheel zoom about the paint-box pixel c: delta 120 multiplies the scale by
    // 1.1, -120 by 0.9. False, with nothing changed, when the scale would not
    // stay finite and positive (a delta of -1200 or less, say).
    bool Molette(int delta, QPoint c);
};

} // namespace orvane
