// The field's own menu (right click), driven as the user would.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

// Opens the menu of champ and chooses the entry whose caption the edit control
// gives as source ("&Paste", "Delete", ...); false when there is none.
inline bool ChoisirDansMenu(QLineEdit *champ, const char *source)
{
    bool trouve = false;
    QTimer::singleShot(0, champ, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QString libelle = QLineEdit::tr(source);
        const auto actions = menu->actions();
        for (QAction *a : actions)
            if (!trouve && a->isEnabled() && a->text().section(u'\t', 0, 0) == libelle) {
                trouve = true;
                a->trigger();
            }
        menu->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), champ->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(champ, &e);
    return trouve;
}
