/*
 * Tests the tab strip and its navigation buttons by sending synthetic mouse events and reading
 * back the model's selection, first visible tab, drag index and repeat timers. The fixture puts a
 * strip with four tabs A to D inside a parent and counts OnChangeSel signals. Milieu maps a tab
 * index to an x in the strip from the model's widths, and Clic sends a press and a release there.
 * Timed behaviour is checked with Attendre, which runs the event loop for a real duration so that
 * timers fire. Owner hooks are set per test, and exceptions they throw are checked through the
 * messages that the dialogue scope records.
 */
#include "controls/TCustomTabsZQ.h"
#include "controls/TTabsNavButton.h"
#include "shared/DialoguesScript.h"
#include "shared/Erreur.h"
#include "shared/RegistreIds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;

namespace {

// Sends one event at x on the vertical middle of w. The changed button is NoButton for a move, and
// the held buttons are NoButton for a release, so a move after a press carries the left button as
// held, which a drag needs.
void Souris(QWidget *w, QEvent::Type type, int x, Qt::KeyboardModifiers mods = Qt::NoModifier,
            Qt::MouseButtons boutons = Qt::LeftButton)
{
    const QPointF p(x, w->height() / 2);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : boutons, mods);
    QApplication::sendEvent(w, &e);
}

// Waits ms of wall-clock time while handling events in slices of up to 10 ms, so single-shot and
// repeating timers run. A slow machine can only delay the return, never shorten it.
void Attendre(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class TabsZQ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = std::make_unique<QWidget>();
        tabs = new TCustomTabsZQ(parent.get());
        tabs->resize(400, 29);
        for (const char *c : {"A", "B", "C", "D"})
            tabs->AddTab(QString::fromLatin1(c));
        QObject::connect(tabs, &TCustomTabsZQ::OnChangeSel, [this] { ++changeSel; });
    }

    // x of the middle of tab ix, the first visible tab being at 0.
    int Milieu(int ix) const
    {
        int x = 0;
        // Sums widths from the first visible tab, so ix must be at or after it; for an earlier ix
        // the loop adds nothing.
        for (int i = tabs->Modele().PremierTab(); i < ix; ++i)
            x += tabs->Modele().LargeurTab(i);
        return x + tabs->Modele().LargeurTab(ix) / 2;
    }

    void Clic(int ix, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Souris(tabs, QEvent::MouseButtonPress, Milieu(ix), mods);
        Souris(tabs, QEvent::MouseButtonRelease, Milieu(ix), mods);
    }

    std::unique_ptr<QWidget> parent;
    TCustomTabsZQ *tabs = nullptr;
    int changeSel = 0;
};

} // namespace

TEST_F(TabsZQ, CreatedWithItsSizesButtonsAndPictures)
{
    TCustomTabsZQ seul;
    EXPECT_EQ(seul.width(), 241);
    EXPECT_EQ(seul.height(), 29);
    EXPECT_EQ(seul.TabsHeight(), 24);
    EXPECT_TRUE(seul.MultiSelect());
    EXPECT_EQ(seul.Modele().ZoneTabsWidth(), 171);
    EXPECT_EQ(seul.Modele().LargeurTab(0), 50); // no parent yet
    const char *noms[] = {"TABSNAVBUTTON_DEB", "TABSNAVBUTTON_PREC", "TABSNAVBUTTON_SVT",
                          "TABSNAVBUTTON_FIN"};
    for (int i = 0; i < 4; ++i) {
        TTabsNavButton *b = seul.GetBtn(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QString::fromLatin1(noms[i]));
        EXPECT_EQ(b->Index(), i + 1);
        EXPECT_FALSE(b->icon().isNull());
        // The buttons sit side by side, 17 px wide, starting just right of the 171 px tab zone;
        // for example, button 3 is at 172 + 51 = 223.
        EXPECT_EQ(b->geometry(), QRect(172 + 17 * i, 3, 17, 17));
    }
    EXPECT_EQ(seul.GetBtn(4), nullptr);
    // Heights are clamped to the range the expectations show: 5 gives 19 and 50 gives 24.
    seul.SetTabsHeight(5);
    EXPECT_EQ(seul.TabsHeight(), 19);
    seul.SetTabsHeight(50);
    EXPECT_EQ(seul.TabsHeight(), 24);
    seul.SetMargeHaute(6);
    // The top margin adds to the buttons' y: 3 + 6 = 9.
    EXPECT_EQ(seul.GetBtn(0)->y(), 9);
    EXPECT_GE(seul.minimumHeight(), 35);
}

TEST_F(TabsZQ, ClicksSelectWithShiftAndCtrl)
{
    Clic(1);
    // One character per tab: X for the tab clicked last, x for the other selected tabs, and a
    // space for the unselected ones.
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral(" X  "));
    Clic(3, Qt::ShiftModifier);
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral(" Xxx"));
    Clic(2, Qt::ControlModifier);
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral(" X x"));
    Clic(0, Qt::ControlModifier | Qt::ShiftModifier); // Ctrl wins
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral("Xx x"));
    EXPECT_EQ(changeSel, 4);

    tabs->SetMultiSelect(false);
    Clic(3, Qt::ShiftModifier);
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral("X   "));

    // Right of the last tab: nothing selected, no event.
    Souris(tabs, QEvent::MouseButtonPress, Milieu(3) + 60);
    // The Shift click above gave the fifth signal; the press past the last tab adds none.
    EXPECT_EQ(changeSel, 5);
}

TEST_F(TabsZQ, RefusedSelectionChangesNothing)
{
    // The hook vetoes tab 2 only, by clearing peut; the refused click leaves the selection empty
    // and sends no signal.
    tabs->OnSelectTab = [](int ix, bool &peut) { peut = ix != 2; };
    Clic(2);
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral("    "));
    EXPECT_EQ(changeSel, 0);
    Clic(1);
    EXPECT_EQ(tabs->Modele().SelTabs(), QStringLiteral(" X  "));
}

TEST_F(TabsZQ, DragStartsAtElevenPixelsAndDropsAtTheInsertionPoint)
{
    QList<int> depots;
    tabs->OnDropTabs = [&](int ix) { depots << ix; };
    const int x0 = Milieu(0);
    Souris(tabs, QEvent::MouseButtonPress, x0);
    // 10 px from the press is still below the drag threshold, so neither the timer nor the drag
    // index is set.
    Souris(tabs, QEvent::MouseMove, x0 + 10);
    EXPECT_FALSE(tabs->RptTimer()->isActive());
    EXPECT_EQ(tabs->Modele().DraggingTabsIndex(), -1);
    Souris(tabs, QEvent::MouseMove, Milieu(2) + 2);
    EXPECT_TRUE(tabs->RptTimer()->isActive());
    // Two pixels right of tab 2's middle, the insertion point falls after tab 2, at index 3.
    EXPECT_EQ(tabs->Modele().DraggingTabsIndex(), 3);

    // The insertion mark: a black bar three pixels wide on the left edge of
    // tab 3, as high as the tabs; gone once dropped.
    const int xBarre = Milieu(3) - tabs->Modele().LargeurTab(3) / 2;
    // Samples three columns around the bar at two heights, scaled by the image's pixel ratio for
    // high-DPI grabs; all six samples must be black.
    auto barre = [&] {
        const QImage image = tabs->grab().toImage();
        const qreal r = image.devicePixelRatio();
        int noirs = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int y : {tabs->MargeHaute() + 2, tabs->MargeHaute() + tabs->TabsHeight() / 2})
                noirs += image.pixelColor(int((xBarre + dx) * r), int(y * r)) == QColor(Qt::black);
        return noirs == 6;
    };
    EXPECT_TRUE(barre());

    Souris(tabs, QEvent::MouseButtonRelease, Milieu(2) + 2);
    // The drop reports the insertion index, not the index of the dragged tab.
    EXPECT_EQ(depots, QList<int>{3});
    EXPECT_FALSE(tabs->RptTimer()->isActive());
    EXPECT_EQ(tabs->Modele().DraggingTabsIndex(), -1);
    EXPECT_FALSE(barre());

    // A plain click is no drag.
    Clic(1);
    EXPECT_EQ(depots.size(), 1);
}

TEST_F(TabsZQ, DragOnTheFirstQuarterScrollsLeft)
{
    for (int i = 0; i < 20; ++i)
        tabs->AddTab(QStringLiteral("Cas %1").arg(i));
    tabs->Modele().SetPremierTab(5);
    // With 24 tabs and tab 5 first, a drag that reaches x = 1 is in the strip's first quarter, so
    // it asks to scroll left.
    Souris(tabs, QEvent::MouseButtonPress, 40);
    Souris(tabs, QEvent::MouseMove, 1);
    EXPECT_EQ(tabs->Modele().MoveTabs(), -1);
    Attendre(650);
    EXPECT_LT(tabs->Modele().PremierTab(), 5);
    // After the first scroll step, the drag timer repeats every 100 ms.
    EXPECT_EQ(tabs->RptTimer()->interval(), 100);
    // A fault of the owner's drop handler is shown and the drag still ends.
    TDialoguesScriptPortee d;
    tabs->OnDropTabs = [](int) { throw EErreur(QStringLiteral("lecture hors tableau")); };
    Souris(tabs, QEvent::MouseButtonRelease, 1);
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("lecture hors tableau")});
    EXPECT_FALSE(tabs->RptTimer()->isActive());
    EXPECT_EQ(tabs->Modele().DraggingTabsIndex(), -1);
    // PremierTab must stay unchanged over 250 ms, which shows that the failing drop stopped the
    // scroll timer too.
    const int p = tabs->Modele().PremierTab();
    Attendre(250);
    EXPECT_EQ(tabs->Modele().PremierTab(), p);
}

TEST_F(TabsZQ, HeldNavigationButtonRepeatsUntilReleased)
{
    for (int i = 0; i < 30; ++i)
        tabs->AddTab(QStringLiteral("Cas %1").arg(i));
    tabs->Modele().SetPremierTab(0);
    TTabsNavButton *svt = tabs->GetBtn(2);
    const QPointF c(8, 8);
    QMouseEvent press(QEvent::MouseButtonPress, c, svt->mapToGlobal(c), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(svt, &press);
    Attendre(300);
    // No step is taken in the first 400 ms; after that, steps repeat every 100 ms.
    EXPECT_EQ(tabs->Modele().PremierTab(), 0); // not before 400 ms
    Attendre(400);
    const int tenu = tabs->Modele().PremierTab();
    EXPECT_GE(tenu, 1); // the first repeat at 400 ms
    EXPECT_EQ(svt->RepeatTimer()->interval(), 100);
    QMouseEvent release(QEvent::MouseButtonRelease, c, svt->mapToGlobal(c), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(svt, &release);
    EXPECT_FALSE(svt->RepeatTimer()->isActive());
    const int relache = tabs->Modele().PremierTab();
    // The release advances one more tab, like a plain click.
    EXPECT_EQ(relache, tenu + 1); // the release is a click too
    Attendre(250);
    EXPECT_EQ(tabs->Modele().PremierTab(), relache);

    // Buttons 0 and 3 jump to the ends, and button 1 steps back one tab, which hides the last tab
    // again.
    tabs->GetBtn(0)->click();
    EXPECT_EQ(tabs->Modele().PremierTab(), 0);
    tabs->GetBtn(3)->click();
    EXPECT_TRUE(tabs->Modele().TabVisible(tabs->TabsCount() - 1));
    tabs->GetBtn(1)->click();
    EXPECT_FALSE(tabs->Modele().TabVisible(tabs->TabsCount() - 1));
}

TEST_F(TabsZQ, TabsCarryObjectsAndChangesAreReported)
{
    int changes = 0;
    QObject::connect(tabs, &TCustomTabsZQ::OnChange, [&] { ++changes; });
    int a = 0, b = 0;
    tabs->InsertTabObjet(0, QStringLiteral("PG"), &a);
    const int ixb = tabs->AddTabObjet(QStringLiteral("Cas 1"), &b);
    // Inserting at 0 shifts A to D to indexes 1 to 4, so the added tab lands at 5.
    EXPECT_EQ(ixb, 5);
    EXPECT_EQ(tabs->GetObjet(0), &a);
    EXPECT_EQ(tabs->GetObjet(5), &b);
    EXPECT_EQ(tabs->GetObjet(1), nullptr);
    EXPECT_EQ(tabs->IndexObjet(&b), 5);
    EXPECT_EQ(tabs->GetObjetNum(0), int(IdentiteObjet(&a)));
    tabs->SetObjet(1, &b);
    // Tabs 1 and 5 both carry b now, and IndexObjet answers 1.
    EXPECT_EQ(tabs->IndexObjet(&b), 1);
    tabs->DeleteTab(0);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(tabs->GetTab(0), QStringLiteral("A"));
    OublierObjet(&a);
    OublierObjet(&b);
    // After DeleteTab(0), tab 0 is A, which carried b, so b forgotten resolves to nullptr.
    EXPECT_EQ(tabs->GetObjet(0), nullptr); // a gone object resolves to nothing
}

TEST_F(TabsZQ, PaintsBothStylesAndAsksTheOwner)
{
    Clic(1);
    QList<int> dessines;
    // Called once per tab in order. Setting fond makes the tab's background take the brush set
    // here: tab 1 turns green and tab 2 does not.
    tabs->OnDrawTab = [&](int ix, QPainter &cv, bool &fond) {
        dessines << ix;
        cv.setBrush(Qt::green);
        fond = ix == 1;
    };
    QImage image = tabs->grab().toImage();
    EXPECT_EQ(dessines, (QList<int>{0, 1, 2, 3}));
    const QColor vert(Qt::green);
    // Inside a tab, clear of its outline and of its caption.
    auto dedans = [&](int ix) {
        // 6 px inside the tab's left edge and below the top margin.
        return QPoint(Milieu(ix) - tabs->Modele().LargeurTab(ix) / 2 + 6, tabs->MargeHaute() + 6);
    };
    EXPECT_EQ(image.pixelColor(dedans(1)), vert);
    EXPECT_NE(image.pixelColor(dedans(2)), vert);
    EXPECT_EQ(tabs->Modele().DernierTab(), 3);

    // The button style asks the owner the same way and gives the same colours.
    tabs->SetTabsBoutons(true);
    dessines.clear();
    image = tabs->grab().toImage();
    EXPECT_EQ(dessines.size(), 4);
    EXPECT_EQ(image.pixelColor(dedans(1)), vert);
    EXPECT_NE(image.pixelColor(dedans(2)), vert);
}

TEST(TTabsNavButton, FailingRepetitionIsShownAndStopsTheRepeat)
{
    TDialoguesScriptPortee d;
    // A lone button whose Naviguer throws at the first repeat, at 400 ms; within 650 ms the repeat
    // must be stopped and the message shown once.
    TTabsNavButton b(3);
    QObject::connect(&b, &TTabsNavButton::Naviguer,
                     [](int) { throw EErreur(QStringLiteral("lecture hors tableau")); });
    const QPointF c(8, 8);
    QMouseEvent press(QEvent::MouseButtonPress, c, b.mapToGlobal(c), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &press);
    Attendre(650);
    EXPECT_FALSE(b.RepeatTimer()->isActive());
    EXPECT_EQ(d.Messages, QStringList{QStringLiteral("lecture hors tableau")});
}
