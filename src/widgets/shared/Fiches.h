#pragma once

#include <QSize>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace orvane {

// Gives the window the bounds read from texte ("left top width height", normal
// geometry) and serves events; nothing when fewer than four integers are read.
void RestaurerBornesFiche(const QString &texte, QWidget *fiche);

// Moves the window, size unchanged, so that it lies inside the virtual desktop
// horizontally and inside the work area of the monitor nearest its centre
// vertically.
void GarderFicheDansEcran(QWidget *fiche);

// Shrinks a window that grew itself (its default size, a layout, its text)
// past the screens it stood on (those under its top-left corner, or under its
// own size from there), so that with its frame it fits the work areas of
// those screens, and then moves it inside. Never below the size the
// user set or the settings restored (TailleReglee), never grows it; a window
// that fits is left where it is, a maximised or full-screen one to the desktop.
void AjusterFicheAEcran(QWidget *fiche);

// The size the user or the settings gave the window; empty when neither did.
QSize TailleReglee(const QWidget *fiche);
void NoterTailleReglee(QWidget *fiche);
// Notes every size the user gives the window from now on (the window
// system's resizes).
void SuivreTailleReglee(QWidget *fiche);

// The nearest window among the parents of controle (itself excluded).
QWidget *FicheParente(QWidget *controle);

// The closing row of a dialog: a stretch, then "OK" (the default button) and
// "Annuler", created in fiche; a caller may insert its own buttons in front.
QHBoxLayout *RangeeOkAnnuler(QWidget *fiche, QPushButton *&ok, QPushButton *&annuler);

} // namespace orvane
