#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace orvane {

// Top-left corner of a dialog opened at the mouse: the mouse position, pulled
// back so that the dialog ends within the primary screen (no lower bound).
QPoint PositionAuCurseur(QPoint souris, QSize dialogue, QSize ecran);

// Top-left corner that brings the window rectangle fiche onto the screen:
// horizontally inside bureau (the virtual desktop), vertically inside travail
// (the work areas of the screens it stands on); a window larger than the
// limits ends on the left or top limit.
QPoint GarderDansLimites(const QRect &fiche, const QRect &bureau, const QRect &travail);

// A screen: its whole area and its work area (without the task bars).
struct TEcran
{
    QRect Geometrie;
    QRect Travail;
};

// Index of the screen under p, else of the screen nearest to it; -1 when
// there is none.
int IndiceEcranLePlusProche(QPoint p, const QList<TEcran> &ecrans);

// The screens a window stands on, as the box of their work areas: those
// under its frame cadre from its top-left corner as far as its own size
// propre reaches there (the size the user or the settings gave it, frame
// included); under that corner alone when it has none; the screen nearest
// to that place when it lies on none. What the window grew by itself never
// counts: grown onto the next screen, it is not let keep it. Invalid when
// there is no screen.
QRect TravailSousFiche(const QRect &cadre, QSize propre, const QList<TEcran> &ecrans);

// The client size of a window limited so that, with its frame (the extra
// width and height the frame adds), it fits the work area travail; never
// larger than client, never below the window's minimum. A size the user or
// the settings gave counts only as far as the screens can show it.
QSize TailleDansTravail(QSize client, QSize cadre, QSize minimum, const QRect &travail);

// Left, top, width and height read from texte by four ExtraireEntier; false
// (bornes unchanged) when fewer than four integers can be read.
bool LireBornes(const QString &texte, QRect &bornes);

// A window placement as stored in "WinLTWH".
struct TPlacementFiche
{
    QRect Normale;   // normal-state bounds
    bool Maximisee = false;
    bool Minimisee = false;
};

// "A" when maximised, "I" when minimised, then "left top width height".
QString TexteWinLTWH(const TPlacementFiche &p);
// Reads a "WinLTWH" text: the optional state letter (either case), then the
// text of the bounds, which the window reads itself as it restores them.
struct TWinLTWHLu
{
    bool Maximisee = false;
    bool Minimisee = false;
    QString Bornes;
};
TWinLTWHLu LireWinLTWH(const QString &texte);

} // namespace orvane
