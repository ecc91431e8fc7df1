#pragma once

#include "output/TScriptTrace.h"
#include "output/TVueTrace.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace orvane {

// The shared drawing surface: fits a world box into its paint box, paints a
// drawing script, pans with a mouse drag, zooms with the wheel about the
// cursor and copies what it shows to the clipboard. Whichever window shows a
// drawing re-hosts it.
class TFrmPbx : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmPbx(QWidget *parent = nullptr);

    QPointer<QWidget> ParentForm;
    QWidget *PnPbx;
    QWidget *PBx;
    QWidget *PnBtn;
    QPushButton *BtTracePP;

    void SetParents(QWidget *f, QWidget *p);
    void GetParents(QWidget *&f, QWidget *&p) const;
    void Init(double xmin, double ymin, double xmax, double ymax);
    void Trace(const QString &txtra, QColor clrFond);
    void FrameResize();
    void BtTracePPClick();

    const QString &Ftxtra() const { return FScriptTexte; }
    const TVueTrace &Vue() const { return FVue; }
    QColor Fond() const { return FFond; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    friend class TPaintBoxPbx;
    void Disposer();
    void Refit();
    void PBxPaint(QPainter &p);
    void PbxMouseDown(QPoint p);
    void PbxMouseUp(QPoint p);

    QString FScriptTexte;
    TScriptTrace FScript;
    TVueTrace FVue;
    QColor FFond = Qt::black;
    QSize FTailleAjustee;
    QImage FTampon; // the paint box's pixels, painted in one pass
};

// The one drawing frame of the program.
extern QPointer<TFrmPbx> FrmPbx;
void CreerFrmPbx(QWidget *proprietaire, QWidget *parent);

} // namespace orvane
