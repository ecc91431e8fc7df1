#include "app/TVueDecalq.h"

#include "output/TVueTrace.h"
#include "shared/Format.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Zoom bounds: the panel stays within what a scroll bar and an int hold.
constexpr double ZoomMin = 1.0e-4;
constexpr double ZoomMax = 1.0e4;
constexpr double TailleMax = 1.0e7;

int Arrondi(double v) { return TVueTrace::Arrondir(v); }

} // namespace

void TVueDecalq::Ajuster()
{
    // The whole picture shows from its top-left corner, whatever the
    // scrolling before.
    const int lv = Fenetre.width();
    const int hv = Fenetre.height();
    if (WImg <= 0 || HImg <= 0 || lv <= 0 || hv <= 0) {
        coefzoom = 1.0;
        Panneau = QRect(0, 0, std::max(0, WImg), std::max(0, HImg));
        return;
    }
    const double r = std::max(double(WImg) / lv, double(HImg) / hv);
    Panneau = QRect(0, 0, Arrondi(WImg / r), Arrondi(HImg / r));
    coefzoom = 1.0 / r;
}

bool TVueDecalq::Zoomer(double f, QPoint souris)
{
    const double c = coefzoom * f;
    if (!(c >= ZoomMin && c <= ZoomMax && WImg * c <= TailleMax && HImg * c <= TailleMax))
        return false;
    const int left = std::min(0, Panneau.left() - Arrondi(souris.x() * (f - 1.0)));
    const int top = std::min(0, Panneau.top() - Arrondi(souris.y() * (f - 1.0)));
    coefzoom = c;
    Panneau = QRect(left, top, Arrondi(WImg * c), Arrondi(HImg * c));
    return true;
}

void TVueDecalq::Defiler(int h, int v)
{
    Panneau.moveTo(-std::max(0, h), -std::max(0, v));
}

TVueDecalq::TDefil TVueDecalq::Defil(int taille, int visible, int origine)
{
    TDefil d;
    // A zoom about a point beside a small picture may have pushed it further
    // than its size asks: the bar reaches back to it.
    d.Max = std::max({0, taille - visible, -origine});
    d.PasGrand = d.Max / 10;
    d.PasPetit = d.PasGrand / 10;
    d.Position = -origine;
    return d;
}

QString TVueDecalq::TexteEtat() const
{
    return Formater(QStringLiteral("L=%d T=%d W=%d H=%d"), Panneau.left(), Panneau.top(),
                    Panneau.width(), Panneau.height());
}

int TVueDecalq::Molette(int delta)
{
    // A turn of direction starts a new sum, so a step is never half-undone.
    if ((delta > 0 && FCumulMolette < 0) || (delta < 0 && FCumulMolette > 0))
        FCumulMolette = 0;
    FCumulMolette += std::clamp(delta, -100000, 100000);
    const int pas = FCumulMolette / 120;
    FCumulMolette -= pas * 120;
    return pas;
}

QPoint TVueDecalq::PixelImage(QPoint p) const
{
    return QPoint(Arrondi(p.x() / coefzoom), Arrondi(p.y() / coefzoom));
}

QPoint TVueDecalq::PointAffiche(QPoint pixel) const
{
    return QPoint(Arrondi(pixel.x() * coefzoom), Arrondi(pixel.y() * coefzoom));
}

} // namespace orvane
