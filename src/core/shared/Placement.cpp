/*
 * Window-placement geometry on plain rectangles and screen lists. TravailSousFiche chooses the
 * work areas a window belongs to, falling back on IndiceEcranLePlusProche, and GarderDansLimites
 * and TailleDansTravail then fit the window's position and size to those areas. The WinLTWH
 * functions write a placement and split a stored one into state flags and a bounds text, which
 * LireBornes reads into a clamped rectangle.
 */
#include "shared/Placement.h"

#include "shared/Format.h"
#include "shared/Valeurs.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace orvane {

QPoint PositionAuCurseur(QPoint souris, QSize dialogue, QSize ecran)
{
    // Example: mouse at (1800, 500), dialog 300x200 and screen 1920x1080 give x = min(1800, 1620)
    // = 1620, while y stays 500.
    return QPoint(std::min(souris.x(), ecran.width() - dialogue.width()),
                  std::min(souris.y(), ecran.height() - dialogue.height()));
}

QPoint GarderDansLimites(const QRect &fiche, const QRect &bureau, const QRect &travail)
{
    // 64-bit sums of left + width (QRect::right() is one short, and stored
    // placements may hold anything).
    qint64 gauche = fiche.x();
    qint64 haut = fiche.y();
    const qint64 limDroite = qint64(bureau.x()) + bureau.width();
    // The right limit is applied before the left one, so a window wider than bureau ends on
    // bureau's left edge. Example: x 1800, width 400 and bureau 0..1920 move the window to x 1520.
    if (gauche + fiche.width() > limDroite)
        gauche = limDroite - fiche.width();
    if (gauche < bureau.x())
        gauche = bureau.x();
    const qint64 limBas = qint64(travail.y()) + travail.height();
    if (haut + fiche.height() > limBas)
        haut = limBas - fiche.height();
    if (haut < travail.y())
        haut = travail.y();
    return QPoint(int(std::clamp<qint64>(gauche, INT_MIN, INT_MAX)),
                  int(std::clamp<qint64>(haut, INT_MIN, INT_MAX)));
}

int IndiceEcranLePlusProche(QPoint p, const QList<TEcran> &ecrans)
{
    int meilleur = -1;
    qint64 distance = std::numeric_limits<qint64>::max();
    for (int i = 0; i < ecrans.size(); ++i) {
        const QRect &g = ecrans[i].Geometrie;
        // right() and bottom() are inclusive, so a point on the last pixel column counts as
        // inside, with distance 0. Ties keep the earlier screen because the test below is strict.
        const qint64 dx = p.x() < g.left() ? qint64(g.left()) - p.x()
                          : p.x() > g.right() ? qint64(p.x()) - g.right() : 0;
        const qint64 dy = p.y() < g.top() ? qint64(g.top()) - p.y()
                          : p.y() > g.bottom() ? qint64(p.y()) - g.bottom() : 0;
        if (dx * dx + dy * dy < distance) {
            distance = dx * dx + dy * dy;
            meilleur = i;
        }
    }
    return meilleur;
}

QRect TravailSousFiche(const QRect &cadre, QSize propre, const QList<TEcran> &ecrans)
{
    // It grows right and down from its top-left corner: what lies beyond its
    // own size from there is its own growth.
    const QSize taille = propre.isEmpty() ? QSize(1, 1) : propre.boundedTo(cadre.size());
    // An empty cadre would make boundedTo give an empty size; expandedTo keeps at least one pixel
    // so that intersects can match.
    const QRect pose(cadre.topLeft(), taille.expandedTo(QSize(1, 1)));
    QRect zone;
    for (const TEcran &e : ecrans)
        if (e.Geometrie.intersects(pose))
            zone = zone.united(e.Travail);
    if (zone.isValid())
        return zone;
    const int i = IndiceEcranLePlusProche(pose.center(), ecrans);
    return i < 0 ? QRect() : ecrans[i].Travail;
}

QSize TailleDansTravail(QSize client, QSize cadre, QSize minimum, const QRect &travail)
{
    // Negative frame extents count as zero. Example: a work area 1920 wide, a frame of 16 and a
    // minimum of 200 allow at most 1904, so a client 2000 wide becomes 1904.
    const int largMax = std::max(travail.width() - std::max(cadre.width(), 0), minimum.width());
    const int hautMax = std::max(travail.height() - std::max(cadre.height(), 0), minimum.height());
    return QSize(std::min(client.width(), largMax), std::min(client.height(), hautMax));
}

bool LireBornes(const QString &texte, QRect &bornes)
{
    QString reste = texte;
    int v[4];
    for (int &x : v) {
        if (!ExtraireEntier(reste, x))
            return false;
    }
    // A stored text may hold anything: keep the rectangle's own arithmetic
    // (left + width) far from overflow; no screen comes near these limits.
    constexpr int lim = 1 << 24;
    for (int &x : v)
        x = std::clamp(x, -lim, lim);
    bornes = QRect(v[0], v[1], v[2], v[3]);
    return true;
}

QString TexteWinLTWH(const TPlacementFiche &p)
{
    QString etat;
    // Maximised wins when both flags are set.
    if (p.Maximisee)
        etat = QStringLiteral("A");
    else if (p.Minimisee)
        etat = QStringLiteral("I");
    return etat
           + Formater(QStringLiteral("%d %d %d %d"), p.Normale.x(), p.Normale.y(),
                      p.Normale.width(), p.Normale.height());
}

TWinLTWHLu LireWinLTWH(const QString &texte)
{
    TWinLTWHLu lu;
    QString reste = texte;
    if (!reste.isEmpty()) {
        const QChar c = reste.at(0).toUpper();
        if (c == u'A' || c == u'I') {
            lu.Maximisee = c == u'A';
            lu.Minimisee = c == u'I';
            reste.remove(0, 1);
        }
    }
    lu.Bornes = reste;
    return lu;
}

} // namespace orvane
