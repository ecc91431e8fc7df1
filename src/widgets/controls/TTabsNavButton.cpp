/*
 * Scroll button that emits Naviguer with its index on each click and keeps repeating it while
 * held. A left press starts the repeat timer at 400 ms, the first timeout sets it to 100 ms, and
 * the release stops it.
 */
#include "controls/TTabsNavButton.h"

#include "controls/IconeBouton.h"
#include "shared/Garde.h"

#include <QMouseEvent>
#include <QTimer>

namespace orvane {

namespace {

const char *const NomsBoutons[] = {"DEB", "PREC", "SVT", "FIN"};

} // namespace

TTabsNavButton::TTabsNavButton(int index, QWidget *parent)
    : QToolButton(parent)
    , FIndex(index)
{
    // qBound picks the name from the clamped index, so 0 gives "DEB" and 7 gives "FIN"; FIndex
    // keeps the raw value.
    const QString suffixe = QString::fromLatin1(NomsBoutons[qBound(1, index, 4) - 1]);
    setObjectName(QStringLiteral("TABSNAVBUTTON_") + suffixe);
    setIcon(IconeBouton(QStringLiteral("TABSZQ_") + suffixe));
    setIconSize(QSize(16, 16));
    setFixedSize(17, 17);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, Garde([this] { emit Naviguer(FIndex); }));
}

void TTabsNavButton::mousePressEvent(QMouseEvent *e)
{
    // The base handler runs first so that isDown() is already true when the timer ticks.
    QToolButton::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (!FRepeatTimer) {
        FRepeatTimer = new QTimer(this);
        connect(FRepeatTimer, &QTimer::timeout, this, &TTabsNavButton::Repeter);
    }
    // start(400) restores the first delay even after an earlier hold left the interval at 100 ms.
    FRepeatTimer->start(400);
}

void TTabsNavButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (FRepeatTimer)
        FRepeatTimer->stop();
    QToolButton::mouseReleaseEvent(e);
}

void TTabsNavButton::Repeter()
{
    // Held for 700 ms, the button repeats at 400, 500, 600 and 700 ms, then clicked adds one more
    // Naviguer on release.
    FRepeatTimer->setInterval(100);
    // isDown() is false once the pointer has left the pressed button.
    if (!isDown())
        return;
    // A failing repetition stops the repeating.
    if (!Garder([this] { emit Naviguer(FIndex); }))
        FRepeatTimer->stop();
}

} // namespace orvane
