/*
 * A viewport widget that paints a picture and, over it, a tracing. It reads an image, a view and a
 * model through stored const references, so each paint shows their current state, it never changes
 * them, and they must outlive the widget. paintEvent first paints the exposed part of the picture,
 * scaled into the view's panel, and then the tracing in panel coordinates through the view's
 * PointAffiche. Mouse moves, left presses, wheel turns and resizes are only passed on as signals,
 * with positions in the widget's own pixels.
 */
#include "app/TPBxDecalq.h"

#include "app/TModeleDecalq.h"
#include "app/TVueDecalq.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include <cstdlib>

namespace orvane {

namespace {

// Colours of the intrados line and crosses, the extrados line and crosses, and the origin's
// reference lines.
const QColor Intrados(255, 0, 0);
const QColor Extrados(0, 128, 0);
const QColor Origine(0, 0, 255);

// Draws a cross 11 pixels wide and high, centred on c, in the painter's current pen.
void Croix(QPainter &p, QPoint c)
{
    p.drawLine(c.x() - 5, c.y(), c.x() + 5, c.y());
    p.drawLine(c.x(), c.y() - 5, c.x(), c.y() + 5);
}

void Trait(QPainter &p, const QColor &c, int largeur)
{
    p.setPen(QPen(c, largeur));
}

} // namespace

TPBxDecalq::TPBxDecalq(const QImage &image, const TVueDecalq &vue, const TModeleDecalq &modele,
                       QWidget *parent)
    : QWidget(parent), FImage(image), FVue(vue), FModele(modele)
{
    // Moves are reported even with no button held, so SourisDeplacee follows the mouse all the
    // time.
    setMouseTracking(true);
    // Qt need not erase the background, because PeindreImage fills the whole exposed rectangle
    // before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void TPBxDecalq::PeindreImage(QPainter &p, const QRect &expose, const QImage &image, const TVueDecalq &vue)
{
    // Grey shows wherever the exposed area lies outside the panel.
    p.fillRect(expose, QColor(128, 128, 128));
    const QRect panneau = vue.Panneau;
    const QRect cible = expose & panneau;
    if (image.isNull() || cible.isEmpty())
        return;
    // Screen pixels per picture pixel: a panel 800 wide showing a picture 400 wide gives sx = 2.
    // isNull above rules out a zero-sized picture.
    const double sx = double(panneau.width()) / image.width();
    const double sy = double(panneau.height()) / image.height();
    // The picture pixels behind the exposed part, whole pixels so that
    // partial repaints join without a seam.
    const QRectF vue0((cible.left() - panneau.left()) / sx, (cible.top() - panneau.top()) / sy,
                      cible.width() / sx, cible.height() / sy);
    // Rounded out to whole pixels and cut to the picture, so the source never reaches outside it.
    // With sx = 2 and cible starting 3 pixels into the panel, the source starts at 1.5 and is
    // aligned to 1.
    const QRect source = vue0.toAlignedRect() & image.rect();
    if (source.isEmpty())
        return;
    p.save();
    p.setClipRect(cible);
    // After translate and scale, picture coordinates land on the screen, so the same rectangle
    // serves as both target and source.
    p.translate(panneau.topLeft());
    p.scale(sx, sy);
    // Pixel-exact when zoomed in (points are placed on pixels), smooth when
    // a whole scan is shrunk into the window.
    p.setRenderHint(QPainter::SmoothPixmapTransform, sx < 1.0);
    p.drawImage(QRectF(source), image, QRectF(source));
    p.restore();
}

void TPBxDecalq::PeindreTrace(QPainter &p, const TModeleDecalq &m, const TVueDecalq &vue)
{
    p.save();
    p.translate(vue.Panneau.topLeft());
    auto aff = [&vue](int x, int y) { return vue.PointAffiche(QPoint(x, y)); };
    const QPoint ms = aff(m.MsPos.x(), m.MsPos.y());
    // While PriseCote is 2, a black line joins Cote1 to MsPos.
    if (m.PriseCote == 2) {
        Trait(p, Qt::black, 1);
        p.drawLine(aff(m.Cote1.x(), m.Cote1.y()), ms);
    }
    const int page = m.Page;
    // Pages are compared by order, so the intrados is drawn on its own page and on every later
    // one. Only on the intrados page does it run on to MsPos, and only when there is at least one
    // joint.
    if (page >= TModeleDecalq::pgIntrados) {
        QPolygon intra;
        for (const TJtPix &j : m.jtspix)
            intra << aff(j.xi, j.yi);
        if (page == TModeleDecalq::pgIntrados && !intra.isEmpty())
            intra << ms;
        Trait(p, Intrados, 2);
        p.drawPolyline(intra);
    }
    if (page >= TModeleDecalq::pgExtrados) {
        QPolygon extra;
        for (const TJtPix &j : m.jtspix)
            extra << aff(j.xe, j.ye);
        Trait(p, Extrados, 2);
        p.drawPolyline(extra);
    }
    // Each joint gets two crosses, numbered from 1. PointSel1 = k thickens the intrados cross of
    // joint k, and -k thickens its extrados cross; for example, -2 thickens the second joint's
    // extrados.
    if (page == TModeleDecalq::pgModif) {
        for (int k = 1; k <= int(m.jtspix.size()); ++k) {
            const TJtPix &j = m.jtspix[k - 1];
            Trait(p, Intrados, m.PointSel1 == k ? 3 : 1);
            Croix(p, aff(j.xi, j.yi));
            Trait(p, Extrados, m.PointSel1 == -k ? 3 : 1);
            Croix(p, aff(j.xe, j.ye));
        }
    }
    // When Calq is set, the reference axes through XrefPix and YrefPix span the whole picture,
    // from 0 to WImg and from 0 to HImg.
    if ((page == TModeleDecalq::pgOrigine || page == TModeleDecalq::pgValidation) && m.Calq) {
        Trait(p, Origine, 1);
        p.drawLine(aff(0, m.Calq->YrefPix), aff(m.WImg, m.Calq->YrefPix));
        p.drawLine(aff(m.Calq->XrefPix, 0), aff(m.Calq->XrefPix, m.HImg));
    }
    p.restore();
}

void TPBxDecalq::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    PeindreImage(p, e->rect(), FImage, FVue);
    PeindreTrace(p, FModele, FVue);
}

void TPBxDecalq::mouseMoveEvent(QMouseEvent *e)
{
    emit SourisDeplacee(e->position().toPoint());
}

void TPBxDecalq::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit Clic(e->position().toPoint());
}

void TPBxDecalq::wheelEvent(QWheelEvent *e)
{
    emit Molette(e->angleDelta().y(), e->position().toPoint());
    // Accepted, so the wheel does not also go to the parent.
    e->accept();
}

void TPBxDecalq::resizeEvent(QResizeEvent *)
{
    emit Redimensionne();
}

} // namespace orvane
