/*
 * Gives the page control a tab bar that asks before the user changes the page. A mouse press on
 * another tab, a wheel turn, or an arrow, Home or End key on the bar goes through ChangementPermis
 * first. So does Ctrl with Tab, Backtab, PageUp or PageDown on the widget. A refused event is
 * accepted and dropped, and any other event goes to Qt's own handler.
 */
#include "controls/TPageControl.h"

#include "shared/Garde.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace orvane {

namespace {

// The tab bar lets the page control refuse a change before it happens: Qt
// has no "changing" signal.
class TBarreVeto : public QTabBar
{
public:
    explicit TBarreVeto(TPageControl *pc)
        : QTabBar(pc)
        , FPC(pc)
    {
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        const int ix = tabAt(e->position().toPoint());
        // Only a left press on a tab other than the current one asks; a press on the current tab
        // or outside any tab (ix is -1) never does.
        if (e->button() == Qt::LeftButton && ix >= 0 && ix != currentIndex() && !FPC->ChangementPermis()) {
            e->accept();
            return;
        }
        QTabBar::mousePressEvent(e);
    }
    void wheelEvent(QWheelEvent *e) override
    {
        // Every wheel turn asks, even one that would not move the current tab.
        if (!FPC->ChangementPermis()) {
            e->accept();
            return;
        }
        QTabBar::wheelEvent(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!FPC->ChangementPermis()) {
                e->accept();
                return;
            }
            break;
        default:
            break;
        }
        QTabBar::keyPressEvent(e);
    }

private:
    TPageControl *FPC;
};

} // namespace

TPageControl::TPageControl(QWidget *parent)
    : QTabWidget(parent)
{
    // Qt expects setTabBar before any tab is added, so the bar is set in the constructor.
    setTabBar(new TBarreVeto(this));
}

bool TPageControl::ChangementPermis() const
{
    if (!OnChanging)
        return true;
    bool permis = false;
    // permis starts false, so a call to OnChanging that does not complete leaves the change
    // refused.
    Garder([&] { permis = OnChanging(); });
    return permis;
}

void TPageControl::keyPressEvent(QKeyEvent *e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool navigation = ctrl
        && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_PageUp
            || e->key() == Qt::Key_PageDown);
    // With one page or none no change can happen, so OnChanging is not asked.
    if (navigation && count() > 1 && !ChangementPermis()) {
        e->accept();
        return;
    }
    QTabWidget::keyPressEvent(e);
}

} // namespace orvane
