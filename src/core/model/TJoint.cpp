#include "model/TJoint.h"

#include "model/TDonneesAppli.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"
#include "shared/UtilsGeom.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Area of a voussoir, relative to the square of its longer joint, below which
// it has none.
constexpr double AireRelativeMin = 1e-9;

// The line before its comment, trimmed.
QString SansCommentaire(const QString &txj)
{
    QString l = txj;
    const int pv = l.indexOf(QLatin1Char(';'));
    if (pv >= 0)
        l.truncate(pv);
    return Rogner(l);
}

// "0,8", ".8", "-2 m": a width the reader would miss and replace by the
// default one.
bool CommenceCommeUnNombre(const QString &s)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    if (i < s.size() && (s[i] == u'.' || s[i] == u','))
        ++i;
    return i < s.size() && s[i] >= u'0' && s[i] <= u'9';
}

// The four coordinate words of a line, each trimmed, and what follows them.
QString SeparerCoordonnees(const QString &txj, QString (&mots)[4])
{
    QString l = SansCommentaire(txj);
    for (QString &m : mots)
        m = Rogner(ExtraireMot(l));
    return Rogner(l);
}

} // namespace

void TJoint::StrToJoint(const QString &txj, double largdef)
{
    QString l = SansCommentaire(txj);
    intrados[1] = LireReelMot(l);
    intrados[2] = LireReelMot(l);
    extrados[1] = LireReelMot(l);
    extrados[2] = LireReelMot(l);
    if (!TexteVersReel(Rogner(l), JTlarg))
        JTlarg = largdef;
    JTcoo = {(intrados.x + extrados.x) / 2, (intrados.y + extrados.y) / 2};
    TV2x2R L;
    RepereSegmentLg(intrados, extrados, JTlg, L);
    MCBjoint = ProduitMat22(TV2x2R{{0, -1}, {1, 0}}, L);
}

bool TJoint::LigneLisible(const QString &txj)
{
    QString mots[4];
    const QString reste = SeparerCoordonnees(txj, mots);
    double v = 0;
    for (const QString &mot : mots)
        if (!mot.isEmpty() && !TexteVersReel(mot, v))
            return false;
    return reste.isEmpty() || TexteVersReel(reste, v) || !CommenceCommeUnNombre(reste);
}

bool TJoint::LargeurEcrite(const QString &txj)
{
    QString mots[4];
    double v = 0;
    return TexteVersReel(SeparerCoordonnees(txj, mots), v);
}

bool TJoint::DansLesBornes() const
{
    for (const double v : {intrados.x, intrados.y, extrados.x, extrados.y})
        if (!(std::fabs(v) <= CoordMax))
            return false;
    return true;
}

bool TJoint::AUneLongueur() const
{
    // Below 1e-30 the joint gets no unit frame.
    return JTlg >= 1e-30;
}

bool TJoint::LargeurUtilisable() const
{
    // A NaN fails both comparisons.
    return JTlarg > 0 && JTlarg <= CoordMax;
}

bool TJoint::ClaveauAUneSurface(const TJoint &suivant) const
{
    // The quadrilateral the calculation weighs. Joints on one straight line
    // leave an area of rounding size, not 0: judged against the voussoir's
    // size, far below any real one.
    double aire = 0;
    TV2R centre;
    AireCentreQuadrilatere(aire, extrados, intrados, suivant.intrados, suivant.extrados, centre);
    const double joint = std::max(JTlg, suivant.JTlg);
    return aire > AireRelativeMin * joint * joint;
}

void TJoint::CalculerGeometrieClaveau()
{
    const TJoint &S = *JTsvt;
    TClaveau &C = Claveau;
    C = TClaveau();
    C.JTclaveau = this;
    C.CoMilExtrados = {(extrados.x + S.extrados.x) / 2, (extrados.y + S.extrados.y) / 2};
    AireCentreQuadrilatere(C.SurfClav, extrados, intrados, S.intrados, S.extrados, C.CoCtrClav);
    RepereSegmentLg(JTcoo, S.JTcoo, C.LgClav, C.MCBclav);
    C.LgXclav = S.JTcoo.x - JTcoo.x;
    C.LargClav = (S.JTlarg + JTlarg) / 2;
}

void TJoint::CalculerChargesClaveau()
{
    const TJoint &S = *JTsvt;
    TClaveau &C = Claveau;
    const TData &d = Dapp->Data;
    C.GClaveau = C.SurfClav * C.LargClav * d.PoiVolArc;
    double dx = S.extrados.x - extrados.x;
    if (dx < 0)
        dx = 0;
    C.GRempl = 0;
    if (dx > 0) {
        double h = d.NivSolFini - C.CoMilExtrados.y;
        if (h < 0)
            h = 0;
        const double hdx = h * dx;
        C.GRempl = (0.0 > hdx ? 0.0 : hdx) * C.LargClav * d.PoiVolRempl;
    }
    Dapp->RepartirChargesSurClaveau(extrados.x, S.extrados.x, C.GaddR, C.QaddR);
    Dapp->RepartirChargesDHebergesSurClaveau(C);
    C.Gextrados = C.GRempl + C.GaddR + C.Gheb;
    C.Gctr = C.GClaveau + C.GHVclav.y;
    C.Gtot = C.Gctr + C.Gextrados;
}

} // namespace orvane
