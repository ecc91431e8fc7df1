#pragma once

#include <QString>

class QWidget;

namespace orvane {

// Gives the window the bounds read from texte ("left top width height", normal
// geometry) and serves events; nothing when fewer than four integers are read.
void RestaurerBornesFiche(const QString &texte, QWidget *fiche);

// Moves the window, size unchanged, so that it lies inside the virtual desktop
// horizontally and inside the work area of the monitor nearest its centre
// vertically.
void GarderFicheDansEcran(QWidget *fiche);

// The nearest window among the parents of controle (itself excluded).
QWidget *FicheParente(QWidget *controle);

} // namespace orvane
