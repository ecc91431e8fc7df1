#pragma once

#include "model/TClaveau.h"
#include "model/TCtrSection.h"
#include "shared/UtilsVect.h"

#include <QString>

namespace orvane {

class TDonneesAppli;

// One joint of the arch, from intrados to extrados; it holds the voussoir
// between it and the next joint. Lengths in m.
class TJoint
{
public:
    TDonneesAppli *Dapp = nullptr; // the owning case
    TV2R JTcoo;                    // centre: (intrados + extrados) / 2
    double JTlg = 0.0;             // length, intrados to extrados
    double JTlarg = 0.0;           // useful width
    TV2R intrados;
    TV2R extrados;
    TV2x2R MCBjoint;               // [2] = u intrados -> extrados, [1] = u turned -90 degrees
    TClaveau Claveau;              // filled only for the used voussoirs
    TJoint *JTsvt = nullptr;       // next joint; null for the last
    TV2R JTCooCdP;                 // centre of pressure of the line tried; x = MaxD: not reached
    aryTV2R CdPs;                  // centres of pressure of every recorded line
    double PressMax = 0.0;
    TCtrSection CtrAct;            // under the line being tried
    TCtrSection CtrOptim;          // under the retained line

    // One joint line: intrados x y, extrados x y, optional width, optional
    // comment after ';'. largdef is the width when the line gives none.
    void StrToJoint(const QString &txj, double largdef);
    // The words of a joint line as StrToJoint reads them: false when a
    // coordinate present is no number, or when what follows the four
    // coordinates begins like a number and is not exactly one (a mistyped
    // width). Absent coordinates read as 0; a note beginning with anything
    // else takes the default width.
    static bool LigneLisible(const QString &txj);
    // True when the line gives its own width, false when it takes the
    // default one.
    static bool LargeurEcrite(const QString &txj);
    // False for a coordinate no arch can have: beyond CoordMax, or not finite.
    bool DansLesBornes() const;
    // False when both ends are at one point: such a joint has no frame, so
    // no line can cross it. Joints left out of the calculation may be so.
    bool AUneLongueur() const;
    // False for a width no arch has: not strictly positive, not finite, or
    // beyond CoordMax.
    bool LargeurUtilisable() const;
    // False when the voussoir between this joint and the next one has no
    // area (both joints on one straight line): its weight would be nothing.
    // No area is an area below 1e-9 times the square of its longer joint.
    bool ClaveauAUneSurface(const TJoint &suivant) const;

    // Largest coordinate of a joint, m: far beyond any arch or survey grid,
    // and small enough that the squares and products of the geometry stay
    // finite.
    static constexpr double CoordMax = 1e9;
    // Geometry of the voussoir after this joint (needs JTsvt).
    void CalculerGeometrieClaveau();
    // Loads of the voussoir after this joint (needs its geometry).
    void CalculerChargesClaveau();
};

} // namespace orvane
