#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace orvane {

// The joints of a circular arch given by its mean line (span, rise), the
// height of its voussoirs and their number; with a width at the foot, the
// joints of a quarter of a dome, whose useful width grows from nothing at the
// crown to that width at the springings.
class TGenerateurArc
{
public:
    double lg = 0;       // span on the mean line, m
    double fl = 0;       // rise on the mean line, m
    double hclav = 0;    // voussoir height, m
    double lrgpied = 0;  // width at the foot, m; 0: a plain arch
    std::int32_t nbclav = 0;

    // More would only build a list no search can use.
    static constexpr std::int32_t NbClavMax = 1000;

    bool EstCoupole() const { return lrgpied != 0; }
    // Radius of the mean circle through the springings and the crown.
    double Rayon() const;

    // "" when the data make an arch, else the French reason.
    QString Controle() const;
    // The joint lines from the left springing to the right one, each ended
    // by CR LF; only for data that pass Controle.
    QString Generer() const;

    static const QString MsgFlecheExcessive;
    static const QString MsgCoupolePaire;
    static const QString AvisCoupole;
    static const QString MsgHauteurFaible;
    static const QString MsgTropDeClaveaux;
    static const QString MsgClaveauSansSurface;
    static const QString MsgJointSansLargeur;
    static const QString MsgPorteeHorsLimites;
    static const QString MsgHauteurHorsLimites;
    static const QString MsgLargeurPiedHorsLimites;

private:
    // The written lines as the case reads and checks them.
    QString ControleLignes() const;
    bool JointsMoyensDansLesBornes() const;
    // Intrados x, y, extrados x, y of joint i, and the sine of its angle.
    std::array<double, 4> Joint(std::int32_t i, double &sinus) const;
};

} // namespace orvane
