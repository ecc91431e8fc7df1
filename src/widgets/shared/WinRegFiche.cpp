/*
 * Connects the settings store to Qt windows. A QPointer holds the main window, so FichePrincipale
 * reads null once that window is destroyed. TFicheRegQt answers the store's questions about one
 * widget and applies the placement states it restores; its query and state methods do nothing on a
 * null widget. InstallerToucheReinitialisation plugs a Ctrl-key test into TWinReg.
 */
#include "shared/WinRegFiche.h"

#include "shared/Fiches.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace orvane {

namespace {
QPointer<QWidget> GFichePrincipale;
}

void DefinirFichePrincipale(QWidget *fiche)
{
    GFichePrincipale = fiche;
}

QWidget *FichePrincipale()
{
    return GFichePrincipale;
}

QString TFicheRegQt::NomFiche() const
{
    return FFiche ? FFiche->objectName() : QString();
}

bool TFicheRegQt::EstFiche() const
{
    return FFiche && FFiche->isWindow();
}

bool TFicheRegQt::EstPrincipale() const
{
    return FFiche && FFiche == GFichePrincipale;
}

TPlacementFiche TFicheRegQt::Placement() const
{
    TPlacementFiche p;
    if (!FFiche)
        return p;
    // Qt keeps the maximised flag of a window minimised from that state; it
    // is then minimised, not maximised.
    p.Minimisee = FFiche->isMinimized();
    p.Maximisee = FFiche->isMaximized() && !p.Minimisee;
    const QRect n = FFiche->normalGeometry();
    // When Qt reports no valid normal geometry, the current geometry is saved instead, so the
    // placement always holds a rectangle.
    p.Normale = n.isValid() ? n : FFiche->geometry();
    return p;
}

void TFicheRegQt::EtatNormal()
{
    if (FFiche)
        FFiche->setWindowState(FFiche->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

void TFicheRegQt::RestaurerBornes(const QString &texte)
{
    RestaurerBornesFiche(texte, FFiche);
}

void TFicheRegQt::Maximiser()
{
    if (FFiche)
        FFiche->setWindowState((FFiche->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void TFicheRegQt::Minimiser()
{
    if (FFiche)
        FFiche->setWindowState(FFiche->windowState() | Qt::WindowMinimized);
}

void TFicheRegQt::GarderDansEcran()
{
    GarderFicheDansEcran(FFiche);
}

void InstallerToucheReinitialisation()
{
    TWinReg::ToucheReinitialisation = [] {
        // The instance check means the test answers false before the application object exists,
        // instead of querying the keyboard without one.
        return QGuiApplication::instance()
               && (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
    };
}

} // namespace orvane
