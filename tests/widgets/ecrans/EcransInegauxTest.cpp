// Two screens of different heights side by side: 1000 x 700, then 1000 x 1000.
#include "shared/Fiches.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QRect Bas(0, 0, 1000, 700);
const QRect Haut(1000, 0, 1000, 1000);

// A window is kept on screen by the rule of the screens it stands on (under
// its top-left corner when no size of its own was given): the lower screen
// here, though its centre lies over the taller one. It moves up to fit that
// screen, its size and its left unchanged.
TEST(EcransInegaux, AWindowIsKeptOnTheScreenItStandsOn)
{
    QList<QRect> zones;
    const auto ecrans = QGuiApplication::screens();
    for (const QScreen *e : ecrans)
        zones.append(e->availableGeometry());
    ASSERT_EQ(zones, (QList<QRect>{Bas, Haut}));

    QWidget w;
    w.setGeometry(900, 600, 400, 300);
    GarderFicheDansEcran(&w);
    EXPECT_EQ(w.frameGeometry(), QRect(900, 400, 400, 300));
}

} // namespace
