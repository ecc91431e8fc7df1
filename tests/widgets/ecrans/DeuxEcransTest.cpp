// The main window on two screens side by side, each 1000 x 700.
#include "app/TFBaseM2.h"
#include "app/TFOrvane.h"
#include "controls/TPageControl.h"
#include "document/TFichPb.h"

#include "FenetreEssai.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

using namespace orvane;

// Rectangles in messages as "x y width height".
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height();
}

namespace {

const QRect Gauche(0, 0, 1000, 700);
const QRect Droite(1000, 0, 1000, 700);

class DeuxEcrans : public FenetreEssai
{
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        QList<QRect> zones;
        const auto ecrans = QGuiApplication::screens();
        for (const QScreen *e : ecrans)
            zones.append(e->availableGeometry());
        ASSERT_EQ(zones.size(), 2);
        ASSERT_TRUE(zones.contains(Gauche) && zones.contains(Droite));
    }

    static void EcrireBornes(const QRect &r)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KAV"), QStringLiteral("Orvane"));
        s.setValue(QStringLiteral("FBaseM2/WinLTWH"),
                   QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }

    // Every page of every tab of the document, each once.
    template<class Verifier>
    void ParcourirPages(Verifier verifier)
    {
        Ouvrir(Copier(QStringLiteral("PlusieursCas.OVR")));
        ASSERT_GE(FichPbActif->Calculs.size(), 2);
        for (int onglet = 0; onglet < FichPbActif->Calculs.size(); ++onglet) {
            SelectionnerOnglet(onglet);
            verifier(onglet, -1);
            for (int page : {0, 1, 2, 0}) {
                FOrvane->PC->setCurrentIndex(page);
                Repos();
                ASSERT_EQ(FOrvane->PC->currentIndex(), page);
                verifier(onglet, page);
            }
        }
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
    if (GetParam())
        EcrireBornes(bornes);
    Demarrer();
    if (!GetParam()) {
        F->windowHandle()->setGeometry(bornes);
        Repos();
    }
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

} // namespace
