// The main window on one 1024 x 768 screen, a laptop's alone.
#include "EcransEssai.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QRect Ecran(0, 0, 1024, 768);

// A width once spread over two screens, from the settings (true) or from the
// user through the window system (false), counts only as far as the lone
// screen shows it: the window fills the screen's width, on every tab and page.
class UnEcran : public EcransEssai, public testing::WithParamInterface<bool>
{
};

TEST_P(UnEcran, AWidthPastTheScreenIsFitted)
{
    const auto ecrans = QGuiApplication::screens();
    ASSERT_EQ(ecrans.size(), 1);
    ASSERT_EQ(ecrans.first()->availableGeometry(), Ecran);
    const QRect bornes(150, 20, 1700, 650);
    DemarrerA(bornes, GetParam());
    ParcourirPages([&](int onglet, int page) {
        const QRect cadre = F->frameGeometry();
        EXPECT_TRUE(Ecran.contains(cadre)) << onglet << ' ' << page << ": " << testing::PrintToString(cadre);
        EXPECT_EQ(cadre.width(), Ecran.width()) << onglet << ' ' << page;
        EXPECT_EQ(F->height(), bornes.height()) << onglet << ' ' << page;
    });
}

INSTANTIATE_TEST_SUITE_P(ReglagesOuUtilisateur, UnEcran, testing::Bool());

} // namespace
