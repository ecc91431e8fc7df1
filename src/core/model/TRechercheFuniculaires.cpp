/*
 * Computes the factored loads and support reactions of the used voussoirs and the bounds of the
 * horizontal thrust, then sweeps trial thrust lines. Each trial starts from one pass point on the
 * first used joint with one thrust value, carries its force and moment voussoir by voussoir, and
 * checks each joint's compressed height and stress. Trials run either one by one
 * (EssayerFuniculaire, VerifierJoint, writing FEtat as they go) or four lanes at once (Parcourir),
 * whose results AppliquerVoie applies in sweep order; ReporterVoies then replays the trials kept
 * on two piles to leave FEtat as the one-by-one path would. Rechercher's order matters: Preparer
 * reads the factored loads, Balayer the thrust bounds, and Terminer hands FEtat to the joints.
 */
#include "model/TRechercheFuniculaires.h"

#include "model/TDonneesAppli.h"
#include "shared/Erreur.h"
#include "shared/UtilsGeom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvane {

namespace {

// Marks a centre of pressure as not reached, and starts the searches for a least value (CtrMin,
// envHmin, the optimal energy).
constexpr double MaxD = std::numeric_limits<double>::max();

// Min and Max as the formulas mean them: the second operand unless the first
// is strictly beyond it.
double Mini(double a, double b) { return a < b ? a : b; }
// With a NaN first operand the second comes back; with a NaN second operand, NaN comes back.
double Maxi(double a, double b) { return a > b ? a : b; }

// Saturates at the int32 maximum, so trial counters never wrap.
void Incrementer(std::int32_t &n)
{
    if (n < std::numeric_limits<std::int32_t>::max())
        ++n;
}

// The step of a trial across one voussoir, written once for the one-by-one
// trial, the lanes (T a vector of them, each scalar spread over every lane)
// and the replays, so that all give the same bits.
template <class T, class TClav>
inline void Transporter(const TClav &c, T &F1, T &F2, T &M)
{
    // p1, p2 are the force in the voussoir's axis frame. The moment reference moves half the axis
    // length, the loads and their moment terms are added at mid-axis, and the reference moves the
    // second half. The force then returns to the global frame through the transposed matrix.
    T p1 = c.m11 * F1 + c.m12 * F2;
    T p2 = c.m21 * F1 + c.m22 * F2;
    M = M - p2 * c.lg / 2;
    p1 = p1 + c.f1;
    p2 = p2 + c.f2;
    M = M + c.mv - c.mh;
    M = M - p2 * c.lg / 2;
    F1 = p1 * c.m11 + p2 * c.m21;
    F2 = p1 * c.m12 + p2 * c.m22;
}

// W lanes in one value; element-wise operations round as the scalar ones do,
// so the width changes the speed only.
using V2d = double __attribute__((vector_size(16)));
using M2i = std::int64_t __attribute__((vector_size(16)));
using V4d = double __attribute__((vector_size(32)));
using M4i = std::int64_t __attribute__((vector_size(32)));

// Only widths 2 and 4 are defined, so any other W fails to compile.
template <int W>
struct TLargeur;
template <>
struct TLargeur<2>
{
    using V = V2d;
    using M = M2i;
};
template <>
struct TLargeur<4>
{
    using V = V4d;
    using M = M4i;
};

// Four trials side by side from the first joint, in vectors of W lanes. Every
// lane is computed at every joint, without branches, in the one-by-one order
// of operations; a lane past its first failing joint only stops being
// followed (its energy and greatest stress are then meaningless, and never
// read). Returns the joint checks made.
template <int W, class TJt, class TCl, class TBl>
[[gnu::always_inline]] inline std::uint64_t Parcourir(int nv, const double *H, const double *V0, const double *M0,
                                                      const TJt *joints, std::size_t nJ, const TCl *claveaux,
                                                      double sigMaxS, double *exc, TBl &b)
{
    using V = typename TLargeur<W>::V;
    using M = typename TLargeur<W>::M;
    static_assert(sizeof(V) == 8 * W && sizeof(M) == 8 * W);
    // K trials per block; NH vectors per quantity: two of two lanes, or one of four.
    constexpr int K = 4;
    constexpr int NH = K / W;
    // Lanes past nv start from zero and are never read.
    double f1i[K] = {}, f2i[K] = {}, mi[K] = {};
    std::int64_t ai[K] = {};
    for (int l = 0; l < nv; ++l) {
        f1i[l] = H[l];
        f2i[l] = V0[l];
        mi[l] = M0[l];
        // Real lanes start active (-1). Padding lanes start at 0, so they never keep the early
        // stop below from firing; with nv = 3, lane 3 is idle from the start.
        ai[l] = -1;
    }
    V F1[NH], F2[NH], Mt[NH], E[NH]{}, P[NH]{};
    M actif[NH], atteint[NH]{}, atteintSig[NH];
    std::memcpy(F1, f1i, sizeof F1);
    std::memcpy(F2, f2i, sizeof F2);
    std::memcpy(Mt, mi, sizeof Mt);
    std::memcpy(actif, ai, sizeof actif);
    for (int h = 0; h < NH; ++h)
        atteintSig[h] = M{} - 1;
    // Clearing the sign bit gives the absolute value, bit for bit as fabs does.
    const M sansSigne = M{} + std::numeric_limits<std::int64_t>::max();
    const V sigMax = V{} + sigMaxS;
    const V zero = {};
    const V deux = V{} + 2.0;
    // The same area factor as Controler and VerifierJoint.
    const V cent = V{} + 100000.0;

    for (std::size_t k = 0; k < nJ; ++k) {
        // The block stops at the first joint that no lane is still active for: the masks are ORed
        // across vectors, then across lanes.
        if (k > 0) {
            M tous = actif[0];
            for (int h = 1; h < NH; ++h)
                tous |= actif[h];
            std::int64_t t[W];
            std::memcpy(t, &tous, sizeof t);
            std::int64_t encore = 0;
            for (int i = 0; i < W; ++i)
                encore |= t[i];
            if (!encore)
                break;
            // Inactive lanes are transported too, so every lane takes the same path.
            for (int h = 0; h < NH; ++h)
                Transporter(claveaux[k - 1], F1[h], F2[h], Mt[h]);
        }
        const TJt &j = joints[k];
        const V n1 = V{} + j.n1, n2 = V{} + j.n2, demi = V{} + j.demi, larg = V{} + j.larg;
        const V lEner = V{} + j.lEner;
        // k in every lane, written into atteint and atteintSig through the masks.
        const M ici = M{} + std::int64_t(k);
        for (int h = 0; h < NH; ++h) {
            const V N = n1 * F1[h] + n2 * F2[h];
            // Same steps as Controler, element-wise, so each lane gets the bits the scalar check
            // gets.
            const V e = -Mt[h] / N;
            const V ht = deux * (demi - V(M(e) & sansSigne));
            const V A = ht * larg * cent;
            const V aN = V(M(N) & sansSigne);
            const V sig = aN / A;
            // Also accumulated for lanes that have stopped; only the energy of lanes that pass
            // every joint is read.
            E[h] += aN * sig * lEner / deux;
            const M plusGrand = P[h] > sig;
            // Branch-free Maxi(P, sig): keeps P where it is strictly greater, else takes sig.
            P[h] = V((plusGrand & M(P[h])) | (~plusGrand & M(sig)));
            // Every lane's eccentricity at joint k, stored at exc[k * K + lane] whether or not the
            // lane still follows; readers stop at the lane's atteint or read only lanes that
            // passed.
            std::memcpy(exc + k * K + std::size_t(W * h), &e, sizeof e);
            const M htOk = ht > zero;
            const M a = actif[h];
            // Follows k while the lane is active, so it ends at the last joint checked, the first
            // failing one if any.
            atteint[h] = (a & ici) | (~a & atteint[h]);
            // Set only where an active lane has a positive height, matching VerifierJoint, which
            // stores a stress only past that test.
            atteintSig[h] = (a & htOk & ici) | (~(a & htOk) & atteintSig[h]);
            // A NaN stress fails as an infinite one does.
            actif[h] = a & htOk & (sig <= sigMax);
        }
    }
    std::memcpy(b.F1, F1, sizeof F1);
    std::memcpy(b.F2, F2, sizeof F2);
    std::memcpy(b.M, Mt, sizeof Mt);
    std::memcpy(b.E, E, sizeof E);
    std::memcpy(b.P, P, sizeof P);
    std::int64_t at[K], atSig[K];
    std::memcpy(at, atteint, sizeof at);
    std::memcpy(atSig, atteintSig, sizeof atSig);
    std::memcpy(ai, actif, sizeof ai);
    std::uint64_t verifs = 0;
    for (int l = 0; l < nv; ++l) {
        b.atteint[l] = int(at[l]);
        b.atteintSig[l] = int(atSig[l]);
        b.ok[l] = ai[l] != 0;
        // atteint + 1 joint checks per real lane: as many VerifierJoint calls as the one-by-one
        // trial makes, since it too stops checking at the first failure.
        verifs += std::uint64_t(at[l]) + 1;
    }
    return verifs;
}

// Two lanes per vector: what every 64-bit processor computes at once.
template <class TJt, class TCl, class TBl>
std::uint64_t ParcourirBase(int nv, const double *H, const double *V0, const double *M0, const TJt *joints,
                            std::size_t nJ, const TCl *claveaux, double sigMax, double *exc, TBl &b)
{
    return Parcourir<2>(nv, H, V0, M0, joints, nJ, claveaux, sigMax, exc, b);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ORVANE_VOIES_AVX2 1
// Four lanes per vector where the processor has them; chosen at run time.
template <class TJt, class TCl, class TBl>
__attribute__((target("avx2"))) std::uint64_t ParcourirAvx2(int nv, const double *H, const double *V0,
                                                            const double *M0, const TJt *joints, std::size_t nJ,
                                                            const TCl *claveaux, double sigMax, double *exc, TBl &b)
{
    return Parcourir<4>(nv, H, V0, M0, joints, nJ, claveaux, sigMax, exc, b);
}

bool AvecAvx2()
{
    // The processor is queried once; the static keeps the answer.
    static const bool oui = __builtin_cpu_supports("avx2");
    return oui;
}
#endif

// A later trial reaching as far hides the earlier ones.
template <class TDern>
inline void Empiler(std::vector<TDern> &pile, const TDern &d)
{
    // Pops every entry that reaches no farther than the new trial, so atteint strictly decreases
    // from bottom to top. With atteints 9, 5, 3, pushing a 5 pops 3 and the old 5 and leaves 9, 5.
    while (!pile.empty() && pile.back().atteint <= d.atteint)
        pile.pop_back();
    pile.push_back(d);
}

struct TControle
{
    double N, e, ht, A, aN, sig;
};

// The checks of VerifierJoint without its side effects, for the replays.
template <class TJt>
inline TControle Controler(const TJt &j, double F1, double F2, double M)
{
    TControle c;
    c.N = j.n1 * F1 + j.n2 * F2;
    c.e = -M / c.N;
    c.ht = 2 * (j.demi - std::fabs(c.e));
    c.A = c.ht * j.larg * 100000;
    c.aN = std::fabs(c.N);
    c.sig = c.aN / c.A;
    return c;
}

} // namespace

TRechercheFuniculaires::TRechercheFuniculaires(TDonneesAppli &DA_, bool tousLesFuniculaires)
    : DA(DA_)
    , FTous(tousLesFuniculaires)
{
    const TData &d = DA.Data;
    Lo = d.LoJtClavCal;
    Hi = d.HiJointsCal;
    // At least one voussoir (Hi > Lo), and both joints inside the joint list.
    if (Lo < 0 || Hi >= int(d.Joints.size()) || Hi - Lo < 1)
        throw EErreur(QStringLiteral("calcul impossible : les joints utilisés sortent de la liste des joints"));
}

void TRechercheFuniculaires::Rechercher()
{
    // Each step reads what the previous ones wrote to DA.Data or to this object.
    ChargesEtReactions();
    Enveloppe();
    BornesPoussee();
    Preparer();
    Balayer();
    Terminer();
}

void TRechercheFuniculaires::ChargesEtReactions()
{
    TData &d = DA.Data;
    const double gG = d.CoefPondG;
    const double gQ = d.CoefPondQ;
    const TV2R O = d.Joints[Lo].JTcoo;
    // Reset here once per search; every admissible trial of the sweep then narrows them.
    d.CtrMin = MaxD;
    d.CtrMax = 0;
    d.ChargeTotPondV = 0;
    d.ChargeTotPondH = 0;
    d.MomentForcesExtAppG = 0;
    for (int i = Lo; i < Hi; ++i) {
        TClaveau &C = d.Joints[i].Claveau;
        // Factored loads of each voussoir: vertical at mid-extrados and at the centroid,
        // horizontal at the centroid; the extrados horizontal load is set to zero.
        C.GQpondVex = C.Gextrados * gG + C.QaddR * gQ;
        C.GQpondHex = 0;
        C.GQpondVctr = C.Gctr * gG + C.QHVclav.y * gQ;
        C.GQpondHctr = C.GHVclav.x * gG + C.QHVclav.x * gQ;
        const TV2R &Ctr = C.CoCtrClav;
        const TV2R &Mil = C.CoMilExtrados;
        // A positive horizontal load points towards the left support (-x).
        d.MomentForcesExtAppG -= (Ctr.x - O.x) * C.GQpondVctr + (Mil.x - O.x) * C.GQpondVex
                                 - (Ctr.y - O.y) * C.GQpondHctr - (Mil.y - O.y) * C.GQpondHex;
        d.ChargeTotPondV += C.GQpondVctr + C.GQpondVex;
        d.ChargeTotPondH += C.GQpondHctr + C.GQpondHex;
    }
    // Moment balance about the first used joint's centre. With a moment of -50 and a span of 10,
    // ReacVD = 5; with a total vertical load of 8, ReacVG = 3.
    d.ReacVD = -d.MomentForcesExtAppG / d.PorteeArc;
    d.ReacVG = d.ChargeTotPondV - d.ReacVD;
}

void TRechercheFuniculaires::Enveloppe()
{
    TData &d = DA.Data;
    d.envHmin = MaxD;
    d.envHmax = 0;
    double V = d.ReacVG;
    for (int i = Lo; i < Hi; ++i) {
        const TJoint &J = d.Joints[i];
        const TJoint &S = d.Joints[i + 1];
        // The thrust that would turn the shear V along the diagonal from this joint's extrados to
        // the next joint's intrados, and along the other diagonal for envHmin; V loses each
        // voussoir's vertical load and the loop stops once it turns negative.
        d.envHmax = Maxi(d.envHmax, (S.intrados.x - J.extrados.x) * V / (S.intrados.y - J.extrados.y));
        d.envHmin = Mini(d.envHmin, (S.extrados.x - J.intrados.x) * V / (S.extrados.y - J.intrados.y));
        V -= J.Claveau.GQpondVctr + J.Claveau.GQpondVex;
        if (V < 0)
            break;
    }
}

void TRechercheFuniculaires::BornesPoussee()
{
    TData &d = DA.Data;
    const TV2R O = d.Joints[Lo].JTcoo;
    const int HiC = Hi - 1;
    // Middle joint of the voussoirs' range: Lo = 0, Hi = 9 gives HiC = 8, mid = 4, and voussoirs 0
    // to 3 are taken off below.
    const int mid = Lo + (HiC - Lo) / 2;
    const TJoint &Jm = d.Joints[mid];
    const TV2R m = Jm.JTcoo;
    // Moment at the middle joint's centre of the left reactions, with half the horizontal load,
    // less the loads of the voussoirs before it.
    double Mmid = (m.x - O.x) * d.ReacVG - (m.y - O.y) * d.ChargeTotPondH / 2;
    for (int k = Lo; k < mid; ++k) {
        const TClaveau &C = d.Joints[k].Claveau;
        const TV2R &Ctr = C.CoCtrClav;
        const TV2R &Mil = C.CoMilExtrados;
        Mmid = Mmid - (m.x - Ctr.x) * C.GQpondVctr - (m.x - Mil.x) * C.GQpondVex
               + (m.y - Ctr.y) * C.GQpondHctr + (m.y - Mil.y) * C.GQpondHex;
    }
    const TJoint &JLo = d.Joints[Lo];
    const TJoint &JHi = d.Joints[Hi];
    double fmin = Jm.intrados.y
                  - InterpolerY(m.x, JLo.extrados.x, JHi.extrados.x, JLo.extrados.y, JHi.extrados.y);
    // The negated test also floors a NaN rise at a tenth of the first joint's length.
    if (!(fmin > JLo.JTlg / 10))
        fmin = JLo.JTlg / 10;
    // The smaller rise, between the extrados chord and the middle intrados, gives the upper thrust
    // bound.
    d.ReacHsup = Mmid / fmin * d.CoefHSup - d.ChargeTotPondH / 2;
    const double fmax = Jm.extrados.y
                        - InterpolerY(m.x, JLo.intrados.x, JHi.intrados.x, JLo.intrados.y, JHi.intrados.y);
    // The larger rise, between the intrados chord and the middle extrados, gives the lower bound;
    // it is not floored.
    d.ReacHinf = Mmid / fmax * d.CoefHInf - d.ChargeTotPondH / 2;
}

void TRechercheFuniculaires::Preparer()
{
    const TData &d = DA.Data;
    FCreux = d.CreuxJoint;
    FSigMax = d.SigMacoELUMPa;
    const std::size_t nJ = std::size_t(Hi - Lo + 1);
    FJoints.resize(nJ);
    FEtat.resize(nJ);
    FClaveaux.resize(nJ - 1);
    for (std::size_t k = 0; k < nJ; ++k) {
        const TJoint &J = d.Joints[Lo + k];
        double l = 0;
        // lEner sums the axis lengths of the voussoirs on both sides; the end joints have one
        // each.
        if (k > 0)
            l += d.Joints[Lo + k - 1].Claveau.LgClav;
        if (k + 1 < nJ)
            l += J.Claveau.LgClav;
        FJoints[k] = {J.JTcoo.x, J.JTcoo.y, J.MCBjoint.r1.x, J.MCBjoint.r1.y, J.MCBjoint.r2.x,
                      J.MCBjoint.r2.y, J.JTlg / 2 - FCreux, J.JTlarg, l};
        // Starts from the joints' current state with angleAFaire false, so a joint that no trial
        // checks keeps its friction angle through Terminer.
        FEtat[k] = {J.CtrAct.htcomp, J.CtrAct.SigMPa, J.CtrAct.TauMPa, 0, 0, false,
                    J.JTCooCdP.x, J.JTCooCdP.y};
        if (k + 1 < nJ) {
            const TClaveau &C = J.Claveau;
            // The voussoir's factored loads in its own frame, vertical loads
            // downwards and a positive horizontal load towards -x.
            const TV2R f = GlobalVersRepere(C.MCBclav, {-(C.GQpondHctr + C.GQpondHex),
                                                        -(C.GQpondVctr + C.GQpondVex)});
            // Everything that Transporter needs, fixed for the whole sweep.
            FClaveaux[k] = {C.MCBclav.r1.x, C.MCBclav.r1.y, C.MCBclav.r2.x, C.MCBclav.r2.y,
                            C.LgClav, f.x, f.y,
                            (C.CoCtrClav.x - C.CoMilExtrados.x) * C.GQpondVex,
                            (C.CoCtrClav.y - C.CoMilExtrados.y) * C.GQpondHex};
        }
    }
}

bool TRechercheFuniculaires::VerifierJoint(std::size_t k, double F1, double F2, double M)
{
    const TJointCalc &j = FJoints[k];
    TEtatJoint &s = FEtat[k];
    ++FNbVerifs;
    const double N = j.n1 * F1 + j.n2 * F2;
    const double T = j.u1 * F1 + j.u2 * F2;
    // Eccentricity along the joint from its centre; the centre of pressure is stored even when the
    // check fails.
    const double e = -M / N;
    s.cdpx = j.cx + e * j.u1;
    s.cdpy = j.cy + e * j.u2;
    // Compressed height: demi = 0.4 and e = 0.1 give ht = 0.6; a NaN (N = 0, M = 0) or
    // non-positive height fails before any stress is stored.
    const double ht = 2 * (j.demi - std::fabs(e));
    s.htcomp = ht;
    if (!(ht > 0))
        return false;
    const double A = ht * j.larg * 100000;
    const double aN = std::fabs(N);
    const double aT = std::fabs(T);
    const double sig = aN / A;
    s.sig = sig;
    // Only joints past the height test add energy and a greatest stress.
    FEnergie += aN * sig * j.lEner / 2;
    FPressMax = Maxi(FPressMax, sig);
    s.tau = aT / A;
    s.absT = aT;
    s.absN = aN;
    s.angleAFaire = true;
    // A NaN stress fails as an infinite one does.
    return sig <= FSigMax;
}

bool TRechercheFuniculaires::EssayerFuniculaire(const TV2R &F, double M)
{
    FPressMax = 0;
    FEnergie = 0;
    const double H0 = F.x;
    double F1 = F.x;
    double F2 = F.y;
    // In all-lines mode a failing trial is still carried through every voussoir; it just stops
    // being checked, and the joints after its failing joint get MaxD.
    bool ok = VerifierJoint(0, F1, F2, M);
    if (!ok && !FTous)
        return false;
    const std::size_t nV = FClaveaux.size();
    for (std::size_t i = 0; i < nV; ++i) {
        Transporter(FClaveaux[i], F1, F2, M);
        if (ok) {
            ok = VerifierJoint(i + 1, F1, F2, M);
            if (!ok && !FTous)
                return false;
        } else {
            FEtat[i + 1].cdpx = MaxD;
        }
    }
    FForceFin = {F1, F2};
    FMomentFin = M;

    TData &d = DA.Data;
    // The position this line takes in every joint's CdPs, kept as the optimal line's index.
    const std::size_t n = d.Joints[Lo].CdPs.size();
    for (std::size_t k = 0; k < FEtat.size(); ++k)
        d.Joints[Lo + k].CdPs.push_back({FEtat[k].cdpx, FEtat[k].cdpy});
    if (!ok)
        return false;
    // A strict comparison: on equal energies the earlier trial stays retained.
    if (FEnergie < d.EnerFuniOptim) {
        d.EffHGFuniOptim = H0;
        d.EnerFuniOptim = FEnergie;
        d.IxFuniOptim0 = std::int32_t(n);
        Retenir();
    }
    d.CtrMin = Mini(d.CtrMin, FPressMax);
    d.CtrMax = Maxi(d.CtrMax, FPressMax);
    return true;
}

void TRechercheFuniculaires::Retenir()
{
    TData &d = DA.Data;
    for (std::size_t k = 0; k < FEtat.size(); ++k) {
        const TEtatJoint &s = FEtat[k];
        // The friction angle is atan2(|T|, |N|).
        d.Joints[Lo + k].CtrOptim = {s.sig, s.tau, std::atan2(s.absT, s.absN), s.htcomp};
    }
}

void TRechercheFuniculaires::CompterEssai(bool ok, double H)
{
    TData &d = DA.Data;
    // A failure before the first admissible line counts in NbFuniNOk1, one after it in NbFuniNOk2.
    if (ok) {
        Incrementer(d.NbFuniOk);
        d.ReacHmin = Mini(d.ReacHmin, H);
        d.ReacHmax = Maxi(d.ReacHmax, H);
    } else if (d.NbFuniOk > 0) {
        Incrementer(d.NbFuniNOk2);
    } else {
        Incrementer(d.NbFuniNOk1);
    }
    Incrementer(d.NbFuniTentes);
}

void TRechercheFuniculaires::Balayer()
{
    TData &d = DA.Data;
    const TJoint &JLo = d.Joints[Lo];
    const TV2R O = JLo.JTcoo;
    // NbPasEffort + 1 thrust values, from ReacHinf to ReacHsup inclusive.
    const double dH = (d.ReacHsup - d.ReacHinf) / d.NbPasEffort;
    // Pass points at the middle of equal cells over the joint less its recess at each end: length
    // 1, recess 0.1, 4 points give 0.2, 0.4, 0.6, 0.8.
    const double pas = (JLo.JTlg - 2 * d.CreuxJoint) / d.NbPtsPassage;
    double pos = pas / 2 + d.CreuxJoint;

    for (int k = Lo; k <= Hi; ++k) {
        d.Joints[k].PressMax = 0;
        d.Joints[k].CdPs.clear();
    }
    d.NbFuniTentes = d.NbFuniOk = d.NbFuniNOk1 = d.NbFuniNOk2 = 0;
    d.EffHGFuniOptim = MaxD;
    d.EnerFuniOptim = MaxD;

    const std::int64_t nbPts = d.NbPtsPassage;
    const std::int64_t nbPas = d.NbPasEffort;
    if (FTous && nbPts > 0 && nbPas >= 0) {
        // One point per used joint and trial: reserve once.
        const std::int64_t essais = nbPts * (nbPas + 1);
        for (int k = Lo; k <= Hi; ++k)
            d.Joints[k].CdPs.reserve(std::size_t(essais));
    }
    const std::size_t nJ = FJoints.size();
    if (FParBlocs) {
        FExc.assign(nJ * NbVoies, 0.0);
        FPileHt.clear();
        FPileSig.clear();
        FDernier.essai = -1;
        FRetenu.essai = -1;
        FLignes.assign(nJ * NbLignesLot, TV2R());
        FNbLignes = 0;
    }
    // Trials in the whole sweep, to bound each reservation of lines.
    const std::int64_t nbEssais = nbPts > 0 && nbPas >= 0 ? nbPts * (nbPas + 1) : 0;

    std::int64_t essai = 0;
    for (std::int64_t p = 1; p <= nbPts; ++p) {
        const double t = pos / JLo.JTlg;
        pos += pas;
        // t runs from intrados (0) to extrados (1).
        const TV2R P = CombinaisonXY(JLo.intrados, JLo.extrados, 1 - t, t);
        const TV2R r = SoustraireXY(P, O);
        std::int64_t k = 0;
        while (k <= nbPas) {
            // Blocks never span two pass points: 6 thrust steps run as a block of 4 and a block of
            // 2.
            const int nv = FParBlocs ? int(std::min<std::int64_t>(NbVoies, nbPas - k + 1)) : 1;
            double H[NbVoies], V[NbVoies], M[NbVoies];
            for (int l = 0; l < nv; ++l) {
                H[l] = double(k + l) * dH + d.ReacHinf;
                // The vertical reaction follows the thrust through the difference in level of the
                // supports.
                V[l] = H[l] * d.DeltaNiveauAppuis / d.PorteeArc + d.ReacVG;
                // Moment about the first joint's centre of the force (H, V) applied at the pass
                // point.
                M[l] = V[l] * r.x - H[l] * r.y;
            }
            // A fault in a trial ends the case's calculation, as any fault
            // in it does (TCalcul::Calculer).
            if (!FParBlocs) {
                CompterEssai(EssayerFuniculaire({H[0], V[0]}, M[0]), H[0]);
            } else {
                TBloc b;
                EssayerBloc(nv, H, V, M, b);
                for (int l = 0; l < nv; ++l) {
                    const TDernier dern{essai + l, b.atteint[l], H[l], V[l], M[l]};
                    // Every lane is pushed in sweep order, so the piles end as the one-by-one
                    // sweep would leave the joints.
                    Empiler(FPileHt, dern);
                    if (b.atteintSig[l] >= 0)
                        Empiler(FPileSig, TDernier{essai + l, b.atteintSig[l], H[l], V[l], M[l]});
                    FDernier = dern;
                    // Trials still to come, this one included.
                    AppliquerVoie(l, b, dern, nbEssais - (essai + l));
                    CompterEssai(b.ok[l], H[l]);
                }
            }
            k += nv;
            essai += nv;
        }
    }
    if (FParBlocs) {
        ViderLignes();
        ReporterVoies();
    }
}

void TRechercheFuniculaires::EssayerBloc(int nv, const double *H, const double *V, const double *M0, TBloc &b)
{
    static_assert(NbVoies == 4);
#ifdef ORVANE_VOIES_AVX2
    // Same results on both paths; the wider vectors only run faster.
    if (FLarges && AvecAvx2()) {
        FNbVerifs += ParcourirAvx2(nv, H, V, M0, FJoints.data(), FJoints.size(), FClaveaux.data(), FSigMax,
                                   FExc.data(), b);
        return;
    }
#endif
    FNbVerifs += ParcourirBase(nv, H, V, M0, FJoints.data(), FJoints.size(), FClaveaux.data(), FSigMax,
                               FExc.data(), b);
}

void TRechercheFuniculaires::ReserverLignes(std::int64_t restants)
{
    // Room for the next lot in every joint at once, so that a lack of memory
    // refuses one whole line and never leaves the joints with different counts.
    TData &d = DA.Data;
    // Room for at most one lot, and never more than the trials left.
    const std::size_t lot = std::size_t(std::min<std::int64_t>(NbLignesLot, restants));
    for (int k = Lo; k <= Hi; ++k) {
        aryTV2R &v = d.Joints[k].CdPs;
        const std::size_t besoin = v.size() + lot;
        // At least doubling keeps the growth amortized over many lots.
        if (v.capacity() < besoin)
            v.reserve(std::max(besoin, 2 * v.capacity()));
    }
}

void TRechercheFuniculaires::ViderLignes()
{
    TData &d = DA.Data;
    const std::size_t nJ = FJoints.size();
    for (std::size_t k = 0; k < nJ; ++k) {
        const TV2R *l = FLignes.data() + k * NbLignesLot;
        // Appends the staged lines of joint k in their order.
        d.Joints[Lo + k].CdPs.insert(d.Joints[Lo + k].CdPs.end(), l, l + FNbLignes);
    }
    FNbLignes = 0;
}

void TRechercheFuniculaires::AppliquerVoie(int l, const TBloc &b, const TDernier &essai, std::int64_t restants)
{
    constexpr int K = NbVoies;
    constexpr std::size_t C = NbLignesLot;
    TData &d = DA.Data;
    const bool ok = b.ok[l];
    if (!ok && !FTous)
        return;
    if (FNbLignes == 0)
        ReserverLignes(restants);
    const std::size_t nJ = FJoints.size();
    // Counts the staged lines, so the index matches the line's final place in CdPs.
    const std::size_t n = d.Joints[Lo].CdPs.size() + std::size_t(FNbLignes);
    const double *exc = FExc.data() + l;
    TV2R *ligne = FLignes.data() + FNbLignes;
    // Failing lanes leave the final force to ReporterVoies.
    if (ok)
        FForceFin = {b.F1[l], b.F2[l]}, FMomentFin = b.M[l];
    // Without all lines, only admissible lanes reach here, so every joint has a centre.
    if (!FTous) {
        // Admissible: every joint reached.
        for (std::size_t k = 0; k < nJ; ++k) {
            const TJointCalc &j = FJoints[k];
            const double e = exc[k * K];
            ligne[k * C] = {j.cx + e * j.u1, j.cy + e * j.u2};
        }
    } else {
        // Every line is recorded; the joints keep the centres in sweep order.
        const std::size_t atteint = std::size_t(b.atteint[l]);
        // FEtat's centres follow sweep order here, as in the one-by-one path; the failing joint
        // itself still gets its centre.
        for (std::size_t k = 0; k < nJ; ++k) {
            TEtatJoint &g = FEtat[k];
            if (k <= atteint) {
                const TJointCalc &j = FJoints[k];
                const double e = exc[k * K];
                g.cdpx = j.cx + e * j.u1;
                g.cdpy = j.cy + e * j.u2;
            } else {
                // Beyond the first failing joint: not reached.
                g.cdpx = MaxD;
            }
            // Unreached joints record MaxD and keep their previous y.
            ligne[k * C] = {g.cdpx, g.cdpy};
        }
    }
    // A full lot is handed to the joints at once.
    if (++FNbLignes == NbLignesLot)
        ViderLignes();
    if (!ok)
        return;
    // Only the trial is remembered; RetenirVoie recomputes its joint stresses after the sweep.
    if (b.E[l] < d.EnerFuniOptim) {
        d.EffHGFuniOptim = essai.H;
        d.EnerFuniOptim = b.E[l];
        d.IxFuniOptim0 = std::int32_t(n);
        // Its stresses are worked out again once the sweep is over.
        FRetenu = essai;
    }
    // P is the greatest stress over the lane's joints.
    d.CtrMin = Mini(d.CtrMin, b.P[l]);
    d.CtrMax = Maxi(d.CtrMax, b.P[l]);
}

void TRechercheFuniculaires::RetenirVoie(const TDernier &essai)
{
    TData &d = DA.Data;
    double F1 = essai.H;
    double F2 = essai.V;
    double M = essai.M;
    const std::size_t nJ = FJoints.size();
    for (std::size_t k = 0; k < nJ; ++k) {
        if (k > 0)
            Transporter(FClaveaux[k - 1], F1, F2, M);
        const TJointCalc &j = FJoints[k];
        const TControle c = Controler(j, F1, F2, M);
        const double aT = std::fabs(j.u1 * F1 + j.u2 * F2);
        // The replay goes through Transporter and Controler in the lane's order of operations, so
        // the stresses match those of Retenir.
        d.Joints[Lo + k].CtrOptim = {c.sig, aT / c.A, std::atan2(aT, c.aN), c.ht};
    }
}

void TRechercheFuniculaires::ReporterVoies()
{
    // The joints keep the state of the last trial to reach them: each trial
    // left on a pile is replayed up to its farthest joint and settles the
    // joints that no later trial reached.
    const auto rejouer = [this](const std::vector<TDernier> &pile, auto &&poser) {
        // The deepest joint already settled by a newer trial.
        int fait = -1;
        for (auto it = pile.rbegin(); it != pile.rend(); ++it) {
            double F1 = it->H;
            double F2 = it->V;
            double M = it->M;
            // The newest trial settles joints 0 to its atteint; each older one settles only the
            // joints past what the newer trials reached.
            for (int k = 0; k <= it->atteint; ++k) {
                if (k > 0)
                    Transporter(FClaveaux[std::size_t(k - 1)], F1, F2, M);
                if (k > fait) {
                    const TJointCalc &j = FJoints[std::size_t(k)];
                    poser(FEtat[std::size_t(k)], j, Controler(j, F1, F2, M), F1, F2);
                }
            }
            fait = it->atteint;
        }
    };
    const bool tous = FTous;
    // Heights, and in admissible mode the centres, come from the last trial to reach each joint.
    rejouer(FPileHt, [tous](TEtatJoint &g, const TJointCalc &j, const TControle &c, double, double) {
        g.htcomp = c.ht;
        // With every line recorded, the centres were carried in sweep order.
        if (!tous) {
            g.cdpx = j.cx + c.e * j.u1;
            g.cdpy = j.cy + c.e * j.u2;
        }
    });
    // Stresses come from the last trial whose height was positive at the joint, as VerifierJoint
    // stores them.
    rejouer(FPileSig, [](TEtatJoint &g, const TJointCalc &j, const TControle &c, double F1, double F2) {
        const double aT = std::fabs(j.u1 * F1 + j.u2 * F2);
        g.sig = c.sig;
        g.tau = aT / c.A;
        g.absT = aT;
        g.absN = c.aN;
        g.angleAFaire = true;
    });
    if (FRetenu.essai >= 0)
        RetenirVoie(FRetenu);
    // As EssayerFuniculaire does, the last trial is carried through every voussoir for the final
    // force and moment.
    if (FTous && FDernier.essai >= 0) {
        // The last line is carried to the end even after a failure.
        double F1 = FDernier.H;
        double F2 = FDernier.V;
        double M = FDernier.M;
        for (const TClavCalc &c : FClaveaux)
            Transporter(c, F1, F2, M);
        FForceFin = {F1, F2};
        FMomentFin = M;
    }
}

void TRechercheFuniculaires::Terminer()
{
    TData &d = DA.Data;
    for (std::size_t k = 0; k < FEtat.size(); ++k) {
        const TEtatJoint &s = FEtat[k];
        TJoint &J = d.Joints[Lo + k];
        J.CtrAct.htcomp = s.htcomp;
        J.CtrAct.SigMPa = s.sig;
        J.CtrAct.TauMPa = s.tau;
        // Otherwise the joint keeps the friction angle it had.
        if (s.angleAFaire)
            J.CtrAct.AngFrott = std::atan2(s.absT, s.absN);
        J.JTCooCdP = {s.cdpx, s.cdpy};
    }
}

} // namespace orvane
