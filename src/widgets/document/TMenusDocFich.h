#pragma once

#include <QObject>

class QMenu;

namespace orvane {

class TDocFich;

// Shows the menus of a document component: the recent files (each item opens
// its path) and the new-document submenu ("Nouveau", then the templates,
// listed each time it opens). Create it after the component.
class TMenusDocFich : public QObject
{
public:
    TMenusDocFich(TDocFich &DF, QMenu *menuNouveau, QMenu *menuRecents, QObject *parent = nullptr);
    ~TMenusDocFich() override;

    void MajRecents();
    void ListerModeles();

private:
    TDocFich &FDF;
    QMenu *FMenuNouveau;
    QMenu *FMenuRecents;
};

} // namespace orvane
