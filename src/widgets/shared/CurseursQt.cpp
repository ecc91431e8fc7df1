/*
 * Gives the core's cursor stack a reader and a shower built on Qt's override cursor. Reading
 * returns the override's shape, or crDefaut when none is set; showing replaces the single
 * override.
 */
#include "shared/CurseursQt.h"

#include "shared/Curseurs.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvane {

void InstallerCurseursQt()
{
    TAfficheurCurseur a;
    a.Lire = [] {
        const QCursor *c = QGuiApplication::overrideCursor();
        return c ? int(c->shape()) : crDefaut;
    };
    // Qt keeps at most one override of ours: the stack lives in the core.
    a.Afficher = [](int curseur) {
        // Out-of-range values clear every override, as crDefaut does.
        if (curseur == crDefaut || curseur < 0 || curseur > Qt::LastCursor) {
            while (QGuiApplication::overrideCursor())
                QGuiApplication::restoreOverrideCursor();
        } else if (QGuiApplication::overrideCursor()) {
            QGuiApplication::changeOverrideCursor(QCursor(Qt::CursorShape(curseur)));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(curseur)));
        }
    };
    DefinirAfficheurCurseur(std::move(a));
}

} // namespace orvane
