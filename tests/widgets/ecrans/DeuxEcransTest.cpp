// The main window on two screens side by side, each 1000 x 700.
#include "EcransEssai.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QRect Gauche(0, 0, 1000, 700);
const QRect Droite(1000, 0, 1000, 700);

class DeuxEcrans : public EcransEssai
{
protected:
    void SetUp() override
    {
        EcransEssai::SetUp();
        QList<QRect> zones;
        const auto ecrans = QGuiApplication::screens();
        for (const QScreen *e : ecrans)
            zones.append(e->availableGeometry());
        ASSERT_EQ(zones.size(), 2);
        ASSERT_TRUE(zones.contains(Gauche) && zones.contains(Droite));
    }
};

// A window spread over both screens, by the settings (true) or by the user
// through the window system (false), keeps its bounds at start and through
// every tab and page.
class DeuxEcransEtendue : public DeuxEcrans, public testing::WithParamInterface<bool>
{
};

TEST_P(DeuxEcransEtendue, KeepsItsWidthOnEveryTabAndPage)
{
    const QRect bornes(150, 20, 1700, 650);
    DemarrerA(bornes, GetParam());
    // the restored left and top are those of the frame
    const QRect debut = F->geometry();
    ASSERT_EQ(debut.size(), bornes.size());
    ASSERT_TRUE(debut.intersects(Gauche) && debut.intersects(Droite));
    ParcourirPages([&](int onglet, int page) { EXPECT_EQ(F->geometry(), debut) << onglet << ' ' << page; });
    // Grown further by the program, it keeps both screens, and no more.
    F->resize(1900, 900);
    FOrvane->PC->setCurrentIndex(1);
    Repos();
    EXPECT_EQ(F->width(), 1900);
    EXPECT_TRUE(Gauche.united(Droite).contains(F->frameGeometry())) << testing::PrintToString(F->frameGeometry());
}

INSTANTIATE_TEST_SUITE_P(ReglagesOuUtilisateur, DeuxEcransEtendue, testing::Bool());

// A window the program grew past its screen is fitted to that screen alone,
// even when its growth reaches onto the other one.
class DeuxEcransAgrandie : public DeuxEcrans, public testing::WithParamInterface<QRect>
{
};

TEST_P(DeuxEcransAgrandie, IsFittedToTheScreenItStoodOn)
{
    const QRect ecran = GetParam();
    Demarrer();
    F->setGeometry(QRect(ecran.topLeft() + QPoint(30, 30), QSize(800, 600)));
    Repos();
    ASSERT_TRUE(ecran.contains(F->frameGeometry())) << testing::PrintToString(F->frameGeometry());
    // as a page whose layout asks for more would grow it
    F->resize(1300, 900);
    ParcourirPages([&](int onglet, int page) {
        EXPECT_TRUE(ecran.contains(F->frameGeometry()))
            << onglet << ' ' << page << ": " << testing::PrintToString(F->frameGeometry());
    });
}

INSTANTIATE_TEST_SUITE_P(GaucheOuDroite, DeuxEcransAgrandie, testing::Values(Gauche, Droite));

// A placement from the settings ends on the screens it stands on: fitted to
// them and moved inside, whatever part of it lay past the desktop.
struct Restauree
{
    QRect Bornes;
    QRect Ecrans;  // the work areas it ends in
};

void PrintTo(const Restauree &r, std::ostream *os)
{
    PrintTo(r.Bornes, os);
}

class DeuxEcransRestauree : public DeuxEcrans, public testing::WithParamInterface<Restauree>
{
};

TEST_P(DeuxEcransRestauree, EndsOnTheScreensItStandsOn)
{
    const Restauree r = GetParam();
    EcrireBornes(r.Bornes);
    Demarrer();
    const QRect cadre = F->frameGeometry();
    // placed at start, before its frame was known
    const QRect place(cadre.topLeft(), F->size());
    EXPECT_TRUE(r.Ecrans.contains(place)) << testing::PrintToString(place);
    const QSize extra = cadre.size() - F->size();
    EXPECT_EQ(F->size(), r.Bornes.size().boundedTo(r.Ecrans.size() - extra));
}

INSTANTIATE_TEST_SUITE_P(
    Placements, DeuxEcransRestauree,
    testing::Values(Restauree{QRect(1100, 20, 1700, 650), Droite},  // on the right one alone, past the desktop
                    Restauree{QRect(-600, 100, 800, 500), Gauche},  // partly left of the desktop
                    Restauree{QRect(2600, 100, 800, 500), Droite},  // on none: the nearest
                    Restauree{QRect(700, 400, 800, 500), Gauche.united(Droite)}));  // past the bottom

} // namespace
