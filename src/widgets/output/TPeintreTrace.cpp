#include "output/TPeintreTrace.h"

#include "output/CouleurQt.h"

#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orvane {

namespace {

// Segments are cut to this margin around the surface before rounding, so
// the toolkit never rasterises coordinates that are far out of range.
constexpr double MargeCoupe = 65536.0;
constexpr int HauteurPoliceMax = 4096;
// Segments drawn per call: large enough to spare calls, small enough to stay
// in the cache.
constexpr size_t TailleLot = 4096;

// Nearest integer, halves to even (the current rounding mode), for values
// already kept within a few billions.
inline int Arrondi(double v)
{
    constexpr double m = 6755399441055744.0; // 2^52 + 2^51
    return int((v + m) - m);
}

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
inline bool Couper(QPointF &a, QPointF &b, double xmin, double ymin, double xmax, double ymax)
{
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

// The segments drawn lately in one colour, as a table of keys indexed by
// their first pixel (segments that start at one pixel share a cache line),
// then by their last one. A key pushed out by another only costs drawing its
// segment again.
class TSegmentsTraces
{
public:
    TSegmentsTraces()
        : FCles(size_t(1) << BitsCapacite, CleVide)
    { }

    void Vider()
    {
        if (FUtilise)
            std::fill(FCles.begin(), FCles.end(), CleVide);
        FUtilise = false;
    }

    // False when the segment is there already.
    bool Ajouter(int x0, int y0, int x1, int y1)
    {
        auto c = [](int v) { return std::uint64_t(std::uint16_t(v + 0x8000)); };
        const std::uint64_t cle = c(x0) | c(y0) << 16 | c(x1) << 32 | c(y1) << 48;
        const unsigned debut = (unsigned(y0) * 1031u + unsigned(x0)) & ((1u << BitsDebut) - 1);
        const unsigned fin = (unsigned(y1) * 3u + unsigned(x1)) & ((1u << BitsFin) - 1);
        std::uint64_t &k = FCles[(size_t(debut) << BitsFin) | fin];
        if (k == cle)
            return false;
        k = cle;
        FUtilise = true;
        return true;
    }

private:
    static constexpr std::uint64_t CleVide = ~std::uint64_t(0);
    static constexpr int BitsDebut = 13;
    static constexpr int BitsFin = 3;
    static constexpr int BitsCapacite = BitsDebut + BitsFin;
    std::vector<std::uint64_t> FCles;
    bool FUtilise = false;
};

// Thin solid lines written straight into the pixels of the image: millions of
// short segments (every recorded thrust line) repaint far quicker than
// through the painter. Each segment covers its first pixel and not its last,
// so that a polyline covers each of its vertices once.
class TTraitFin
{
public:
    explicit TTraitFin(QImage &im)
        : FL(im.width())
        , FH(im.height())
    {
        const auto f = im.format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
            || f == QImage::Format_ARGB32_Premultiplied) {
            FBits = im.bits();
            FLigne = im.bytesPerLine();
        }
        // Clipped coordinates fit 16 bits for any image up to 32000 pixels.
        FCles = FL <= 32000 && FH <= 32000;
    }

    bool Disponible() const { return FBits != nullptr; }
    void Couleur(const QColor &c)
    {
        const quint32 pixel = 0xFF000000u | (c.rgb() & 0xFFFFFFu);
        if (pixel != FPixel)
            FDejaTraces.Vider();
        FPixel = pixel;
    }
    // Something else has painted over the pixels: no segment counts as drawn.
    void Oublier() { FDejaTraces.Vider(); }

    void Segment(QPointF a, QPointF b)
    {
        // Cut to the image and a small margin, so that a line far longer
        // than the image costs no more than one across it.
        if (!Couper(a, b, -MargeTrait, -MargeTrait, FL + MargeTrait, FH + MargeTrait))
            return;
        int x0 = Arrondi(a.x()), y0 = Arrondi(a.y());
        const int x1 = Arrondi(b.x()), y1 = Arrondi(b.y());
        // Recorded lines pile up on the same pixels: a segment already drawn
        // in this colour leaves them as they are.
        if (FCles && !FDejaTraces.Ajouter(x0, y0, x1, y1))
            return;
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        const bool dedans = unsigned(x0) < unsigned(FL) && unsigned(y0) < unsigned(FH)
            && unsigned(x1) < unsigned(FL) && unsigned(y1) < unsigned(FH);
        const qsizetype pasLigne = sy * FLigne;
        qsizetype ligne = y0 * FLigne;
        while (x0 != x1 || y0 != y1) {
            if (dedans || (unsigned(x0) < unsigned(FL) && unsigned(y0) < unsigned(FH)))
                reinterpret_cast<quint32 *>(FBits + ligne)[x0] = FPixel;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
                ligne += pasLigne;
            }
        }
    }

private:
    static constexpr double MargeTrait = 16.0;
    TSegmentsTraces FDejaTraces;
    bool FCles = false;
    uchar *FBits = nullptr;
    qsizetype FLigne = 0;
    int FL, FH;
    quint32 FPixel = 0xFFFFFFFFu;
};

// Pen state and batched segments: consecutive segments in one pen are drawn in
// one call, which keeps a script of millions of points quick to repaint.
class TPinceau
{
public:
    TPinceau(QPainter &p, QSize taille, TTraitFin &trait)
        : FP(p)
        , FL(taille.width())
        , FH(taille.height())
        , FTrait(trait)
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
        FFin = largeur <= 1 && FTrait.Disponible();
        FTrait.Couleur(c);
        const double m = largeur / 2.0 + 2.0;
        FVisible = QRectF(QPointF(-m, -m), QPointF(FL + m, FH + m));
    }

    void Oublier() { FTrait.Oublier(); }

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
        if (FFin) {
            FTrait.Segment(a, b);
            return;
        }
        if (!Couper(a, b, -MargeCoupe, -MargeCoupe, FL + MargeCoupe, FH + MargeCoupe))
            return;
        FLignes.emplace_back(Arrondi(a.x()), Arrondi(a.y()), Arrondi(b.x()), Arrondi(b.y()));
        if (FLignes.size() >= TailleLot)
            Vider();
    }

    void Vider()
    {
        if (!FLignes.empty()) {
            FP.drawLines(FLignes.data(), int(FLignes.size()));
            FLignes.clear();
        }
    }

private:
private:
    QPainter &FP;
    int FL, FH;
    TTraitFin &FTrait;
    bool FFin = false;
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
    pin.Oublier();
    pin.DefinirStylo(pin.Couleur(), pin.Largeur());
}

} // namespace

void PeindreScript(
    QImage &image, const TScriptTrace &script, const TVueTrace &vue, const TParamsPeinture &params)
{
    // The pixels are taken before the painter starts, so that the image is
    // never detached under it.
    TTraitFin trait(image);
    QPainter p(&image);
    p.fillRect(image.rect(), params.Fond);
    p.setFont(params.Police);
    TPinceau pin(p, image.size(), trait);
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
            DessinerRepere(pin, vue, image.width(), CouleurVersQColor(e.Valeur));
            break;
        case TElementScript::Fleche:
            DessinerFleche(
                pin, vue, script.Points[size_t(e.Debut)], script.Points[size_t(e.Debut) + 1]);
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
