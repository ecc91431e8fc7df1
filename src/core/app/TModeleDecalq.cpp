/*
 * Holds the tracing of one case: a click at MsPos adds an intrados point, selects a traced point
 * or sets the reference origin, depending on Page, but a two-click measurement under way takes the
 * click first. Joints stay in picture pixels and become metres only when written as text, through
 * Echelle and the reference point and level read from Calq. The extrados is built by offsetting
 * the intrados polyline in metres and rounding the result back to pixels. JointsPixVersStr and
 * StrVersJointsPix carry the joints as a plain text of integers.
 */
#include "app/TModeleDecalq.h"

#include "output/TVueTrace.h"
#include "shared/Dialogues.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"
#include "shared/UtilsGeom.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace orvane {

namespace {

// Hit distance, picture pixels, whatever the zoom.
constexpr std::int64_t ToleranceClic = 5;

// A square hit zone: both axes must be within 5 pixels. Mouse (105, 96) hits a point at (100,
// 100), but (106, 100) misses. The differences are taken in 64 bits so that extreme int32 values
// cannot overflow.
bool Proche(std::int32_t x, std::int32_t y, QPoint ms)
{
    return std::llabs(std::int64_t(x) - ms.x()) <= ToleranceClic
           && std::llabs(std::int64_t(y) - ms.y()) <= ToleranceClic;
}

// The sum is made in 64 bits and then clamped, so a coordinate already at the int32 limit stays
// there instead of wrapping.
std::int32_t Decaler(std::int32_t v, int pas)
{
    const std::int64_t r = std::int64_t(v) + pas;
    return std::int32_t(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// Each joint ends with a blank, so joints simply follow one another on one line with no line
// break.
QString TModeleDecalq::JointsPixVersStr(const TJtsPix &jts)
{
    QString s;
    for (const TJtPix &j : jts)
        s += Formater(QStringLiteral("%d %d %d %d "), j.xi, j.yi, j.xe, j.ye);
    return s;
}

// The loop stops only when reading has emptied reste. For "10 20 30 40 50 60" this gives two
// joints, the second being (50, 60, 0, 0).
TJtsPix TModeleDecalq::StrVersJointsPix(const QString &s)
{
    TJtsPix jts;
    QString reste = Rogner(s);
    while (!reste.isEmpty()) {
        TJtPix j;
        j.xi = LireEntierMot(reste, 0);
        j.yi = LireEntierMot(reste, 0);
        j.xe = LireEntierMot(reste, 0);
        j.ye = LireEntierMot(reste, 0);
        jts.push_back(j);
    }
    return jts;
}

// Without Calq, or with NbPixParM at 0 or below, the scale is 1, so the divisions by the scale
// elsewhere never divide by zero.
std::int32_t TModeleDecalq::Echelle() const
{
    return Calq ? std::max<std::int32_t>(1, Calq->NbPixParM) : 1;
}

bool TModeleDecalq::EchelleValide(const QString &texte, std::int32_t &echelle)
{
    int v = 0;
    // echelle is left untouched when the text is refused.
    if (!TexteVersEntier(Rogner(texte), v) || v < 1)
        return false;
    echelle = v;
    return true;
}

QString TModeleDecalq::JointsPixVersTexte() const
{
    const double n = Echelle();
    const double xref = Calq ? Calq->XrefPix : 0;
    const double yref = Calq ? Calq->YrefPix : 0;
    const double niv = Calq ? Calq->NiveauPtRef : 0.0;
    QString s;
    for (const TJtPix &j : jtspix) {
        // y is reversed because picture rows grow downwards. With a scale of 100, yref 500 and
        // level 2.0, yi 300 gives (500 - 300) / 100 + 2 = 4.00. With xref 50, xi 250 gives 2.00.
        s += Formater(QStringLiteral("%10.2f %10.2f %10.2f %10.2f"), (j.xi - xref) / n,
                      (yref - j.yi) / n + niv, (j.xe - xref) / n, (yref - j.ye) / n + niv);
        s += QStringLiteral("\r\n");
    }
    return s;
}

int TModeleDecalq::TestPoint() const
{
    // The whole intrados row is scanned before any extrados point, so when both faces lie within
    // reach the intrados wins. Within one face, the earlier joint wins.
    const int n = int(jtspix.size());
    for (int k = 0; k < n; ++k)
        if (Proche(jtspix[k].xi, jtspix[k].yi, MsPos))
            return k + 1;
    for (int k = 0; k < n; ++k)
        if (Proche(jtspix[k].xe, jtspix[k].ye, MsPos))
            return -(k + 1);
    return 0;
}

QPoint TModeleDecalq::PointJoint(int sel) const
{
    const int k = std::abs(sel) - 1;
    // A selection of 0, or one past the joints, gives QPoint() rather than an index error.
    if (sel == 0 || k >= int(jtspix.size()))
        return {};
    const TJtPix &j = jtspix[k];
    return sel > 0 ? QPoint(j.xi, j.yi) : QPoint(j.xe, j.ye);
}

void TModeleDecalq::Clic()
{
    // A measurement takes the click whatever the page, so these clicks never add or select points.
    if (PriseCote == 1) {
        Cote1 = MsPos;
        PriseCote = 2;
        return;
    }
    if (PriseCote == 2) {
        const double n = Echelle();
        // dY is positive downwards, as picture rows are. With a scale of 100, Cote1 (0, 0) and a
        // click at (300, 400), the result is dX 3.00 and dY 4.00.
        const double dx = (double(MsPos.x()) - Cote1.x()) / n;
        const double dy = (double(MsPos.y()) - Cote1.y()) / n;
        PriseCote = 0;
        MessageAppli(Formater(QStringLiteral("distance entre points : dX= %.2f, dY= %.2f, lg= %.2f"),
                              dx, dy, NormeXY(FaireXY(dx, dy))));
        return;
    }
    switch (Page) {
    case pgIntrados:
        // The extrados stays at (0, 0) until the offset fills it.
        jtspix.push_back({MsPos.x(), MsPos.y(), 0, 0});
        break;
    case pgModif:
        // A click away from every point clears the selection, since TestPoint then gives 0.
        PointSel1 = TestPoint();
        break;
    case pgOrigine:
        // Only one click per arming sets the origin.
        if (OrigineArmee) {
            DefinirOrigine();
            OrigineArmee = false;
        }
        break;
    default:
        break;
    }
}

void TModeleDecalq::DefinirOrigine()
{
    if (!Calq)
        return;
    const int sel = TestPoint();
    // The origin snaps to a traced point within 5 pixels; otherwise it takes the raw mouse pixel.
    const QPoint p = sel == 0 ? MsPos : PointJoint(sel);
    Calq->XrefPix = p.x();
    Calq->YrefPix = p.y();
}

void TModeleDecalq::AnnulerDernierPoint()
{
    if (jtspix.empty())
        return;
    jtspix.pop_back();
    // A selection of the removed joint would name nothing.
    if (std::abs(PointSel1) > int(jtspix.size()))
        PointSel1 = 0;
}

void TModeleDecalq::DeplacerPoint(int sens)
{
    const int k = std::abs(PointSel1) - 1;
    if (PointSel1 == 0 || k >= int(jtspix.size()))
        return;
    TJtPix &j = jtspix[k];
    // References into the joint, so the move writes the selected face directly.
    std::int32_t &x = PointSel1 > 0 ? j.xi : j.xe;
    std::int32_t &y = PointSel1 > 0 ? j.yi : j.ye;
    switch (sens) {
    case 1: x = Decaler(x, 1); break;
    case 2: x = Decaler(x, -1); break;
    // Up lowers y because picture rows grow downwards.
    case 3: y = Decaler(y, -1); break;
    case 4: y = Decaler(y, 1); break;
    default: break;
    }
}

bool TModeleDecalq::Echap()
{
    // Computed before the reset, since the return value reports the state as it was.
    const bool enCours = PriseCote != 0 || PointSel1 != 0;
    PriseCote = 0;
    PointSel1 = 0;
    return enCours;
}

double TModeleDecalq::LireDecalage(const QString &texte)
{
    double v = 0.0;
    // -1 lies below DecalageMin, so a text that is not a number is always refused by
    // DecalageAccepte.
    return TexteVersReel(Rogner(texte), v) ? v : -1.0;
}

bool TModeleDecalq::DecalerIntrados(double valeur)
{
    const double n = Echelle();
    ArrayTXY pts;
    pts.reserve(jtspix.size());
    for (const TJtPix &j : jtspix)
        pts.push_back({j.xi / n, -(j.yi / n)});
    // At x 0 and one picture height above the picture's top edge, this reference lies above every
    // point traced inside the picture.
    const Txy reference{0.0, HImg / n};
    // A reference on the first segment's line gives no side: the offset
    // would move nothing and look done.
    if (CoteReference(pts, reference) == 0 || !DecalerPolyligne(pts, reference, valeur))
        return false;
    // Only the extrados is written, rounded back to pixels with y reversed again; the intrados is
    // left as traced.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        jtspix[i].xe = TVueTrace::Arrondir(n * pts[i].X);
        jtspix[i].ye = -TVueTrace::Arrondir(n * pts[i].Y);
    }
    return true;
}

void TModeleDecalq::SaisirExtrados()
{
    QString texte;
    double v = 0.0;
    // Repeats until an accepted value or a cancel. A cancel returns with the joints unchanged.
    for (;;) {
        if (!Dialogues().SaisirTexte(QStringLiteral("Saisie de l'extrados"),
                                     QStringLiteral("Entrer le décalage de l'intrados (>0, en m)"), texte))
            return;
        v = LireDecalage(texte);
        if (DecalageAccepte(v))
            break;
        MessageAppli(QStringLiteral("valeur <0.05 ou >5, refusée"));
    }
    if (!DecalerIntrados(v))
        MessageAppli(QStringLiteral("impossible de décaler l'intrados"));
}

} // namespace orvane
