/*
 * Shows the undo/redo list as a popup and returns the chosen entry. Preparer fills the list from
 * CRLF-separated text and sizes the popup. Attendre then shows it, puts the pointer on the first
 * row and runs a local loop until hideEvent emits Ferme. Moves over the list set Fsavix to the row
 * under the pointer plus one, and the delegate draws rows below that bold italic. A release sets
 * Fnbsel and closes; leaving the popup closes it with -1. A 200 ms timer extends the mark while
 * the pointer rests on the bottom margin.
 */
#include "controls/TFSelUR.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Entries above the one under the pointer are written bold italic: they are
// the records a click undoes.
class TDelegueSelUR : public QStyledItemDelegate
{
public:
    TDelegueSelUR(TFSelUR *f)
        : QStyledItemDelegate(f)
        , FForm(f)
    {
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        // Selection and hover highlighting are dropped so that only the font shows which rows are
        // marked.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        // Rows 0..Fsavix-1 are marked: Fsavix 3 marks the first three.
        if (index.row() < FForm->Fsavix) {
            o.font.setBold(true);
            o.font.setItalic(true);
        }
        QStyledItemDelegate::paint(p, o, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Fixed row height, the same HauteurLigne Preparer uses to compute the popup height.
        s.setHeight(TFSelUR::HauteurLigne);
        return s;
    }

private:
    TFSelUR *FForm;
};

} // namespace

TFSelUR::TFSelUR(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , FLB(new QListWidget(this))
    , FPnMrg(new QWidget(this))
    , FTimRpt(new QTimer(this))
{
    // The popup lives on the stack in SelectionnerActionsUR, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(1, 1, 1, 1);
    disposition->setSpacing(0);
    FLB->setFrameShape(QFrame::NoFrame);
    FLB->setUniformItemSizes(true);
    FLB->setSelectionMode(QAbstractItemView::NoSelection);
    FLB->setFocusPolicy(Qt::NoFocus);
    FLB->setMouseTracking(true);
    FLB->setItemDelegate(new TDelegueSelUR(this));
    // Filters on the viewport, the margin and the popup itself, so moves and releases are seen
    // anywhere inside.
    FLB->viewport()->installEventFilter(this);
    FLB->viewport()->setMouseTracking(true);
    FPnMrg->setFixedHeight(HauteurMarge);
    FPnMrg->setAutoFillBackground(true);
    FPnMrg->setBackgroundRole(QPalette::Base);
    FPnMrg->setMouseTracking(true);
    FPnMrg->installEventFilter(this);
    setMouseTracking(true);
    installEventFilter(this);
    disposition->addWidget(FLB);
    disposition->addWidget(FPnMrg);
    FTimRpt->setInterval(200);
    connect(FTimRpt, &QTimer::timeout, this, &TFSelUR::TimRptTimer);
    // Runs from construction on; hideEvent stops it.
    FTimRpt->start();
}

int TFSelUR::LargeurPopup(int largeurTexte, int cadre, int largMin, int largMax)
{
    // Example: text 120, frame 25 gives 150; min 100 keeps 150; max 500 keeps 150. A largMax of 0
    // or less means no cap.
    int l = qMax(largeurTexte + cadre + 5, largMin);
    if (largMax > 0)
        l = qMin(l, largMax);
    return l;
}

void TFSelUR::Preparer(QWidget *ctl, int x, int y, const QString &texte, int hauteur, int largMin,
                       int largMax)
{
    if (ctl)
        FLB->setFont(ctl->font());
    // Splitting an empty string would yield one empty entry, so empty text gives none.
    const QStringList entrees = texte.isEmpty() ? QStringList() : texte.split(QStringLiteral("\r\n"));
    FLB->addItems(entrees);
    // Marked entries are bold italic: the widest form sets the width.
    QFont marque = FLB->font();
    marque.setBold(true);
    marque.setItalic(true);
    const QFontMetrics fm(marque);
    int largeurTexte = 0;
    for (const QString &e : entrees)
        largeurTexte = qMax(largeurTexte, fm.horizontalAdvance(e));
    const int cadre = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * FLB->frameWidth() + 4;
    // Without a given height: rows times 17 plus the 19-pixel margin, at least one row; 3 entries
    // give 70.
    const int h = hauteur > 0 ? hauteur : qMax(1, int(entrees.size())) * HauteurLigne + HauteurMarge;
    setGeometry(x - 1, y - 1, LargeurPopup(largeurTexte, cadre, largMin, largMax), h);
    // -1 until a release, so closing any other way reports no choice.
    Fnbsel = -1;
    Fsavix = 0;
}

int TFSelUR::Attendre()
{
    QEventLoop boucle;
    connect(this, &TFSelUR::Ferme, &boucle, &QEventLoop::quit);
    show();
    // The pointer goes onto the first entry, so that a click right away
    // undoes one record.
    QCursor::setPos(x() + 1 + width() / 2, y() + 1 + 5);
    // Ferme comes only from hideEvent, so the loop runs only if the popup actually showed;
    // otherwise nothing would quit it.
    if (isVisible())
        boucle.exec();
    return Fnbsel;
}

int TFSelUR::SelectionnerActionsUR(QWidget *ctl, int x, int y, const QString &texte, int hauteur,
                                   int largMin, int largMax)
{
    TFSelUR f;
    f.Preparer(ctl, x, y, texte, hauteur, largMin, largMax);
    return f.Attendre();
}

void TFSelUR::paintEvent(QPaintEvent *)
{
    // A thin border sets the list apart from the window under it.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFSelUR::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    FTimRpt->stop();
    // Ends the loop in Attendre.
    emit Ferme();
}

bool TFSelUR::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseMove)
        SourisBougee(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
    else if (e->type() == QEvent::MouseButtonRelease) {
        SourisRelachee(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
        // The release is consumed so the list view does not act on it.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TFSelUR::SourisBougee(const QPoint &global)
{
    const QPoint p = mapFromGlobal(global);
    // Leaving the popup on any side cancels: no choice, closed.
    if (p.x() < 0 || p.x() > width() || p.y() < 0 || p.y() > height()) {
        Fnbsel = -1;
        close();
        return;
    }
    const QPoint pl = FLB->viewport()->mapFromGlobal(global);
    if (!FLB->viewport()->rect().contains(pl))
        return;
    const int ix = FLB->indexAt(pl).row();
    // Repaints only when the marked count changes.
    if (ix >= 0 && ix + 1 != Fsavix) {
        Fsavix = ix + 1;
        FLB->viewport()->update();
    }
}

void TFSelUR::SourisRelachee(const QPoint &global)
{
    const QPoint pl = FLB->viewport()->mapFromGlobal(global);
    // A release left or right of the list is ignored and the popup stays open.
    if (pl.x() < 0 || pl.x() >= FLB->viewport()->width())
        return;
    if (FLB->viewport()->rect().contains(pl)) {
        const int ix = FLB->indexAt(pl).row();
        // Released below the last row chooses the count, one past the last index.
        Fnbsel = ix >= 0 ? ix : FLB->count();
    } else {
        Fnbsel = -1;
    }
    close();
}

// Holding the pointer on the bottom margin marks one more entry every tick.
void TFSelUR::TimRptTimer()
{
    if (!isVisible())
        return;
    const QPoint p = mapFromGlobal(QCursor::pos());
    // Stops at the last row so Fsavix stays a valid item for scrolling; the newly marked row is
    // scrolled into view.
    if (p.y() >= FPnMrg->y() && Fsavix < FLB->count() - 1) {
        ++Fsavix;
        FLB->scrollToItem(FLB->item(Fsavix));
        FLB->viewport()->update();
    }
}

} // namespace orvane
