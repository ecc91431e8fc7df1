#include "app/TGenerateurArc.h"

#include "model/TJoint.h"
#include "model/ValidationCas.h"
#include "shared/Format.h"
#include "shared/StringUtils.h"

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
const QString TGenerateurArc::MsgClaveauSansSurface =
    QStringLiteral("un claveau serait sans surface au regard de ses joints écrits au millimètre : "
                   "revoir la hauteur des claveaux ou le nombre de claveaux");
const QString TGenerateurArc::MsgJointSansLargeur =
    QStringLiteral("un joint voisin de la clé serait sans largeur une fois écrit au millimètre : "
                   "revoir le nombre de claveaux ou la largeur en pied");
const QString TGenerateurArc::MsgPorteeHorsLimites = QStringLiteral("la portée est trop grande");
const QString TGenerateurArc::MsgHauteurHorsLimites = QStringLiteral("la hauteur des claveaux est trop grande");
const QString TGenerateurArc::MsgLargeurPiedHorsLimites = QStringLiteral("la largeur en pied est hors limites");

namespace {

QString AuDelaDesBornes()
{
    return Formater(QStringLiteral(" : des joints seraient au-delà de %.0f m"), TJoint::CoordMax);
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
    // Past twice the radius the intrados would turn inside out. Halved rather
    // than the radius doubled: a radius near the largest Double has no finite
    // diameter.
    const double R = Rayon();
    if (!std::isfinite(R))
        return QStringLiteral("les dimensions de l'arc sont hors limites");
    if (!(hclav > 0) || !(hclav / 2 < R)) {
        if (std::isinf(hclav))
            return MsgHauteurHorsLimites + AuDelaDesBornes();
        return Formater(QStringLiteral("la hauteur des claveaux doit être positive et inférieure "
                                       "au diamètre de l'arc (%.3f m)"),
            2 * R);
    }
    if (!(lrgpied >= 0) || !std::isfinite(lrgpied))
        return QStringLiteral("la largeur en pied ne doit pas être négative");
    if (EstCoupole() && nbclav % 2 == 0)
        return MsgCoupolePaire;
    return ControleLignes();
}

QString TGenerateurArc::ControleLignes() const
{
    // The lines as written, read and judged by the case itself, so that a
    // calculation never refuses a list just generated.
    QString lignes = Generer();
    TJoint precedent;
    for (std::int32_t i = 0; i <= nbclav; ++i) {
        const QString ligne = ExtraireLigne(lignes);
        TJoint J;
        // A plain arch's lines leave the width to the case.
        J.StrToJoint(ligne, 1.0);
        switch (RefusLigneJoint(ligne, J, true, i > 0 ? &precedent : nullptr)) {
        case TRefusLigneJoint::Aucun:
            break;
        case TRefusLigneJoint::Illisible: // a coordinate written INF or NAN
        case TRefusLigneJoint::HorsBornes:
            return (JointsMoyensDansLesBornes() ? MsgHauteurHorsLimites : MsgPorteeHorsLimites)
                   + AuDelaDesBornes();
        case TRefusLigneJoint::SansLongueur:
            return MsgHauteurFaible;
        case TRefusLigneJoint::LargeurImpossible:
            // The springing joints are the widest: once they pass, a width
            // written 0 lies near the crown, where the voussoirs' count puts
            // the joints too close to it for that foot width.
            if (i > 0 && J.JTlarg == 0)
                return MsgJointSansLargeur;
            return MsgLargeurPiedHorsLimites
                   + Formater(QStringLiteral(" : écrite au millimètre, la largeur d'un joint serait nulle "
                                             "ou dépasserait %.0f m"),
                              TJoint::CoordMax);
        case TRefusLigneJoint::ClaveauSansSurface:
            if (J.intrados == precedent.intrados && J.extrados == precedent.extrados)
                return MsgTropDeClaveaux;
            return MsgClaveauSansSurface;
        }
        precedent = J;
    }
    return QString();
}

bool TGenerateurArc::JointsMoyensDansLesBornes() const
{
    // The springings and the crown of the mean line: beyond the bounds, the
    // span alone puts the joints there, whatever their height.
    TJoint moyen;
    moyen.intrados = {-lg / 2, 0};
    moyen.extrados = {lg / 2, fl};
    return moyen.DansLesBornes();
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
