#pragma once

#include "shared/UtilsVect.h"

#include <cstdint>
#include <vector>

namespace orvane {

class TDonneesAppli;

// The search for admissible thrust lines of a case whose used voussoirs have
// their geometry and unfactored loads. A trial follows the force F (global,
// action of the left part on the right) and its moment M about the current
// joint's centre, voussoir by voussoir, checking every used joint.
class TRechercheFuniculaires
{
public:
    TRechercheFuniculaires(TDonneesAppli &DA, bool tousLesFuniculaires);

    // Every step: factored loads and reactions, thrust bounds, the sweep.
    void Rechercher();

    // The steps one by one.
    void ChargesEtReactions();
    void Enveloppe();
    void BornesPoussee();
    // Takes what does not depend on the trial out of the voussoirs and joints;
    // after ChargesEtReactions.
    void Preparer();
    void Balayer();
    // One trial from the first used joint; True when admissible.
    bool EssayerFuniculaire(const TV2R &F, double M);
    // Hands the joints their state under the last line tried.
    void Terminer();

    // Force and moment about the last used joint's centre at the end of the
    // last trial (all-lines mode carries them to the end even after a failure).
    TV2R ForceFinale() const { return FForceFin; }
    double MomentFinal() const { return FMomentFin; }
    // Joint checks made since construction.
    std::uint64_t NbVerifications() const { return FNbVerifs; }

    // The sweep runs several trials side by side (same operations, same
    // results, applied in sweep order); off, it runs them one by one.
    void DefinirParBlocs(bool parBlocs) { FParBlocs = parBlocs; }
    // Off, the side-by-side trials use the narrow vectors of every 64-bit
    // processor even where wider ones exist (same results).
    void DefinirVecteursLarges(bool larges) { FLarges = larges; }

    // Trials run side by side.
    static constexpr int NbVoies = 4;

private:
    struct TJointCalc
    {
        double cx, cy;   // centre
        double n1, n2;   // frame row 1: across the joint
        double u1, u2;   // frame row 2: intrados -> extrados
        double demi;     // length / 2 - recess
        double larg;     // useful width
        double lEner;    // axis lengths of the voussoirs beside it
    };
    struct TClavCalc
    {
        double m11, m12, m21, m22; // axis frame
        double lg;                 // axis length
        double f1, f2;             // factored loads in the axis frame
        double mv, mh;             // moment terms of the extrados loads
    };
    struct TEtatJoint
    {
        double htcomp, sig, tau, absT, absN;
        bool angleAFaire; // absT, absN newer than the joint's friction angle
        double cdpx, cdpy;
    };

    // What a block of lanes hands back, lane by lane.
    struct TBloc
    {
        double F1[NbVoies], F2[NbVoies], M[NbVoies]; // at the last joint transported to
        double E[NbVoies], P[NbVoies];               // energy and greatest stress
        int atteint[NbVoies];    // last joint checked (the first failing one, if any)
        int atteintSig[NbVoies]; // last joint whose compressed height was positive; -1: none
        bool ok[NbVoies];
    };
    // A trial remembered as the last one to have reached some joints.
    struct TDernier
    {
        std::int64_t essai;
        int atteint;
        double H, V, M;
    };

    bool VerifierJoint(std::size_t k, double F1, double F2, double M);
    void Retenir();
    void EssayerBloc(int nv, const double *H, const double *V, const double *M, TBloc &b);
    void AppliquerVoie(int l, const TBloc &b, const TDernier &essai, std::int64_t restants);
    void ReserverLignes(std::int64_t restants);
    void ViderLignes();
    void RetenirVoie(const TDernier &essai);
    void ReporterVoies();
    void CompterEssai(bool ok, double H);

    TDonneesAppli &DA;
    bool FTous;
    int Lo = 0;
    int Hi = 0;
    std::vector<TJointCalc> FJoints;
    std::vector<TClavCalc> FClaveaux;
    std::vector<TEtatJoint> FEtat;
    double FCreux = 0.0;
    double FSigMax = 0.0;
    double FPressMax = 0.0;
    double FEnergie = 0.0;
    TV2R FForceFin;
    double FMomentFin = 0.0;
    std::uint64_t FNbVerifs = 0;
    bool FParBlocs = true;
    bool FLarges = true;
    // Eccentricity of each lane at each joint of the current block,
    // joint-major: [joint * NbVoies + lane].
    std::vector<double> FExc;
    // Trials whose state the joints keep at the end, latest on top: the last
    // to reach each joint, and the last to get a stress at each joint.
    std::vector<TDernier> FPileHt;
    std::vector<TDernier> FPileSig;
    TDernier FDernier{-1, 0, 0, 0, 0};
    TDernier FRetenu{-1, 0, 0, 0, 0};
    // Recorded lines not yet handed to the joints, joint-major:
    // [joint * NbLignesLot + line]; the joints have room for them.
    static constexpr int NbLignesLot = 32;
    std::vector<TV2R> FLignes;
    int FNbLignes = 0;
};

} // namespace orvane
