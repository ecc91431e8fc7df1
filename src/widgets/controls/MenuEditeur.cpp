#include "controls/MenuEditeur.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace orvane {

void RetirerAnnulationEditeur(QMenu *menu)
{
    // Known by their captions, which the controls take from these
    // translations (the key shown follows a TAB).
    QStringList libelles;
    for (const char *source : {"&Undo", "&Redo"})
        libelles << QLineEdit::tr(source) << QCoreApplication::translate("QWidgetTextControl", source);
    bool retire = false;
    const auto actions = menu->actions();
    for (QAction *a : actions) {
        if (libelles.contains(a->text().section(u'\t', 0, 0))) {
            menu->removeAction(a);
            retire = true;
        }
    }
    // The separator that closed them.
    const auto reste = menu->actions();
    if (retire && !reste.isEmpty() && reste.first()->isSeparator())
        menu->removeAction(reste.first());
}

} // namespace orvane
