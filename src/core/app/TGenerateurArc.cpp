#include "app/TGenerateurArc.h"

#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/UtilsGeom.h"

#include <cmath>

namespace orvane {

const QString TGenerateurArc::MsgFlecheExcessive =
    QStringLiteral("la flèche ne doit pas excéder la moitié de la portée");
const QString TGenerateurArc::MsgCoupolePaire =
    QStringLiteral("une coupole demande un nombre impair de claveaux");
const QString TGenerateurArc::AvisCoupole = QStringLiteral("génération d'un quartier de coupole");
const QString TGenerateurArc::MsgHauteurFaible = QStringLiteral(
    "la hauteur des claveaux est trop faible : des joints écrits au millimètre seraient de longueur nulle");
const QString TGenerateurArc::MsgTropDeClaveaux = QStringLiteral(
    "le nombre de claveaux est trop grand : des joints écrits au millimètre seraient confondus");
const QString TGenerateurArc::MsgClaveauSansSurface = QStringLiteral(
    "un claveau serait de surface nulle : ses deux joints écrits au millimètre seraient sur une même droite");

namespace {

// A coordinate as the joint line will hold it.
double Ecrit(double v)
{
    return ReelDef(Formater(QStringLiteral("%.3f"), v));
}

// Area of the voussoir between two written joints (intrados x, y, extrados
// x, y), as the calculation will weigh it.
double AireClaveau(const std::array<double, 4> &j, const std::array<double, 4> &s)
{
    double aire = 0;
    TV2R centre;
    AireCentreQuadrilatere(aire, {j[2], j[3]}, {j[0], j[1]}, {s[0], s[1]}, {s[2], s[3]}, centre);
    return aire;
}

} // namespace

double TGenerateurArc::Rayon() const
{
    const double a = lg / 2;
    return (fl * fl + a * a) / (2 * fl);
}

QString TGenerateurArc::Controle() const
{
    // Negated comparisons so that a NaN is refused too.
    if (!(lg > 0) || !std::isfinite(lg))
        return QStringLiteral("la portée doit être positive");
    if (!(fl > 0) || !std::isfinite(fl))
        return QStringLiteral("la flèche doit être positive");
    if (lg < 2 * fl)
        return MsgFlecheExcessive;
    if (nbclav < 1)
        return QStringLiteral("il faut au moins un claveau");
    if (nbclav > NbClavMax)
        return Formater(QStringLiteral("le nombre de claveaux ne doit pas excéder %d"), NbClavMax);
    // Past twice the radius the intrados would turn inside out.
    const double R = Rayon();
    if (!std::isfinite(R))
        return QStringLiteral("les dimensions de l'arc sont hors limites");
    if (!(hclav > 0) || !(hclav < 2 * R))
        return Formater(QStringLiteral("la hauteur des claveaux doit être positive et inférieure "
                                       "au diamètre de l'arc (%.3f m)"),
            2 * R);
    if (!(lrgpied >= 0) || !std::isfinite(lrgpied))
        return QStringLiteral("la largeur en pied ne doit pas être négative");
    if (EstCoupole() && nbclav % 2 == 0)
        return MsgCoupolePaire;
    // Judged on the written lines: a joint without length, two joints at one
    // place, or a voussoir without area (one voussoir over a half circle:
    // both springings on one line) would leave a voussoir no line can cross.
    std::array<double, 4> precedent{};
    for (std::int32_t i = 0; i <= nbclav; ++i) {
        double s;
        std::array<double, 4> j = Joint(i, s);
        for (double &v : j)
            v = Ecrit(v);
        if (j[0] == j[2] && j[1] == j[3])
            return MsgHauteurFaible;
        if (i > 0 && j == precedent)
            return MsgTropDeClaveaux;
        if (i > 0 && !(AireClaveau(precedent, j) > 0))
            return MsgClaveauSansSurface;
        precedent = j;
    }
    return QString();
}

std::array<double, 4> TGenerateurArc::Joint(std::int32_t i, double &sinus) const
{
    const double a = lg / 2;
    const double R = Rayon();
    // a / R never exceeds 1 but by rounding, which would give no angle at all.
    const double alpha = std::asin(std::fmin(1.0, a / R));
    const double delta = 2 * alpha / nbclav;
    const double Ri = R - hclav / 2;
    const double Re = R + hclav / 2;
    const double yc = fl - R;
    const double t = -alpha + i * delta;
    sinus = std::sin(t);
    const double c = std::cos(t);
    return {Ri * sinus, Ri * c + yc, Re * sinus, Re * c + yc};
}

QString TGenerateurArc::Generer() const
{
    QString r;
    for (std::int32_t i = 0; i <= nbclav; ++i) {
        double s;
        const std::array<double, 4> j = Joint(i, s);
        const QString largeur =
            EstCoupole() ? Formater(QStringLiteral(" %8.3f"), std::fabs(s) * lrgpied) : QString();
        r += Formater(QStringLiteral("%8.3f %8.3f %8.3f %8.3f%s"), j[0], j[1], j[2], j[3], largeur);
        r += QStringLiteral("\r\n");
    }
    return r;
}

} // namespace orvane
