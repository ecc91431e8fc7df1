/*
 * Provides a drawing frame with a paint box above a one-button bar. Trace parses a drawing script
 * and sets the background, Init sets the world box and refits the view, and the view is refitted
 * again when the frame's size really changes. Mouse presses, releases and the wheel are passed to
 * the view to pan and zoom. Each paint goes into an image buffer the size of the paint box, which
 * is then drawn in one pass. The frame follows its host's size through an event filter on the
 * parent, and SetParents moves that filter when the frame is re-hosted.
 */
#include "output/TFrmPbx.h"

#include "output/TPeintreTrace.h"
#include "shared/PressePapiersSysteme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

namespace orvane {

QPointer<TFrmPbx> FrmPbx;

namespace {
constexpr int HauteurBarre = 23;
constexpr int LargeurBouton = 100;
constexpr int HauteurBouton = 21;
} // namespace

// The paint box: hands its paint and mouse events to the frame.
class TPaintBoxPbx : public QWidget
{
public:
    TPaintBoxPbx(TFrmPbx *frame, QWidget *parent)
        : QWidget(parent)
        , FFrame(frame)
    {
        // The buffer covers every pixel, so Qt need not erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(12);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        FFrame->PBxPaint(p);
    }
    void mousePressEvent(QMouseEvent *e) override { FFrame->PbxMouseDown(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent *e) override { FFrame->PbxMouseUp(e->position().toPoint()); }
    void wheelEvent(QWheelEvent *e) override { FFrame->wheelEvent(e); }

private:
    TFrmPbx *FFrame;
};

TFrmPbx::TFrmPbx(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPbx"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);
    PnPbx = new QWidget(this);
    PnPbx->setAutoFillBackground(true);
    PBx = new TPaintBoxPbx(this, PnPbx);
    PnBtn = new QWidget(this);
    BtTracePP = new QPushButton(QStringLiteral("Tracé==>PP"), PnBtn);
    connect(BtTracePP, &QPushButton::clicked, this, &TFrmPbx::BtTracePPClick);
    resize(575, 399);
    // Starts with an empty script on black, so the first paint has a defined state.
    Trace(QString(), Qt::black);
    Disposer();
}

void TFrmPbx::Disposer()
{
    const int l = width();
    // Clamped so that a frame shorter than the bar gives an empty paint box rather than a negative
    // height.
    const int h = std::max(height() - HauteurBarre, 0);
    PnPbx->setGeometry(0, 0, l, h);
    PBx->setGeometry(0, 0, l, h);
    PnBtn->setGeometry(0, h, l, HauteurBarre);
    // Centres the button in the bar; for example, a width of 575 gives x = 237 and y = 1.
    BtTracePP->setGeometry(
        (l - LargeurBouton) / 2, (HauteurBarre - HauteurBouton) / 2, LargeurBouton, HauteurBouton);
}

void TFrmPbx::Refit()
{
    // The fitted size is recorded so that resizeEvent can ignore later events of the same size.
    FTailleAjustee = size();
    FVue.Ajuster(width(), height(), PBx->width(), PBx->height());
    PBx->update();
}

void TFrmPbx::FrameResize()
{
    // Fills its host's contents area; unlike resizeEvent, this path always refits, even when the
    // size has not changed.
    if (QWidget *p = parentWidget())
        setGeometry(p->contentsRect());
    Disposer();
    Refit();
}

void TFrmPbx::resizeEvent(QResizeEvent *)
{
    // Resize events held back while hidden arrive late, after a pan or a
    // zoom: only a real change of size refits.
    if (size() == FTailleAjustee)
        return;
    Disposer();
    Refit();
}

bool TFrmPbx::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        FrameResize();
    return QWidget::eventFilter(o, e);
}

void TFrmPbx::SetParents(QWidget *f, QWidget *p)
{
    // The filter moves from the old host to the new one, so only the current host's resizes reach
    // the frame.
    if (QWidget *avant = parentWidget())
        avant->removeEventFilter(this);
    ParentForm = f;
    setParent(p);
    if (p)
        p->installEventFilter(this);
    show();
    FrameResize();
}

void TFrmPbx::GetParents(QWidget *&f, QWidget *&p) const
{
    f = ParentForm;
    p = parentWidget();
}

void TFrmPbx::Init(double xmin, double ymin, double xmax, double ymax)
{
    FVue.Init(xmin, ymin, xmax, ymax);
    FrameResize();
}

void TFrmPbx::Trace(const QString &txtra, QColor clrFond)
{
    FScriptTexte = txtra;
    FScript.Analyser(txtra);
    FFond = clrFond;
    QPalette pal = PnPbx->palette();
    pal.setColor(QPalette::Window, clrFond);
    PnPbx->setPalette(pal);
    PBx->update();
}

void TFrmPbx::PBxPaint(QPainter &p)
{
    // The buffer is reallocated only when the paint box's size changes; for a zero size it is
    // null, and nothing is painted.
    if (FTampon.size() != PBx->size())
        FTampon = QImage(PBx->size(), QImage::Format_RGB32);
    if (FTampon.isNull())
        return;
    TParamsPeinture params;
    params.Fond = FFond;
    params.Police = PBx->font();
    params.CouleurTexte = PBx->palette().color(QPalette::WindowText);
    PeindreScript(FTampon, FScript, FVue, params);
    p.drawImage(0, 0, FTampon);
}

void TFrmPbx::PbxMouseDown(QPoint p)
{
    FVue.SourisEnfoncee(p);
}

void TFrmPbx::PbxMouseUp(QPoint p)
{
    FVue.SourisRelachee(p);
    PBx->update();
}

void TFrmPbx::wheelEvent(QWheelEvent *e)
{
    // The cursor is mapped into paint-box coordinates, so the zoom centres on the point under it.
    const QPoint c = PBx->mapFromGlobal(e->globalPosition()).toPoint();
    if (FVue.Molette(e->angleDelta().y(), c))
        PBx->update();
    // The event is accepted so the wheel does not also scroll a parent widget.
    e->accept();
}

void TFrmPbx::BtTracePPClick()
{
    TEcrivainPressePapiers pp;
    // grab copies the pixels as they are shown, including the current pan and zoom.
    pp.Image(PBx->grab().toImage());
    pp.Publier();
}

void CreerFrmPbx(QWidget *proprietaire, QWidget *parent)
{
    auto *f = new TFrmPbx(parent);
    f->ParentForm = proprietaire;
    // Unlike SetParents, this neither shows the frame nor fits it to its parent.
    if (parent)
        parent->installEventFilter(f);
    FrmPbx = f;
}

} // namespace orvane
