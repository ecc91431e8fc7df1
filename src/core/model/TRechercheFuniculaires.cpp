#include "model/TRechercheFuniculaires.h"

#include "model/TDonneesAppli.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/UtilsGeom.h"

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

    for (std::int64_t p = 1; p <= nbPts; ++p) {
        const double t = pos / JLo.JTlg;
        pos += pas;
        const TV2R P = CombinaisonXY(JLo.intrados, JLo.extrados, 1 - t, t);
        const TV2R r = SoustraireXY(P, O);
        for (std::int64_t k = 0; k <= nbPas; ++k) {
            const double H = double(k) * dH + d.ReacHinf;
            const double V = H * d.DeltaNiveauAppuis / d.PorteeArc + d.ReacVG;
            const double M = V * r.x - H * r.y;
            bool ok = false;
            try {
                ok = EssayerFuniculaire({H, V}, M);
            } catch (const EErreur &e) {
                MessageAppli(e.Message());
            } catch (const std::bad_alloc &) {
                MessageAppli(QStringLiteral("mémoire insuffisante pour enregistrer les funiculaires"));
            }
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
