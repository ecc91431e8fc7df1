#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

namespace orvane {

class TModeleDecalq;
class TVueDecalq;

// The tracing window's viewport: paints the part of the picture it shows at
// the current zoom, and the tracing over it, and hands its mouse on.
class TPBxDecalq : public QWidget
{
    Q_OBJECT

public:
    TPBxDecalq(const QImage &image, const TVueDecalq &vue, const TModeleDecalq &modele,
               QWidget *parent = nullptr);

    // Only the exposed part of the picture is scaled; the picture is never
    // copied.
    static void PeindreImage(QPainter &p, const QRect &expose, const QImage &image, const TVueDecalq &vue);
    static void PeindreTrace(QPainter &p, const TModeleDecalq &m, const TVueDecalq &vue);

signals:
    // Positions in the viewport's own pixels.
    void SourisDeplacee(QPoint pos);
    void Clic(QPoint pos);
    void Molette(int delta, QPoint pos);
    void Redimensionne();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    const QImage &FImage;
    const TVueDecalq &FVue;
    const TModeleDecalq &FModele;
};

} // namespace orvane
