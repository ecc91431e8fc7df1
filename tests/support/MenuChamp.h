// The context menu of a field or a memo (right click), driven as the user
// would.
#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTimer>

#include <functional>

// Opens the menu of cible, hands it to agir once it shows, then closes it.
// A field's menu waits for the choice; a memo's pops up and returns.
inline void OuvrirMenu(QWidget *cible, const std::function<void(QMenu *)> &agir)
{
    bool vu = false;
    QTimer::singleShot(0, cible, [&] {
        vu = true;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        agir(menu);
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
}

// Whether an entry shown as texte is the one the edit control names source
// ("&Paste", "Delete", ...), in a field's menu or in a memo's.
inline bool EstEntree(const QString &texte, const char *source)
{
    const QString libelle = texte.section(u'\t', 0, 0);
    return libelle == QLineEdit::tr(source) || libelle == QCoreApplication::translate("QWidgetTextControl", source);
}

// Chooses the entry source of cible's menu; false when there is none or it
// is greyed.
inline bool ChoisirDansMenu(QWidget *cible, const char *source)
{
    bool trouve = false;
    OuvrirMenu(cible, [&](QMenu *menu) {
        const auto actions = menu->actions();
        for (QAction *a : actions) {
            if (!trouve && a->isEnabled() && EstEntree(a->text(), source)) {
                trouve = true;
                a->trigger();
            }
        }
    });
    return trouve;
}

// The entries of cible's menu as shown: caption, then the key after a TAB
// when one is shown; "-" for a separator.
inline QStringList EntreesDuMenu(QWidget *cible)
{
    QStringList entrees;
    OuvrirMenu(cible, [&](QMenu *menu) {
        const auto actions = menu->actions();
        for (const QAction *a : actions)
            entrees << (a->isSeparator() ? QStringLiteral("-") : a->text());
    });
    return entrees;
}

// Whether entries (as EntreesDuMenu gives them) hold the entry source.
inline bool OffreEntree(const QStringList &entrees, const char *source)
{
    for (const QString &e : entrees)
        if (EstEntree(e, source))
            return true;
    return false;
}

// What is wrong with cible's menu as an editor's menu offering no undo of its
// own: "" when it has its paste, no undo or redo, and no separator on top.
inline QString DefautMenuSansAnnulation(QWidget *cible)
{
    const QStringList entrees = EntreesDuMenu(cible);
    QString defaut;
    if (!OffreEntree(entrees, "&Paste"))
        defaut = QStringLiteral("pas de collage");
    else if (OffreEntree(entrees, "&Undo") || OffreEntree(entrees, "&Redo"))
        defaut = QStringLiteral("une annulation offerte");
    else if (entrees.value(0) == QStringLiteral("-"))
        defaut = QStringLiteral("un séparateur en tête");
    return defaut.isEmpty() ? defaut : defaut + QStringLiteral(" : ") + entrees.join(u'|');
}
