// The context menu of a field or a memo (right click), driven as the user
// would.
#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

// Opens the menu of cible and chooses the entry whose caption the edit
// control gives as source ("&Paste", "Delete", ...); false when there is none.
// A field's menu waits for the choice; a memo's pops up and returns.
inline bool ChoisirDansMenu(QWidget *cible, const char *source)
{
    bool trouve = false;
    bool vu = false;
    QTimer::singleShot(0, cible, [&] {
        vu = true;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QString libelles[] = {QLineEdit::tr(source), QCoreApplication::translate("QWidgetTextControl", source)};
        const auto actions = menu->actions();
        for (QAction *a : actions) {
            const QString libelle = a->text().section(u'\t', 0, 0);
            if (!trouve && a->isEnabled() && (libelle == libelles[0] || libelle == libelles[1])) {
                trouve = true;
                a->trigger();
            }
        }
        menu->close();
    });
    // A memo takes the mouse through its viewport.
    QWidget *recepteur = cible;
    if (auto *zone = qobject_cast<QAbstractScrollArea *>(cible))
        recepteur = zone->viewport();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), recepteur->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(recepteur, &e);
    for (int i = 0; i < 10 && !vu; ++i)
        QApplication::processEvents();
    return trouve;
}
