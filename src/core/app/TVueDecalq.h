#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace orvane {

// The zoom of the tracing window: the picture is shown as a panel of
// [WImg x coefzoom] by [HImg x coefzoom] display pixels placed at a
// non-positive offset in the viewport, with the fit, the zoom about the
// mouse, the scroll bars and the wheel steps. No widget: the window paints
// from these numbers.
class TVueDecalq
{
public:
    std::int32_t WImg = 0;
    std::int32_t HImg = 0;
    double coefzoom = 1.0;
    QRect Panneau;   // the picture's panel in viewport pixels
    QSize Fenetre;   // the viewport's visible area (scroll bars excluded)

    // Scroll bar settings for one direction.
    struct TDefil
    {
        int Max = 0;
        int PasGrand = 0;
        int PasPetit = 0;
        int Position = 0;
    };

    // Fits the whole picture into the viewport.
    void Ajuster();
    // Zoom by f keeping the picture point under the mouse (given in the
    // panel's own pixels) where it is; false, nothing changed, when the zoom
    // would leave its bounds.
    bool Zoomer(double f, QPoint souris);
    // Scroll bar positions moved by the user.
    void Defiler(int h, int v);
    TDefil DefilH() const { return Defil(Panneau.width(), Fenetre.width(), Panneau.left()); }
    TDefil DefilV() const { return Defil(Panneau.height(), Fenetre.height(), Panneau.top()); }
    // "L=%d T=%d W=%d H=%d".
    QString TexteEtat() const;

    // Wheel: deltas are summed and each 120 makes one step (a mouse notch
    // gives 120 at once, a touchpad many small deltas). Returns the steps to
    // take, positive for zooming in.
    int Molette(int delta);
    static constexpr double PasZoom = 1.05;

    // The picture pixel under a point of the panel, and back.
    QPoint PixelImage(QPoint dansPanneau) const;
    QPoint PointAffiche(QPoint pixel) const;

private:
    static TDefil Defil(int taille, int visible, int origine);
    int FCumulMolette = 0;
};

} // namespace orvane
