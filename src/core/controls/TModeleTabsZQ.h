#pragma once

#include <QString>

#include <functional>

namespace orvane {

// State of a tab strip without its window: captions, object numbers and
// selection flags kept as three strings (so that the state text is a plain
// concatenation), the scroll position and the drag state. Widths come from an
// injected text-width function so that layout is testable headless.
class TModeleTabsZQ
{
public:
    // Pixel width of a caption as the strip would draw it.
    using TLargeurTexte = std::function<int(const QString &)>;
    // Whether a new selection (flags) made by a click on tab ix may be taken.
    using TPeutChangerSel = std::function<bool(int ix, const QString &selection)>;
    using TSelectTabEvent = std::function<void(int ix, bool &canSelect)>;

    enum TModeSel { msSimple, msShift, msCtrl };

    static constexpr int SeuilGlisser = 11;

    TLargeurTexte LargeurTexte; // null: the strip has no parent yet
    TPeutChangerSel PeutChangerSel;
    TSelectTabEvent OnSelectTab;

    // --- the state ---------------------------------------------------------
    const QString &Tabs() const { return FTabs; }
    const QString &Objets() const { return Fobjets; }
    const QString &SelTabs() const { return FSelTabs; }

    int TabsCount() const;
    QString GetTab(int ix) const;
    void SetTab(int ix, const QString &valeur);
    // Raises a conversion error when field ix is missing or not a number.
    int GetObjet(int ix) const;
    void SetObjet(int ix, int numero);
    int IndexObjet(int numero) const;

    bool GetSelection(int ix) const;
    void SetSelection(int ix, bool valeur);
    void DeSelect();
    bool ExisteTab(const QString &nom) const;
    void InfoSelection(int &ixdebsel0, int &nbsel, bool &selcontigue) const;
    QString TCtoStr(bool ycsel) const;

    // Add, insert and delete; the caller fires its change event and repaints.
    int AjouterTab(const QString &valeur, int numero);
    void InsererTab(int index, const QString &valeur, int numero);
    void SupprimerTab(int index);

    // --- geometry ------------------------------------------------------------
    int ZoneTabsWidth() const { return FZoneTabsWidth; }
    void SetZoneTabsWidth(int l) { FZoneTabsWidth = l; }
    int PremierTab() const { return FPremierTab; }
    void SetPremierTab(int ix) { FPremierTab = ix; }
    int DernierTab() const { return FDernierTab; }
    void SetDernierTab(int ix) { FDernierTab = ix; }

    int LargeurTab(int ix) const;
    bool TabVisible(int ix) const;
    void MontrerTab(int ix);
    // Buttons 1 first, 2 previous, 3 next, 4 last.
    void Naviguer(int bouton);
    // The tab under x (x inside the zone), -1 when none.
    int TabEnX(int x) const;

    // --- selection -------------------------------------------------------------
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool v) { FMultiSelect = v; }
    // The flags a click on ix with the keys of mode would give.
    QString CalculerSelection(int ix, TModeSel mode) const;
    // Computes, asks PeutChangerSel and OnSelectTab, stores and brings ix into
    // view. False when refused (nothing changed).
    bool Selectionner(int ix, TModeSel mode);
    // Before the tab menu opens on a right click at ix: the menu acts on the
    // selection, so a tab outside it is first selected alone, as desktop
    // lists do; a tab inside it keeps the selection whole. False when the
    // clicked tab could not be selected, so that no menu acts on another one.
    bool SelectionnerPourMenu(int ix);

    // --- dragging -------------------------------------------------------------
    int XmsDown = 0;
    int MoveTabs() const { return FMoveTabs; }
    int DraggingTabsIndex() const { return FdraggingTabsIndex; }
    static bool DepasseSeuil(int x, int xmsDown);
    // Recomputes the insertion index and the scroll step for the pointer at x;
    // true when the insertion index changed.
    bool CalculerInsertion(int x);
    // One tick of the auto-scroll; true when the view moved.
    bool DefilerAuto();
    // Ends the drag state (the caller has fired the drop already).
    void FinGlisser();

private:
    QString FTabs;
    QString Fobjets;
    QString FSelTabs;
    int FMoveTabs = 0;
    int FdraggingTabsIndex = -1;
    int FZoneTabsWidth = 241 - 70;
    int FDernierTab = 0;
    int FPremierTab = 0;
    bool FMultiSelect = true;
};

} // namespace orvane
