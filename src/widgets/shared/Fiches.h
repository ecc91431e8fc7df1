#pragma once

#include <QSize>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace orvane {

// Gives the window the bounds read from texte ("left top width height", normal
// geometry), notes that size as the one the settings gave it, fits it to the
// screens it stands on (AjusterFicheAEcran) and serves events; nothing when
// fewer than four integers are read.
void RestaurerBornesFiche(const QString &texte, QWidget *fiche);

// Moves the window, size unchanged, so that it lies inside the virtual desktop
// horizontally and inside the work areas of the screens it stands on
// (TravailSousFiche) vertically.
void GarderFicheDansEcran(QWidget *fiche);

// Shrinks a window past the screens it stands on (TravailSousFiche: a window
// that grew itself onto the next screen is not let keep it), so that with its
// frame it fits the work areas of those screens, and then moves it inside. A
// size the user set or the settings restored (TailleReglee) counts only as far
// as those screens can show it; never grows it, never below its minimum; a
// window that fits is left where it is, a maximised or full-screen one to the
// desktop.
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
