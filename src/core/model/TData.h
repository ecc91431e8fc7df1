#pragma once

#include "model/TChargeHeberge.h"
#include "model/TChargeRempl.h"
#include "model/TDataCalq.h"
#include "model/TJoint.h"
#include "shared/UtilsGeom.h"
#include "shared/UtilsVect.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orvane {

struct TRatio
{
    double RatMax = 0.0;
    std::int32_t NumTors = 0;
    QString NomTors;
};

// All inputs and results of one arch case. Lengths in m, forces in daN, unit
// weights in daN/m3, stresses in MPa unless stated; x to the right, y upwards;
// vertical loads positive downwards. The inputs are NivSolFini to CoefHInf,
// JointsTxt, ChargesTxt and DataCalq; the rest is derived. A case's inputs
// (with its Indice, DateIndice and Repere) change through
// TDonneesAppli::ModifierEntrees, so that its CRC follows them.
// Not copyable: the joints point at each other (copy a case through its text
// image instead).
struct TData
{
    TData() = default;
    TData(const TData &) = delete;
    TData &operator=(const TData &) = delete;
    TData(TData &&) = default;
    TData &operator=(TData &&) = default;

    double valeur = 0.0;
    double NivSolFini = 0.0;      // level of the finished surface, m
    double PoiVolRempl = 0.0;     // unit weight of the fill, daN/m3
    double PoiVolArc = 0.0;       // unit weight of the arch stone, daN/m3
    double LargeurArc = 0.0;      // default width of the arch, m
    double CreuxJoint = 0.0;      // joint recess at intrados and extrados, m
    double SigMacoELUMPa = 0.0;   // compressive strength fk, MPa
    double AngFrottMaxDeg = 0.0;  // maximum friction angle, degrees
    double CoefPondG = 0.0;       // load factor, permanent loads
    double CoefPondQ = 0.0;       // load factor, variable loads
    TV2I NbClavBloqGD;            // neutralised voussoirs: [1] left, [2] right
    TDataCalq DataCalq;
    std::int32_t NbJointsMin = 0;
    std::int32_t NbPtsPassage = 0; // start points on the first used joint
    std::int32_t NbPasEffort = 0;  // thrust steps (NbPasEffort + 1 values)
    double CoefHSup = 0.0;
    double CoefHInf = 0.0;
    QString JointsTxt;
    std::vector<TJoint> Joints;   // left to right; owned
    QString ChargesTxt;
    std::vector<TChargeRempl> ChargesRempl;
    std::vector<TChargeHeberge> ChargesHeberge;
    std::int32_t LoJtClavCal = 0;   // first used joint (and voussoir)
    std::int32_t NbJointsCal = 0;   // number of used joints
    std::int32_t HiJointsCal = 0;   // last used joint
    std::int32_t NbClaveauxCal = 0; // number of used voussoirs
    std::int32_t HiClaveauxCal = 0; // last used voussoir
    std::int32_t IndexJtCle0 = 0;   // key joint
    double LargArcMoy = 0.0;        // mean useful width of the used voussoirs, m
    double envHmin = 0.0;           // geometric envelope of the thrust, daN
    double envHmax = 0.0;
    double ReacHsup = 0.0;          // bounds of the thrusts swept, daN
    double ReacHinf = 0.0;
    double DeltaNiveauAppuis = 0.0; // last used centre y - first, m
    double MomentForcesExtAppG = 0.0; // about the first used centre, daN.m, counter-clockwise
    double SigJtELUui = 0.0;        // fk in daN/m2
    bool ErrHeberge = false;
    bool ChargesSurClaveaux = false;
    ArrayOfDouble ExtradosHeberges;
    double PorteeArc = 0.0;         // span between the used end centres, m
    double PoidsClaveaux = 0.0;
    double PoidsRempl = 0.0;
    double GaddRTot = 0.0;          // permanent "R" loads as written
    double QaddRTot = 0.0;          // variable "R" loads as written
    double GcT = 0.0;
    double GrT = 0.0;
    double GaT = 0.0;
    double GhT = 0.0;
    double QaT = 0.0;
    double GchT = 0.0;              // horizontal permanent direct loads
    double GcvT = 0.0;              // vertical permanent direct loads
    double QchT = 0.0;
    double QcvT = 0.0;
    double ChargeTotPondV = 0.0;    // factored totals, daN
    double ChargeTotPondH = 0.0;
    double ReacVG = 0.0;            // vertical reactions, daN
    double ReacVD = 0.0;
    double ReacHmin = 0.0;          // range of admissible thrust, daN
    double ReacHmax = 0.0;
    double CtrMin = 0.0;            // MPa
    double CtrMax = 0.0;
    double EnerFuniOptim = 0.0;
    double EffHGFuniOptim = 0.0;    // thrust of the retained line, daN
    std::int32_t IxFuniOptim0 = 0;  // retained line in the joints' CdPs
    std::int32_t NbFuniTentes = 0;
    std::int32_t NbFuniOk = 0;
    std::int32_t NbFuniNOk1 = 0;    // refused before the first admissible one
    std::int32_t NbFuniNOk2 = 0;    // refused after
    TRatio Ratio[2];
    QString Conclusion;
};

} // namespace orvane
