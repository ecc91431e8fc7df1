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
// horizontally inside the virtual desktop bureau, vertically inside the work
// area of its monitor; a window larger than the limits ends on the left or top
// limit.
QPoint GarderDansLimites(const QRect &fiche, const QRect &bureau, const QRect &travail);

// The client size of a window limited so that, with its frame (the extra
// width and height the frame adds), it fits the work area travail; never
// larger than client, never below the window's minimum, nor below propre (the
// size the user set or the settings restored: only what the window grew by
// itself beyond it is limited; an empty size limits the whole).
QSize TailleDansTravail(QSize client, QSize cadre, QSize minimum, QSize propre, const QRect &travail);

// A screen: its whole area and its work area (without the task bars).
struct TEcran
{
    QRect Geometrie;
    QRect Travail;
};

// Index of the screen under p, else of the screen nearest to it; -1 when
// there is none.
int EcranLePlusProche(QPoint p, const QList<TEcran> &ecrans);

// The area a window may fill: the box around the work areas of every screen
// its frame stands on, so that a window spread over two screens keeps both;
// the work area of the screen nearest its centre when it stands on none.
QRect TravailDesEcrans(const QRect &cadre, const QList<TEcran> &ecrans);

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
// bounds; BornesLues is false when fewer than four integers follow.
struct TWinLTWHLu
{
    bool Maximisee = false;
    bool Minimisee = false;
    bool BornesLues = false;
    QRect Bornes;
};
TWinLTWHLu LireWinLTWH(const QString &texte);

} // namespace orvane
