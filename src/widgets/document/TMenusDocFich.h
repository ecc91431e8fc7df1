#pragma once

#include <QObject>

#include <functional>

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

    // Asked before an entry replaces the document; false leaves it in place
    // (e.g. a typed value that could not be taken into the case).
    std::function<bool()> AvantClic;

private:
    TDocFich &FDF;
    QMenu *FMenuNouveau;
    QMenu *FMenuRecents;
};

} // namespace orvane
