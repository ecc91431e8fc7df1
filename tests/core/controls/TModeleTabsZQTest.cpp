/*
 * Exercises a tab-strip model in which each tab carries a caption, an integer object and a
 * selection flag. Widths come from an injectable callback. The helpers build strips and set
 * selections from a flag text, where 'X' marks the current tab, 'x' another selected one and a
 * blank an unselected one. SelTabs reads that same text back. The checks cover the state text,
 * clicks and right clicks with their veto callbacks, and scrolling from the first shown tab. They
 * also cover hit testing and the insertion point while dragging.
 */
#include "controls/TModeleTabsZQ.h"
#include "shared/Erreur.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Every caption is 10 pixels per character, so a tab is 10 * n + 20 wide.
TModeleTabsZQ Modele(const QStringList &captions, int zone = 171)
{
    // Objects are 1000, 2000 and so on, in caption order. The first shown tab is reset to 0 once
    // every tab is added.
    TModeleTabsZQ m;
    m.LargeurTexte = [](const QString &s) { return int(s.size()) * 10; };
    m.SetZoneTabsWidth(zone);
    int n = 1;
    for (const QString &c : captions)
        m.AjouterTab(c, 1000 * n++);
    m.SetPremierTab(0);
    return m;
}

// Sets the flags from a text such as "xX  ".
void Drapeaux(TModeleTabsZQ &m, const QString &flags)
{
    // Clears every flag first, so only the flags given remain.
    m.DeSelect();
    for (int i = 0; i < flags.size(); ++i)
        if (flags.at(i) == QLatin1Char('x'))
            m.SetSelection(i, true);
    // SetSelection(true) makes its tab the current one: set the real current
    // tab last, or make a blank one current and clear it again.
    const int cur = flags.indexOf(QLatin1Char('X'));
    // With no 'X', the first blank tab is made current and then cleared again, so no tab stays
    // current.
    const int sansCourant = cur >= 0 ? cur : flags.indexOf(QLatin1Char(' '));
    m.SetSelection(sansCourant, true);
    if (cur < 0)
        m.SetSelection(sansCourant, false);
}

} // namespace

TEST(TModeleTabsZQ, StateTextJoinsCaptionsObjectsAndFlags)
{
    // TCtoStr(false) joins the captions with CRLF, then a tab, then the objects separated by
    // spaces. TCtoStr(true) adds two more tab-separated fields, a 0 here and the flag text.
    TModeleTabsZQ m = Modele({QStringLiteral("PG"), QStringLiteral("Cas 1")});
    EXPECT_EQ(m.TCtoStr(false), QStringLiteral("PG\r\nCas 1\t1000 2000"));
    m.SetSelection(1, true);
    EXPECT_EQ(m.TCtoStr(true), QStringLiteral("PG\r\nCas 1\t1000 2000\t0\t X"));
    EXPECT_EQ(m.GetObjet(1), 2000);
    // IndexObjet returns -1 for an object no tab carries.
    EXPECT_EQ(m.IndexObjet(2000), 1);
    EXPECT_EQ(m.IndexObjet(3000), -1);
}

TEST(TModeleTabsZQ, CaptionsNeverCarryLineBreaks)
{
    // Each line break, CRLF included, becomes a single blank in the caption, so "a\r\nb" is kept
    // as "a b".
    TModeleTabsZQ m = Modele({QStringLiteral("a\r\nb"), QStringLiteral("c\nd")});
    m.InsererTab(0, QStringLiteral("e\rf"), 7);
    m.SetTab(1, QStringLiteral("g\r\n"));
    EXPECT_EQ(m.TabsCount(), 3);
    EXPECT_EQ(m.TCtoStr(false), QStringLiteral("e f\r\ng \r\nc d\t7 1000 2000"));
}

TEST(TModeleTabsZQ, EmptyCaptionsKeepTheTabCount)
{
    // An empty caption still counts as a tab, both here and in the state text.
    TModeleTabsZQ m = Modele({QString()});
    EXPECT_EQ(m.TabsCount(), 1);
    m.AjouterTab(QStringLiteral("B"), 5);
    EXPECT_EQ(m.TabsCount(), 2);
    EXPECT_EQ(m.GetTab(1), QStringLiteral("B"));
    EXPECT_EQ(m.GetObjet(1), 5);
    m.SupprimerTab(0);
    EXPECT_EQ(m.TCtoStr(true), QStringLiteral("B\t5\t0\t "));
}

TEST(TModeleTabsZQ, ObjectOfMissingTabRaisesAndBadIndicesChangeNothing)
{
    TModeleTabsZQ m = Modele({QStringLiteral("A")});
    // GetObjet raises EErreur on an index out of range.
    EXPECT_THROW(m.GetObjet(1), EErreur);
    EXPECT_THROW(m.GetObjet(-1), EErreur);
    // The setters ignore an out-of-range index without raising. InsererTab and SupprimerTab raise
    // instead, and the state text shows nothing changed.
    m.SetTab(3, QStringLiteral("Z"));
    m.SetObjet(3, 9);
    m.SetSelection(3, true);
    EXPECT_THROW(m.InsererTab(3, QStringLiteral("Z"), 9), EErreur);
    EXPECT_THROW(m.SupprimerTab(1), EErreur);
    EXPECT_EQ(m.TCtoStr(true), QStringLiteral("A\t1000\t0\t "));
    EXPECT_EQ(m.GetTab(5), QString());
    EXPECT_FALSE(m.GetSelection(5));
}

TEST(TModeleTabsZQ, ClickSelectionByKeys)
{
    struct Cas {
        const char *avant;
        int ix;
        TModeleTabsZQ::TModeSel mode;
        bool multi;
        const char *apres;
    };
    // Simple selects the clicked tab alone and makes it current. Shift selects from the current
    // tab to the clicked one. Ctrl on a tab toggles it: on the current tab it leaves no current
    // tab, on another it keeps the former one selected. Without multi-select, Shift and Ctrl act
    // as a plain click.
    const Cas cas[] = {
        {"xX  ", 2, TModeleTabsZQ::msSimple, true, "  X "},
        {"xX  ", 3, TModeleTabsZQ::msShift, true, " Xxx"},
        {"  Xx", 0, TModeleTabsZQ::msShift, true, "xxX "},
        {"xX  ", 0, TModeleTabsZQ::msCtrl, true, " X  "},
        {"xX  ", 1, TModeleTabsZQ::msCtrl, true, "x   "},
        {" X  ", 3, TModeleTabsZQ::msCtrl, true, " x X"},
        {"x   ", 2, TModeleTabsZQ::msShift, true, "  X "}, // no current tab: plain
        {" X  ", 3, TModeleTabsZQ::msShift, false, " X  "},
        {" X  ", 3, TModeleTabsZQ::msCtrl, false, "   X"},
    };
    for (const Cas &c : cas) {
        TModeleTabsZQ m = Modele({"A", "B", "C", "D"});
        m.SetMultiSelect(c.multi);
        Drapeaux(m, QString::fromLatin1(c.avant));
        ASSERT_EQ(m.SelTabs(), QString::fromLatin1(c.avant));
        EXPECT_TRUE(m.Selectionner(c.ix, c.mode));
        EXPECT_EQ(m.SelTabs(), QString::fromLatin1(c.apres)) << c.avant << " click " << c.ix;
    }
}

TEST(TModeleTabsZQ, SelectionCanBeRefusedAsAWhole)
{
    TModeleTabsZQ m = Modele({"A", "B", "C", "D"});
    Drapeaux(m, QStringLiteral(" X  "));
    QList<int> demandes;
    // The callback is asked tab by tab, and the first refusal refuses the whole change. Tab 3 is
    // never asked, and Selectionner returns false.
    m.OnSelectTab = [&](int ix, bool &peut) {
        demandes << ix;
        peut = ix != 2;
    };
    EXPECT_FALSE(m.Selectionner(3, TModeleTabsZQ::msShift));
    EXPECT_EQ(demandes, (QList<int>{1, 2}));
    EXPECT_EQ(m.SelTabs(), QStringLiteral(" X  "));

    m.OnSelectTab = nullptr;
    QString vu;
    // PeutChangerSel sees the flag text proposed before anything is applied. Returning false keeps
    // the old selection.
    m.PeutChangerSel = [&](int ix, const QString &sel) {
        vu = sel;
        return false;
    };
    EXPECT_FALSE(m.Selectionner(0, TModeleTabsZQ::msSimple));
    EXPECT_EQ(vu, QStringLiteral("X   "));
    EXPECT_EQ(m.SelTabs(), QStringLiteral(" X  "));
}

// A right click before the tab menu: the menu must act on the tab clicked.
TEST(TModeleTabsZQ, RightClickSelectsAnOutsideTabAloneAndKeepsASelectionItFallsIn)
{
    const struct
    {
        const char *avant;
        int ix;
        const char *apres;
    } cas[] = {
        {" X  ", 2, "  X "}, // outside: alone
        {" xX ", 0, "X   "}, // outside a multiple selection: alone too
        {" xX ", 1, " xX "}, // inside: the whole selection stays, current too
        {" xX ", 2, " xX "},
        {"    ", 3, "   X"},
        {" X  ", 4, " X  "}, // right of the last tab: nothing changes
        {" X  ", -1, " X  "},
    };
    for (const auto &c : cas) {
        TModeleTabsZQ m = Modele({"A", "B", "C", "D"});
        Drapeaux(m, QString::fromLatin1(c.avant));
        // SelectionnerPourMenu returns true even for an index outside the strip, where it changes
        // nothing.
        EXPECT_TRUE(m.SelectionnerPourMenu(c.ix));
        EXPECT_EQ(m.SelTabs(), QString::fromLatin1(c.apres)) << c.avant << " right click " << c.ix;
    }

    // Refused: nothing changes and the menu is not to open.
    TModeleTabsZQ m = Modele({"A", "B", "C", "D"});
    Drapeaux(m, QStringLiteral(" X  "));
    // A veto from OnSelectTab makes it return false, with the selection untouched.
    m.OnSelectTab = [](int, bool &peut) { peut = false; };
    EXPECT_FALSE(m.SelectionnerPourMenu(3));
    EXPECT_EQ(m.SelTabs(), QStringLiteral(" X  "));
}

TEST(TModeleTabsZQ, InfoSelectionAndCaseInsensitiveSearch)
{
    TModeleTabsZQ m = Modele({"A", "B", "C", "D"});
    int ix = 7, nb = 7;
    bool contigue = false;
    // With nothing selected, ix is -1 and nb is 0, and contigue is not written.
    m.InfoSelection(ix, nb, contigue);
    EXPECT_EQ(ix, -1);
    EXPECT_EQ(nb, 0);
    EXPECT_FALSE(contigue); // left as it was

    Drapeaux(m, QStringLiteral(" xX "));
    // ix is the first selected index and nb the count. contigue tells whether the selected tabs
    // are adjacent.
    m.InfoSelection(ix, nb, contigue);
    EXPECT_EQ(ix, 1);
    EXPECT_EQ(nb, 2);
    EXPECT_TRUE(contigue);

    Drapeaux(m, QStringLiteral("x X "));
    m.InfoSelection(ix, nb, contigue);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(nb, 2);
    EXPECT_FALSE(contigue);

    TModeleTabsZQ n = Modele({QStringLiteral("PG"), QStringLiteral("Cas 1")});
    // ExisteTab ignores case but matches the whole caption only.
    EXPECT_TRUE(n.ExisteTab(QStringLiteral("cas 1")));
    EXPECT_FALSE(n.ExisteTab(QStringLiteral("cas")));
}

TEST(TModeleTabsZQ, VisibilityAndNavigation)
{
    // Tabs 30 wide, zone 100: three fit.
    TModeleTabsZQ m = Modele({"A", "B", "C", "D", "E"}, 100);
    EXPECT_TRUE(m.TabVisible(2));
    EXPECT_FALSE(m.TabVisible(3));
    // MontrerTab(4) scrolls just far enough for tab 4 to end inside the zone: tabs 2 to 4 take 90
    // pixels. A negative index is ignored.
    m.MontrerTab(4);
    EXPECT_EQ(m.PremierTab(), 2);
    m.MontrerTab(-1);
    EXPECT_EQ(m.PremierTab(), 2);
    m.MontrerTab(0);
    EXPECT_EQ(m.PremierTab(), 0);

    // Observed here: 1 goes to the first tab, 2 one tab back and 3 one tab forward, stopping at
    // the last tab. 4 goes as far as lets the last tabs fit, which gives 2.
    m.Naviguer(2);
    EXPECT_EQ(m.PremierTab(), 0);
    m.Naviguer(4);
    EXPECT_EQ(m.PremierTab(), 2);
    m.Naviguer(3);
    m.Naviguer(3);
    m.Naviguer(3);
    EXPECT_EQ(m.PremierTab(), 4);
    m.Naviguer(2);
    EXPECT_EQ(m.PremierTab(), 3);
    m.Naviguer(1);
    EXPECT_EQ(m.PremierTab(), 0);

    // A tab wider than the zone is still visible when it comes first.
    TModeleTabsZQ large = Modele({"A", QStringLiteral("tres long libelle")}, 100);
    // "tres long libelle" is 190 wide, more than the 100-pixel zone. It still becomes the first
    // shown tab, and Naviguer(4) keeps it there.
    large.MontrerTab(1);
    EXPECT_EQ(large.PremierTab(), 1);
    large.Naviguer(4);
    EXPECT_EQ(large.PremierTab(), 1);

    TModeleTabsZQ vide;
    // On an empty strip navigation leaves the first tab at 0.
    vide.Naviguer(4);
    vide.Naviguer(3);
    EXPECT_EQ(vide.PremierTab(), 0);
}

TEST(TModeleTabsZQ, TabUnderPointerAndWithoutParent)
{
    TModeleTabsZQ m = Modele({"A", "B", "C", "D", "E"}, 100);
    // From tab 1, each tab takes 30 pixels. x 99 falls in tab 4, while x 100 lies outside the zone
    // and gives -1.
    m.SetPremierTab(1);
    EXPECT_EQ(m.TabEnX(0), 1);
    EXPECT_EQ(m.TabEnX(29), 1);
    EXPECT_EQ(m.TabEnX(30), 2);
    EXPECT_EQ(m.TabEnX(99), 4);
    EXPECT_EQ(m.TabEnX(100), -1);
    EXPECT_EQ(m.TabEnX(-1), -1);
    TModeleTabsZQ deux = Modele({"A", "B"}, 100);
    // Two tabs cover x 0 to 59.
    EXPECT_EQ(deux.TabEnX(70), -1); // right of the last tab

    // Without the callback the width comes from elsewhere, and the test expects 50 for a
    // one-letter caption.
    m.LargeurTexte = nullptr;
    EXPECT_EQ(m.LargeurTab(0), 50);
}

TEST(TModeleTabsZQ, DeletingTheFirstVisibleTab)
{
    TModeleTabsZQ m = Modele({"A", "B", "C"});
    // Deleting tabs keeps the first shown tab in range. With first 1 and one tab left after the
    // deletion, it falls back to 0.
    m.SupprimerTab(0);
    EXPECT_EQ(m.PremierTab(), 0);
    m.SetPremierTab(1);
    m.SupprimerTab(1);
    EXPECT_EQ(m.PremierTab(), 0);
    m.SupprimerTab(0);
    EXPECT_EQ(m.TabsCount(), 0);
    // An empty strip still writes every separator of the state text.
    EXPECT_EQ(m.TCtoStr(true), QStringLiteral("\t\t0\t"));
}

TEST(TModeleTabsZQ, DragThresholdInsertionAndAutoScroll)
{
    // The threshold is more than 10 pixels from the start in either direction: 110 is not past it,
    // while 111 and 89 are.
    EXPECT_FALSE(TModeleTabsZQ::DepasseSeuil(110, 100));
    EXPECT_TRUE(TModeleTabsZQ::DepasseSeuil(111, 100));
    EXPECT_TRUE(TModeleTabsZQ::DepasseSeuil(89, 100));

    // Tabs 30 wide, zone 100.
    TModeleTabsZQ m = Modele({"A", "B", "C", "D", "E"}, 100);
    // x 14 is before the middle of tab 0, which is at 15, so insertion goes before it.
    // CalculerInsertion returns true only when the index changes, so x 10 returns false.
    EXPECT_TRUE(m.CalculerInsertion(14));
    EXPECT_EQ(m.DraggingTabsIndex(), 0);
    EXPECT_FALSE(m.CalculerInsertion(10));
    EXPECT_TRUE(m.CalculerInsertion(15));
    EXPECT_EQ(m.DraggingTabsIndex(), 1);
    EXPECT_EQ(m.MoveTabs(), 0); // nothing hidden on the left

    m.SetPremierTab(2);
    // With first 2, x 6 lies in the first quarter of the shown tab (below 7.5). MoveTabs becomes
    // -1, and DefilerAuto scrolls one tab left.
    m.CalculerInsertion(6); // first quarter of the first visible tab
    EXPECT_EQ(m.MoveTabs(), -1);
    EXPECT_EQ(m.DraggingTabsIndex(), 2);
    EXPECT_TRUE(m.DefilerAuto());
    EXPECT_EQ(m.PremierTab(), 1);
    // x 8 is past that quarter, so there is no scroll and DefilerAuto returns false.
    m.CalculerInsertion(8);
    EXPECT_EQ(m.MoveTabs(), 0);
    EXPECT_FALSE(m.DefilerAuto());

    m.SetPremierTab(0);
    m.CalculerInsertion(95); // past the middle of every tab drawn
    EXPECT_EQ(m.DraggingTabsIndex(), 3);
    m.SetPremierTab(3);
    // From first 3, x 90 lies beyond tabs 3 and 4, so the index is 5, the tab count. FinGlisser
    // resets it to -1.
    m.CalculerInsertion(90);
    EXPECT_EQ(m.DraggingTabsIndex(), 5);
    m.FinGlisser();
    EXPECT_EQ(m.DraggingTabsIndex(), -1);
}
