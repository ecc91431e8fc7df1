#include "model/TRechercheFuniculaires.h"

#include "model/TDonneesAppli.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/UtilsGeom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace orvane {

namespace {

constexpr double MaxD = std::numeric_limits<double>::max();

// Min and Max as the formulas mean them: the second operand unless the first
// is strictly beyond it.
double Mini(double a, double b) { return a < b ? a : b; }
double Maxi(double a, double b) { return a > b ? a : b; }

void Incrementer(std::int32_t &n)
{
    if (n < std::numeric_limits<std::int32_t>::max())
        ++n;
}

} // namespace

TRechercheFuniculaires::TRechercheFuniculaires(TDonneesAppli &DA_, bool tousLesFuniculaires)
    : DA(DA_)
    , FTous(tousLesFuniculaires)
{
    const TData &d = DA.Data;
    Lo = d.LoJtClavCal;
    Hi = d.HiJointsCal;
    if (Lo < 0 || Hi >= int(d.Joints.size()) || Hi - Lo < 1)
        throw EErreur(QStringLiteral("calcul impossible : les joints utilisés sortent de la liste des joints"));
}

void TRechercheFuniculaires::Rechercher()
{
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
    d.CtrMin = MaxD;
    d.CtrMax = 0;
    d.ChargeTotPondV = 0;
    d.ChargeTotPondH = 0;
    d.MomentForcesExtAppG = 0;
    for (int i = Lo; i < Hi; ++i) {
        TClaveau &C = d.Joints[i].Claveau;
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
    const int mid = Lo + (HiC - Lo) / 2;
    const TJoint &Jm = d.Joints[mid];
    const TV2R m = Jm.JTcoo;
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
    if (!(fmin > JLo.JTlg / 10))
        fmin = JLo.JTlg / 10;
    d.ReacHsup = Mmid / fmin * d.CoefHSup - d.ChargeTotPondH / 2;
    const double fmax = Jm.extrados.y
                        - InterpolerY(m.x, JLo.intrados.x, JHi.intrados.x, JLo.intrados.y, JHi.intrados.y);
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
        if (k > 0)
            l += d.Joints[Lo + k - 1].Claveau.LgClav;
        if (k + 1 < nJ)
            l += J.Claveau.LgClav;
        FJoints[k] = {J.JTcoo.x, J.JTcoo.y, J.MCBjoint.r1.x, J.MCBjoint.r1.y, J.MCBjoint.r2.x,
                      J.MCBjoint.r2.y, J.JTlg / 2 - FCreux, J.JTlarg, l};
        FEtat[k] = {J.CtrAct.htcomp, J.CtrAct.SigMPa, J.CtrAct.TauMPa, 0, 0, false,
                    J.JTCooCdP.x, J.JTCooCdP.y};
        if (k + 1 < nJ) {
            const TClaveau &C = J.Claveau;
            // The voussoir's factored loads in its own frame, vertical loads
            // downwards and a positive horizontal load towards -x.
            const TV2R f = GlobalVersRepere(C.MCBclav, {-(C.GQpondHctr + C.GQpondHex),
                                                        -(C.GQpondVctr + C.GQpondVex)});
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
    const double e = -M / N;
    s.cdpx = j.cx + e * j.u1;
    s.cdpy = j.cy + e * j.u2;
    const double ht = 2 * (j.demi - std::fabs(e));
    s.htcomp = ht;
    if (!(ht > 0))
        return false;
    const double A = ht * j.larg * 100000;
    const double aN = std::fabs(N);
    const double aT = std::fabs(T);
    const double sig = aN / A;
    s.sig = sig;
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
    bool ok = VerifierJoint(0, F1, F2, M);
    if (!ok && !FTous)
        return false;
    const std::size_t nV = FClaveaux.size();
    for (std::size_t i = 0; i < nV; ++i) {
        const TClavCalc &c = FClaveaux[i];
        double p1 = c.m11 * F1 + c.m12 * F2;
        double p2 = c.m21 * F1 + c.m22 * F2;
        M = M - p2 * c.lg / 2;
        p1 = p1 + c.f1;
        p2 = p2 + c.f2;
        M = M + c.mv - c.mh;
        M = M - p2 * c.lg / 2;
        F1 = p1 * c.m11 + p2 * c.m21;
        F2 = p1 * c.m12 + p2 * c.m22;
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
    const std::size_t n = d.Joints[Lo].CdPs.size();
    for (std::size_t k = 0; k < FEtat.size(); ++k)
        d.Joints[Lo + k].CdPs.push_back({FEtat[k].cdpx, FEtat[k].cdpy});
    if (!ok)
        return false;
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
        d.Joints[Lo + k].CtrOptim = {s.sig, s.tau, std::atan2(s.absT, s.absN), s.htcomp};
    }
}

void TRechercheFuniculaires::CompterEssai(bool ok, double H)
{
    TData &d = DA.Data;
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

void TRechercheFuniculaires::Essai(const TV2R &F, double M, bool &ok)
{
    ok = false;
    try {
        ok = EssayerFuniculaire(F, M);
    } catch (const EErreur &e) {
        MessageAppli(e.Message());
    } catch (const std::bad_alloc &) {
        MessageAppli(QStringLiteral("mémoire insuffisante pour enregistrer les funiculaires"));
    }
}

void TRechercheFuniculaires::Balayer()
{
    TData &d = DA.Data;
    const TJoint &JLo = d.Joints[Lo];
    const TV2R O = JLo.JTcoo;
    const double dH = (d.ReacHsup - d.ReacHinf) / d.NbPasEffort;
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
        FVoies.assign(nJ * NbVoies, TEtatVoie{0, 0, 0, -1, 0, 0, 0, 0, -1});
    }

    std::int64_t essai = 0;
    for (std::int64_t p = 1; p <= nbPts; ++p) {
        const double t = pos / JLo.JTlg;
        pos += pas;
        const TV2R P = CombinaisonXY(JLo.intrados, JLo.extrados, 1 - t, t);
        const TV2R r = SoustraireXY(P, O);
        std::int64_t k = 0;
        while (k <= nbPas) {
            const int nv = FParBlocs ? int(std::min<std::int64_t>(NbVoies, nbPas - k + 1)) : 1;
            double H[NbVoies], V[NbVoies], M[NbVoies];
            for (int l = 0; l < nv; ++l) {
                H[l] = double(k + l) * dH + d.ReacHinf;
                V[l] = H[l] * d.DeltaNiveauAppuis / d.PorteeArc + d.ReacVG;
                M[l] = V[l] * r.x - H[l] * r.y;
            }
            if (!FParBlocs) {
                bool ok;
                Essai({H[0], V[0]}, M[0], ok);
                CompterEssai(ok, H[0]);
            } else {
                bool ok[NbVoies];
                std::size_t atteint[NbVoies];
                EssayerBloc(nv, H, V, M, essai, ok, atteint);
                for (int l = 0; l < nv; ++l) {
                    bool admis = false;
                    try {
                        AppliquerVoie(l, essai + l, ok[l], atteint[l], H[l]);
                        admis = ok[l];
                    } catch (const EErreur &e) {
                        MessageAppli(e.Message());
                    } catch (const std::bad_alloc &) {
                        MessageAppli(QStringLiteral("mémoire insuffisante pour enregistrer les funiculaires"));
                    }
                    CompterEssai(admis, H[l]);
                }
            }
            k += nv;
            essai += nv;
        }
    }
    if (FParBlocs)
        ReporterVoies();
}

void TRechercheFuniculaires::EssayerBloc(int nv, const double *H, const double *V, const double *M0,
                                         std::int64_t essai0, bool *ok, std::size_t *atteint)
{
    constexpr int K = NbVoies;
    double F1[K], F2[K], M[K], E[K], P[K];
    for (int l = 0; l < K; ++l) {
        const bool voie = l < nv;
        F1[l] = voie ? H[l] : 0.0;
        F2[l] = voie ? V[l] : 0.0;
        M[l] = voie ? M0[l] : 0.0;
        E[l] = 0;
        P[l] = 0;
        ok[l] = false;
        atteint[l] = 0;
    }

    // The joint check of VerifierJoint, for lane l of this block.
    auto verifier = [&](std::size_t k, int l) -> bool {
        const TJointCalc &j = FJoints[k];
        TEtatVoie &s = FVoies[k * K + std::size_t(l)];
        ++FNbVerifs;
        const double N = j.n1 * F1[l] + j.n2 * F2[l];
        const double T = j.u1 * F1[l] + j.u2 * F2[l];
        const double e = -M[l] / N;
        s.cdpx = j.cx + e * j.u1;
        s.cdpy = j.cy + e * j.u2;
        const double ht = 2 * (j.demi - std::fabs(e));
        s.ht = ht;
        s.essaiHt = essai0 + l;
        atteint[l] = k;
        if (!(ht > 0))
            return false;
        const double A = ht * j.larg * 100000;
        const double aN = std::fabs(N);
        const double sig = aN / A;
        s.sig = sig;
        s.absT = std::fabs(T);
        s.absN = aN;
        s.A = A;
        s.essaiSig = essai0 + l;
        E[l] += aN * sig * j.lEner / 2;
        P[l] = Maxi(P[l], sig);
        return sig <= FSigMax;
    };

    int actifs = 0;
    for (int l = 0; l < nv; ++l) {
        ok[l] = verifier(0, l);
        actifs += ok[l];
    }
    bool transporter = FTous || actifs > 0;
    const std::size_t nV = FClaveaux.size();
    for (std::size_t i = 0; i < nV && transporter; ++i) {
        const TClavCalc &c = FClaveaux[i];
#pragma GCC unroll 4
        for (int l = 0; l < K; ++l) {
            double p1 = c.m11 * F1[l] + c.m12 * F2[l];
            double p2 = c.m21 * F1[l] + c.m22 * F2[l];
            M[l] = M[l] - p2 * c.lg / 2;
            p1 = p1 + c.f1;
            p2 = p2 + c.f2;
            M[l] = M[l] + c.mv - c.mh;
            M[l] = M[l] - p2 * c.lg / 2;
            F1[l] = p1 * c.m11 + p2 * c.m21;
            F2[l] = p1 * c.m12 + p2 * c.m22;
        }
#pragma GCC unroll 4
        for (int l = 0; l < nv; ++l) {
            if (ok[l]) {
                ok[l] = verifier(i + 1, l);
                actifs -= !ok[l];
            }
        }
        transporter = FTous || actifs > 0;
    }
    for (int l = 0; l < nv; ++l) {
        FEnergieVoie[l] = E[l];
        FPressMaxVoie[l] = P[l];
        FForceVoie[l] = {F1[l], F2[l]};
        FMomentVoie[l] = M[l];
    }
}

void TRechercheFuniculaires::AppliquerVoie(int l, std::int64_t essai, bool ok, std::size_t atteint, double H)
{
    constexpr int K = NbVoies;
    TData &d = DA.Data;
    if (!ok && !FTous)
        return;
    const std::size_t nJ = FJoints.size();
    const std::size_t n = d.Joints[Lo].CdPs.size();
    TJoint *joints = d.Joints.data() + Lo;
    const TEtatVoie *voie = FVoies.data() + l;
    if (!FTous) {
        // Admissible: every joint reached; the joints' own centres are
        // settled from the lanes at the end.
        for (std::size_t k = 0; k < nJ; ++k)
            joints[k].CdPs.push_back({voie[k * K].cdpx, voie[k * K].cdpy});
    } else {
        for (std::size_t k = 0; k < nJ; ++k) {
            TEtatJoint &g = FEtat[k];
            const TEtatVoie &s = voie[k * K];
            if (k <= atteint && s.essaiHt == essai) {
                g.cdpx = s.cdpx;
                g.cdpy = s.cdpy;
            } else {
                // Beyond the first failing joint: not reached.
                g.cdpx = MaxD;
            }
            joints[k].CdPs.push_back({g.cdpx, g.cdpy});
        }
    }
    FForceFin = FForceVoie[l];
    FMomentFin = FMomentVoie[l];
    if (!ok)
        return;
    if (FEnergieVoie[l] < d.EnerFuniOptim) {
        d.EffHGFuniOptim = H;
        d.EnerFuniOptim = FEnergieVoie[l];
        d.IxFuniOptim0 = std::int32_t(n);
        for (std::size_t k = 0; k < nJ; ++k) {
            const TEtatVoie &s = FVoies[k * K + std::size_t(l)];
            d.Joints[Lo + k].CtrOptim = {s.sig, s.absT / s.A, std::atan2(s.absT, s.absN), s.ht};
        }
    }
    d.CtrMin = Mini(d.CtrMin, FPressMaxVoie[l]);
    d.CtrMax = Maxi(d.CtrMax, FPressMaxVoie[l]);
}

void TRechercheFuniculaires::ReporterVoies()
{
    constexpr int K = NbVoies;
    for (std::size_t k = 0; k < FEtat.size(); ++k) {
        const TEtatVoie *v = &FVoies[k * K];
        int lHt = -1;
        int lSig = -1;
        for (int l = 0; l < K; ++l) {
            if (v[l].essaiHt >= 0 && (lHt < 0 || v[l].essaiHt > v[lHt].essaiHt))
                lHt = l;
            if (v[l].essaiSig >= 0 && (lSig < 0 || v[l].essaiSig > v[lSig].essaiSig))
                lSig = l;
        }
        TEtatJoint &g = FEtat[k];
        if (lHt >= 0) {
            g.htcomp = v[lHt].ht;
            // With every line recorded, the centres were carried in sweep order.
            if (!FTous) {
                g.cdpx = v[lHt].cdpx;
                g.cdpy = v[lHt].cdpy;
            }
        }
        if (lSig >= 0) {
            g.sig = v[lSig].sig;
            g.tau = v[lSig].absT / v[lSig].A;
            g.absT = v[lSig].absT;
            g.absN = v[lSig].absN;
            g.angleAFaire = true;
        }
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
        if (s.angleAFaire)
            J.CtrAct.AngFrott = std::atan2(s.absT, s.absN);
        J.JTCooCdP = {s.cdpx, s.cdpy};
    }
}

} // namespace orvane
