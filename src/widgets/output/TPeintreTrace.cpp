#include "output/TPeintreTrace.h"

#include "output/CouleurQt.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {

namespace {

// Segments are cut to this margin around the surface before rounding, so
// the toolkit never rasterises coordinates that are far out of range.
constexpr double MargeCoupe = 65536.0;
constexpr int HauteurPoliceMax = 4096;

// Pen state and batched segments: consecutive segments in one pen are drawn in
// one call, which keeps a script of millions of points quick to repaint.
class TPinceau
{
public:
    TPinceau(QPainter &p, QSize taille)
        : FP(p)
        , FL(taille.width())
        , FH(taille.height())
    {
        FStylo.setCosmetic(true);
        DefinirStylo(Qt::white, 1);
    }

    QPointF Pos;
    bool Nouveau = true;

    QColor Couleur() const { return FStylo.color(); }
    int Largeur() const { return FStylo.width(); }

    void DefinirStylo(const QColor &c, int largeur)
    {
        Vider();
        largeur = std::max(largeur, 0);
        FStylo.setColor(c);
        FStylo.setWidth(largeur);
        // A wide pen joins and ends its segments round.
        FStylo.setCapStyle(largeur > 1 ? Qt::RoundCap : Qt::FlatCap);
        FStylo.setJoinStyle(largeur > 1 ? Qt::RoundJoin : Qt::MiterJoin);
        FP.setPen(FStylo);
        const double m = largeur / 2.0 + 2.0;
        FVisible = QRectF(QPointF(-m, -m), QPointF(FL + m, FH + m));
    }

    void LigneVers(QPointF b)
    {
        Segment(Pos, b);
        Pos = b;
    }

    void Segment(QPointF a, QPointF b)
    {
        // Nothing of a segment wholly on one side of the surface can show.
        if (std::max(a.x(), b.x()) < FVisible.left() || std::min(a.x(), b.x()) > FVisible.right()
            || std::max(a.y(), b.y()) < FVisible.top()
            || std::min(a.y(), b.y()) > FVisible.bottom())
            return;
        if (!Couper(a, b))
            return;
        FLignes.emplace_back(TVueTrace::Arrondir(a.x()), TVueTrace::Arrondir(a.y()),
                             TVueTrace::Arrondir(b.x()), TVueTrace::Arrondir(b.y()));
    }

    void Vider()
    {
        if (!FLignes.empty()) {
            FP.drawLines(FLignes.data(), int(FLignes.size()));
            FLignes.clear();
        }
    }

private:
    // Liang-Barsky against the surface widened by MargeCoupe.
    bool Couper(QPointF &a, QPointF &b) const
    {
        const double xmin = -MargeCoupe, ymin = -MargeCoupe;
        const double xmax = FL + MargeCoupe, ymax = FH + MargeCoupe;
        if (a.x() >= xmin && a.x() <= xmax && a.y() >= ymin && a.y() <= ymax && b.x() >= xmin
            && b.x() <= xmax && b.y() >= ymin && b.y() <= ymax)
            return true;
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        double t0 = 0.0, t1 = 1.0;
        const double p[4] = { -dx, dx, -dy, dy };
        const double q[4] = { a.x() - xmin, xmax - a.x(), a.y() - ymin, ymax - a.y() };
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
            if (t0 > t1)
                return false;
        }
        const QPointF a0 = a;
        a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
        b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
        return true;
    }

    QPainter &FP;
    int FL, FH;
    QPen FStylo;
    QRectF FVisible;
    std::vector<QLine> FLignes;
};

void DessinerRepere(TPinceau &pin, const TVueTrace &vue, int largeurPBx, QColor couleur)
{
    const QColor avant = pin.Couleur();
    pin.DefinirStylo(couleur, pin.Largeur());
    const QPoint o = vue.VersPixels(0, 0);
    const double w = largeurPBx - 2;
    const QPointF po(o);
    pin.Pos = po;
    pin.LigneVers({ w, po.y() });
    pin.LigneVers({ w - 10, po.y() - 5 });
    pin.LigneVers({ w - 10, po.y() + 5 });
    pin.LigneVers({ w, po.y() });
    pin.Pos = po;
    pin.LigneVers({ po.x(), 2 });
    pin.LigneVers({ po.x() - 5, 12 });
    pin.LigneVers({ po.x() + 5, 12 });
    pin.LigneVers({ po.x(), 2 });
    pin.DefinirStylo(avant, pin.Largeur());
}

void DessinerFleche(TPinceau &pin, const TVueTrace &vue, TPointScript p1, TPointScript p2)
{
    // Ten pixels long and wide at any zoom.
    const double l = 10 / vue.ech;
    double ux = p2.x - p1.x;
    double uy = p2.y - p1.y;
    const double n = std::hypot(ux, uy);
    if (n > 0 && std::isfinite(n)) {
        ux /= n;
        uy /= n;
    } else {
        ux = uy = 0;
    }
    const double nx = -uy, ny = ux;
    const double bx = p2.x - l * ux, by = p2.y - l * uy;
    const QPointF fin = vue.PixelReel(p2.x, p2.y);
    pin.Pos = vue.PixelReel(p1.x, p1.y);
    pin.LigneVers(fin);
    pin.LigneVers(vue.PixelReel(bx + l / 2 * nx, by + l / 2 * ny));
    pin.LigneVers(vue.PixelReel(bx - l / 2 * nx, by - l / 2 * ny));
    pin.LigneVers(fin);
}

void EcrireTexte(QPainter &p, TPinceau &pin, const TVueTrace &vue, const TTexteScript &t,
                 const TParamsPeinture &params)
{
    pin.Vider();
    QFont f = params.Police;
    if (!t.Police.isEmpty())
        f.setFamily(t.Police);
    if (t.Hauteur != 0)
        f.setPixelSize(int(std::min<qint64>(qAbs(qint64(t.Hauteur)), HauteurPoliceMax)));
    f.setItalic(t.Italique);
    f.setBold(t.Gras);
    f.setUnderline(t.Souligne);
    const QFontMetrics fm(f);
    const QRect cadre(vue.VersPixels(t.x, t.y), QSize(fm.horizontalAdvance(t.Texte), fm.height()));
    p.fillRect(cadre, params.Fond);
    p.setFont(f);
    p.setPen(params.CouleurTexte);
    p.drawText(cadre, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.Texte);
    pin.DefinirStylo(pin.Couleur(), pin.Largeur());
}

} // namespace

void PeindreScript(QPainter &p, const TScriptTrace &script, const TVueTrace &vue,
                   const TParamsPeinture &params)
{
    p.fillRect(QRect(QPoint(0, 0), params.Taille), params.Fond);
    p.setFont(params.Police);
    TPinceau pin(p, params.Taille);
    for (const TElementScript &e : script.Elements) {
        switch (e.Genre) {
        case TElementScript::Ligne:
            pin.Nouveau = true;
            break;
        case TElementScript::Couleur:
            pin.DefinirStylo(CouleurVersQColor(e.Valeur), pin.Largeur());
            break;
        case TElementScript::Epaisseur:
            pin.DefinirStylo(pin.Couleur(), e.Valeur);
            break;
        case TElementScript::Repere:
            DessinerRepere(pin, vue, params.Taille.width(), CouleurVersQColor(e.Valeur));
            break;
        case TElementScript::Fleche:
            DessinerFleche(pin, vue, script.Points[size_t(e.Debut)],
                           script.Points[size_t(e.Debut) + 1]);
            break;
        case TElementScript::Texte:
            EcrireTexte(p, pin, vue, script.Textes[size_t(e.Debut)], params);
            break;
        case TElementScript::Points:
            for (std::int32_t i = e.Debut; i < e.Fin; ++i) {
                const TPointScript &pt = script.Points[size_t(i)];
                const QPointF px = vue.PixelReel(pt.x, pt.y);
                if (pin.Nouveau) {
                    pin.Pos = px;
                    pin.Nouveau = false;
                } else {
                    pin.LigneVers(px);
                }
            }
            break;
        }
    }
    pin.Vider();
}

} // namespace orvane
