#pragma once

#include "controls/TModeleTabsZQ.h"

#include <QWidget>

#include <array>
#include <functional>

class QPainter;
class QTimer;

namespace orvane {

class TTabsNavButton;

// A one-row strip of painted tabs, each with a caption and an object, with
// Shift/Ctrl multi-selection, drag reordering (reported through OnDropTabs)
// and four scroll buttons at the right end. Its state lives in the model.
class TCustomTabsZQ : public QWidget
{
    Q_OBJECT

public:
    // Lets the owner set the painter's font and brush for tab ix and ask for
    // its background to be filled.
    using TDrawTabEvent = std::function<void(int ix, QPainter &cv, bool &peindreFond)>;
    using TSelectTabEvent = TModeleTabsZQ::TSelectTabEvent;
    using TDropTabsEvent = std::function<void(int ix)>;

    explicit TCustomTabsZQ(QWidget *parent = nullptr);

    TDrawTabEvent OnDrawTab;
    TSelectTabEvent OnSelectTab;
    TDropTabsEvent OnDropTabs;

    int MargeHaute() const { return FMargeHaute; }
    void SetMargeHaute(int v);
    int TabsHeight() const { return FTabsHeight; }
    void SetTabsHeight(int v);
    bool TabsBoutons() const { return FTabsBoutons; }
    void SetTabsBoutons(bool v);
    bool MultiSelect() const { return FModele.MultiSelect(); }
    void SetMultiSelect(bool v) { FModele.SetMultiSelect(v); }

    int TabsCount() const { return FModele.TabsCount(); }
    QString GetTab(int ix) const { return FModele.GetTab(ix); }
    void SetTab(int ix, const QString &valeur) { FModele.SetTab(ix, valeur); }
    // Objects are carried as their identity numbers (0: none); GetObjet
    // raises a conversion error for a tab that has none.
    void *GetObjet(int ix) const;
    void SetObjet(int ix, const void *obj);
    int IndexObjet(const void *obj) const;
    int GetObjetNum(int ix) const { return FModele.GetObjet(ix); }

    bool GetSelection(int ix) const { return FModele.GetSelection(ix); }
    void SetSelection(int ix, bool valeur) { FModele.SetSelection(ix, valeur); }
    virtual void DeSelect() { FModele.DeSelect(); }
    bool ExisteTab(const QString &nom) const { return FModele.ExisteTab(nom); }
    void InfoSelection(int &ixdebsel0, int &nbsel, bool &selcontigue) const
    {
        FModele.InfoSelection(ixdebsel0, nbsel, selcontigue);
    }
    QString TCtoStr(bool ycsel) const { return FModele.TCtoStr(ycsel); }

    int AddTabObjet(const QString &valeur, const void *obj);
    int AddTab(const QString &valeur) { return AddTabObjet(valeur, nullptr); }
    void InsertTabObjet(int index, const QString &valeur, const void *obj);
    void InsertTab(int index, const QString &valeur) { InsertTabObjet(index, valeur, nullptr); }
    void DeleteTab(int index);

    // Navigation button 0..3 (first, previous, next, last).
    TTabsNavButton *GetBtn(int index) const;

    // A right click at p, before the strip's menu opens: a tab outside the
    // selection is selected alone first (see the model). False when it could
    // not be, and then no menu should open.
    bool SelectionnerPourMenu(const QPoint &p);

    virtual bool CanChangeSel(int ixNvTab, const QString &SelSrt);
    virtual void Change();
    virtual void ChangeSel();

    TModeleTabsZQ &Modele() { return FModele; }
    const TModeleTabsZQ &Modele() const { return FModele; }
    QTimer *RptTimer() const { return FRptTimer; }

signals:
    // The set or order of tabs changed.
    void OnChange();
    // The user changed the selection.
    void OnChangeSel();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Disposer();
    void PlacerBoutons();
    void Naviguer(int bouton);
    void DefilerAuto();
    void PeindreTab(QPainter &p, const QRect &r, bool selectionne, bool peindreFond);

    TModeleTabsZQ FModele;
    QTimer *FRptTimer;
    std::array<TTabsNavButton *, 4> Fbtns {};
    int FMargeHaute = 0;
    int FTabsHeight = 24;
    bool FTabsBoutons = false;
};

} // namespace orvane
