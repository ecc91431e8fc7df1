/*
 * A hand-drawn strip of tabs with four navigation buttons on its right. Every tab's state (labels,
 * objects, selection, first visible tab, drag) lives in FModele; the widget lays the strip out,
 * paints it and turns mouse events into model calls. A left press selects a tab, with Ctrl or
 * Shift choosing the mode. Dragging past a threshold starts the repeat timer and computes an
 * insertion point, and the release hands the drag's index to OnDropTabs. Painting runs from the
 * first visible tab until the zone is full, records the last tab that fits whole, and marks the
 * drop place with a bar.
 */
#include "controls/TCustomTabsZQ.h"

#include "controls/TTabsNavButton.h"
#include "shared/Garde.h"
#include "shared/RegistreIds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

namespace orvane {

namespace {

// Space right of the tab zone: the four buttons and a margin.
constexpr int LargeurHorsZone = 70;

// Ctrl wins when both Ctrl and Shift are held.
TModeleTabsZQ::TModeSel ModeSel(Qt::KeyboardModifiers m)
{
    if (m & Qt::ControlModifier)
        return TModeleTabsZQ::msCtrl;
    if (m & Qt::ShiftModifier)
        return TModeleTabsZQ::msShift;
    return TModeleTabsZQ::msSimple;
}

} // namespace

TCustomTabsZQ::TCustomTabsZQ(QWidget *parent)
    : QWidget(parent)
    , FRptTimer(new QTimer(this))
{
    // Before the strip has a parent its font is not final: tabs count 50.
    FModele.LargeurTexte = [this](const QString &s) {
        return parentWidget() ? fontMetrics().horizontalAdvance(s) : 30;
    };
    // The model asks the virtual CanChangeSel, so a subclass can refuse a selection change.
    FModele.PeutChangerSel = [this](int ix, const QString &sel) { return CanChangeSel(ix, sel); };
    // The first repeat comes after 400 ms; DefilerAuto then shortens the interval to 100 ms.
    FRptTimer->setInterval(400);
    connect(FRptTimer, &QTimer::timeout, this, &TCustomTabsZQ::DefilerAuto);
    for (int i = 0; i < 4; ++i) {
        // The buttons are numbered 1 to 4, and each one's Naviguer goes to the model's Naviguer.
        Fbtns[i] = new TTabsNavButton(i + 1, this);
        connect(Fbtns[i], &TTabsNavButton::Naviguer, this, &TCustomTabsZQ::Naviguer);
    }
    // Starts one row high; Disposer then sets the minimum size, the tab zone and the button
    // places.
    resize(241, FMargeHaute + 29);
    Disposer();
}

void TCustomTabsZQ::SetMargeHaute(int v)
{
    FMargeHaute = v;
    Disposer();
    update();
}

void TCustomTabsZQ::SetTabsHeight(int v)
{
    // Kept at 19 or more but no more than height - 5, and the upper bound wins: at height 22 it
    // gives 17.
    FTabsHeight = qMin(qMax(v, 19), height() - 5);
    update();
}

void TCustomTabsZQ::SetTabsBoutons(bool v)
{
    FTabsBoutons = v;
    Disposer();
    update();
}

void *TCustomTabsZQ::GetObjet(int ix) const
{
    // The model holds objects as ints, converted by IdentiteObjet and ObjetIdentite.
    return ObjetIdentite(std::uint32_t(FModele.GetObjet(ix)));
}

void TCustomTabsZQ::SetObjet(int ix, const void *obj)
{
    FModele.SetObjet(ix, int(IdentiteObjet(obj)));
}

int TCustomTabsZQ::IndexObjet(const void *obj) const
{
    return FModele.IndexObjet(int(IdentiteObjet(obj)));
}

int TCustomTabsZQ::AddTabObjet(const QString &valeur, const void *obj)
{
    // Every change to the list of tabs emits OnChange and repaints.
    const int ix = FModele.AjouterTab(valeur, int(IdentiteObjet(obj)));
    Change();
    update();
    return ix;
}

void TCustomTabsZQ::InsertTabObjet(int index, const QString &valeur, const void *obj)
{
    FModele.InsererTab(index, valeur, int(IdentiteObjet(obj)));
    Change();
    update();
}

void TCustomTabsZQ::DeleteTab(int index)
{
    FModele.SupprimerTab(index);
    Change();
    update();
}

TTabsNavButton *TCustomTabsZQ::GetBtn(int index) const
{
    // Returns null for an index outside 0..3.
    return index >= 0 && index < 4 ? Fbtns[index] : nullptr;
}

bool TCustomTabsZQ::CanChangeSel(int, const QString &)
{
    return true;
}

void TCustomTabsZQ::Change()
{
    emit OnChange();
}

void TCustomTabsZQ::ChangeSel()
{
    emit OnChangeSel();
}

void TCustomTabsZQ::Naviguer(int bouton)
{
    FModele.Naviguer(bouton);
    update();
}

void TCustomTabsZQ::DefilerAuto()
{
    // Each drag starts the timer at 400 ms, and after the first tick it repeats at 100 ms.
    FRptTimer->setInterval(100);
    if (FModele.DefilerAuto())
        update();
}

// The strip never gets narrower than its first visible tab and the buttons,
// nor lower than one row of tabs.
void TCustomTabsZQ::Disposer()
{
    int hauteurMin = FMargeHaute + 29;
    // In button mode the margin itself is capped so that buttons 22 high fit: at height 40 it may
    // be no more than (40 - 22) / 2 = 9. The minimum height is then the margin + 29, and never
    // below 24.
    if (FTabsBoutons) {
        hauteurMin = qMax(hauteurMin, 24);
        FMargeHaute = qMin(FMargeHaute, (qMax(height(), hauteurMin) - 22) / 2);
        hauteurMin = qMax(FMargeHaute + 29, 24);
    }
    setMinimumSize(FModele.LargeurTab(FModele.PremierTab()) + 88, hauteurMin);
    // The zone is the width minus the buttons' 70 pixels. It must be set before PlacerBoutons,
    // which places the buttons from it.
    FModele.SetZoneTabsWidth(width() - LargeurHorsZone);
    PlacerBoutons();
}

void TCustomTabsZQ::PlacerBoutons()
{
    // With a zone of 171, the buttons sit at x 172, 189, 206 and 223, 3 pixels below the margin.
    for (int i = 0; i < 4; ++i)
        Fbtns[i]->move(FModele.ZoneTabsWidth() + 1 + 17 * i, FMargeHaute + 3);
}

void TCustomTabsZQ::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Disposer();
}

void TCustomTabsZQ::mousePressEvent(QMouseEvent *e)
{
    const int x = e->position().toPoint().x();
    // Only left presses inside the zone count. XmsDown keeps the press as the start point for the
    // drag threshold.
    if (e->button() == Qt::LeftButton && x >= 0 && x < FModele.ZoneTabsWidth()) {
        FModele.XmsDown = x;
        const int ix = FModele.TabEnX(x);
        if (ix >= 0) {
            // The owner's handler is handed to the model before each selection, so the model
            // always calls the current one.
            FModele.OnSelectTab = OnSelectTab;
            const TModeleTabsZQ::TModeSel mode = ModeSel(e->modifiers());
            Garder([&] {
                if (FModele.Selectionner(ix, mode))
                    ChangeSel();
            });
        }
    }
    // Repaints after every press, even one outside the zone.
    update();
}

bool TCustomTabsZQ::SelectionnerPourMenu(const QPoint &p)
{
    // Outside the zone the model gets -1. Comparing SelTabs before and after makes OnChangeSel
    // fire only on a real change.
    const int ix = p.x() >= 0 && p.x() < FModele.ZoneTabsWidth() ? FModele.TabEnX(p.x()) : -1;
    const QString avant = FModele.SelTabs();
    FModele.OnSelectTab = OnSelectTab;
    if (!FModele.SelectionnerPourMenu(ix))
        return false;
    if (FModele.SelTabs() != avant)
        ChangeSel();
    update();
    return true;
}

void TCustomTabsZQ::mouseMoveEvent(QMouseEvent *e)
{
    const int x = e->position().toPoint().x();
    // Ignored unless the left button is held, the mouse has passed the threshold from XmsDown, and
    // it is inside the zone.
    if (!(e->buttons() & Qt::LeftButton) || !TModeleTabsZQ::DepasseSeuil(x, FModele.XmsDown)
        || x < 0 || x >= FModele.ZoneTabsWidth())
        return;
    // A running timer is also what marks a drag for mouseReleaseEvent.
    if (!FRptTimer->isActive())
        FRptTimer->start(400);
    if (FModele.CalculerInsertion(x) && FModele.MoveTabs() == 0)
        update();
}

void TCustomTabsZQ::mouseReleaseEvent(QMouseEvent *)
{
    // The dragged index is taken and handed to OnDropTabs before FinGlisser is called and the
    // timer stops.
    if (FRptTimer->isActive()) {
        const int ix = FModele.DraggingTabsIndex();
        if (OnDropTabs)
            Garder([&] { OnDropTabs(ix); });
        FModele.FinGlisser();
        FRptTimer->stop();
    }
    update();
}

void TCustomTabsZQ::PeindreTab(QPainter &p, const QRect &r, bool selectionne, bool peindreFond)
{
    const QPalette &pal = palette();
    // Button mode: the rectangle is inset by 2, with a frame 3 wide when selected and 1 wide
    // otherwise. The adjust keeps a wide pen inside b; with ep = 3 it moves in by 1 at the top
    // left and by 2 at the bottom right.
    if (FTabsBoutons) {
        const QRect b = r.adjusted(2, 2, -2, -2);
        if (peindreFond)
            p.fillRect(b, p.brush());
        const int ep = selectionne ? 3 : 1;
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal.color(QPalette::WindowText), ep, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.drawRect(b.adjusted(ep / 2, ep / 2, -(ep + 1) / 2, -(ep + 1) / 2));
        p.restore();
        return;
    }
    // Tab shape hanging from the rule: a selected tab is 2 pixels taller and
    // joined to the area above it.
    const int haut = selectionne ? r.top() : r.top() + 2;
    const int bas = r.bottom();
    const int gauche = r.left();
    const int droite = r.right() - 1;
    // A five-point outline whose bottom-right corner is cut by a 3-pixel diagonal.
    const QPolygon corps({QPoint(gauche, haut), QPoint(droite, haut), QPoint(droite, bas - 3),
                          QPoint(droite - 3, bas), QPoint(gauche, bas)});
    p.save();
    // Paints over the rule's two lines in the window colour, so the selected tab joins the area
    // above.
    if (selectionne)
        p.fillRect(QRect(gauche, r.top(), droite - gauche + 1, 2), pal.color(QPalette::Window));
    if (peindreFond) {
        p.setPen(Qt::NoPen);
        // Filled with the brush set by paintEvent or OnDrawTab, only when asked; the pen is off
        // because the edges are drawn next.
        p.drawPolygon(corps);
    }
    // Dark right and bottom edges, a shadow one pixel outside them, and a left edge that is light
    // when selected and mid otherwise.
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(droite, haut, droite, bas - 3);
    p.drawLine(droite, bas - 3, droite - 3, bas);
    p.drawLine(droite - 3, bas, gauche, bas);
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(droite + 1, haut + 1, droite + 1, bas - 2);
    p.drawLine(droite - 2, bas + 1, gauche + 1, bas + 1);
    p.setPen(selectionne ? pal.color(QPalette::Light) : pal.color(QPalette::Mid));
    p.drawLine(gauche, haut, gauche, bas);
    p.restore();
}

void TCustomTabsZQ::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int zone = FModele.ZoneTabsWidth();
    // Clipping to the zone keeps a partly shown last tab from running under the buttons.
    p.setClipRect(0, 0, qMax(zone, 0), height());
    if (!FTabsBoutons) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, FMargeHaute, zone, FMargeHaute);
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(0, FMargeHaute + 1, zone, FMargeHaute + 1);
    }
    int x = 0;
    int xBarre = -1;
    const int glisse = FModele.DraggingTabsIndex();
    const int n = FModele.TabsCount();
    for (int ix = FModele.PremierTab(); ix < n && x < zone; ++ix) {
        const int l = FModele.LargeurTab(ix);
        // Font, brush and pen are reset for each tab, since OnDrawTab may change them and may ask
        // for the background through peindreFond.
        p.setFont(font());
        p.setBrush(palette().brush(QPalette::Button));
        p.setPen(palette().color(QPalette::ButtonText));
        bool peindreFond = false;
        if (OnDrawTab)
            OnDrawTab(ix, p, peindreFond);
        const QRect r(x, FMargeHaute, l, FTabsHeight + 1);
        // The pen is saved around PeindreTab so the label uses the pen OnDrawTab chose.
        const QPen plume = p.pen();
        PeindreTab(p, r, FModele.GetSelection(ix), peindreFond);
        p.setPen(plume);
        p.drawText(r.adjusted(5, 5, -3, -3), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   FModele.GetTab(ix));
        // Records the last tab that fits whole. With a zone of 200 and tabs 80 wide, the second
        // tab ends at 160 and is recorded; the third ends at 240 and is not.
        if (x + l <= zone)
            FModele.SetDernierTab(ix);
        if (ix == glisse)
            xBarre = x;
        x += l;
        // Puts the bar at the left edge of the dragged index. This also covers an index one past
        // the last tab painted, where the bar lands on that tab's right edge.
        if (ix + 1 == glisse)
            xBarre = x;
    }
    // The bar is black, 3 pixels wide and centred on xBarre.
    if (glisse >= 0 && xBarre >= 0)
        p.fillRect(QRect(xBarre - 1, FMargeHaute, 3, FTabsHeight + 1), Qt::black);
}

} // namespace orvane
