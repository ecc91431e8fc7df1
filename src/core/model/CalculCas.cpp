/*
 * Runs one case's calculation. It validates the inputs and checks the used joint range, then
 * computes the voussoir geometry and the key joint, analyses the loads from that key joint, loads
 * and totals the voussoirs, and finally searches the thrust lines. The private Calculer returns a
 * status whose Termine stays false on a refusal. CalculerCas then notes that refusal on the case
 * and takes its text back through StatutCalcul, so a fresh refusal reads the same as a later
 * query. Faults thrown on the way are not caught here.
 */
#include "model/CalculCas.h"

#include "model/TDonneesAppli.h"
#include "model/TRechercheFuniculaires.h"
#include "model/ValidationCas.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"

#include <cstdint>
#include <limits>

namespace orvane {

namespace {

constexpr double MaxD = std::numeric_limits<double>::max();

void PreparerGeometrie(TData &d)
{
    // Voussoirs run from Lo to Hi - 1, one fewer than the used joints, each held by its left
    // joint.
    const int Lo = d.LoJtClavCal;
    const int Hi = d.HiJointsCal;
    d.PorteeArc = d.Joints[Hi].JTcoo.x - d.Joints[Lo].JTcoo.x;
    d.DeltaNiveauAppuis = d.Joints[Hi].JTcoo.y - d.Joints[Lo].JTcoo.y;
    d.LargArcMoy = 0;
    // Starting at the lowest double lets the first voussoir always set the key joint; on equal
    // heights the leftmost is kept, the test being strict.
    double yMax = -MaxD;
    for (int i = Lo; i < Hi; ++i) {
        TJoint &J = d.Joints[i];
        J.CalculerGeometrieClaveau();
        d.LargArcMoy += J.Claveau.LargClav;
        if (J.JTcoo.y > yMax) {
            yMax = J.JTcoo.y;
            d.IndexJtCle0 = i;
        }
    }
    // The divisor is the voussoir count Hi - Lo, e.g. Lo 2 and Hi 6 give 4 voussoirs.
    d.LargArcMoy /= (Hi - 1) - Lo + 1;
}

void ChargerClaveaux(TDonneesAppli &DA)
{
    TData &d = DA.Data;
    d.PoidsClaveaux = 0;
    d.PoidsRempl = 0;
    // The flag is cleared before the loop, so a flag left from an earlier calculation is not
    // reported again.
    d.ErrHeberge = false;
    for (int i = d.LoJtClavCal; i < d.HiJointsCal; ++i) {
        TJoint &J = d.Joints[i];
        J.CalculerChargesClaveau();
        d.PoidsClaveaux += J.Claveau.GClaveau;
        d.PoidsRempl += J.Claveau.GRempl;
    }
    if (d.ErrHeberge)
        MessageAppli(QStringLiteral("au moins une héberge est mal définie"));
    TotaliserCharges(DA);
}

QString TexteResultat(const TData &d)
{
    if (d.NbFuniOk > 0)
        return QString::number(d.NbFuniOk) + QStringLiteral(" funiculaire(s) trouvé(s) sur ")
               + QString::number(d.NbFuniTentes) + QStringLiteral(" essais");
    return QStringLiteral("Aucun funiculaire trouvé sur ") + QString::number(d.NbFuniTentes)
           + QStringLiteral(" essais");
}

} // namespace

void TotaliserCharges(TDonneesAppli &DA)
{
    TData &d = DA.Data;
    // All nine totals restart at zero, so calling this again does not add the loads twice; x sums
    // are horizontal, y sums vertical.
    d.GcT = d.GrT = d.GaT = d.GhT = d.QaT = d.GchT = d.GcvT = d.QchT = d.QcvT = 0;
    for (int i = d.LoJtClavCal; i < d.HiJointsCal; ++i) {
        const TClaveau &C = d.Joints[i].Claveau;
        d.GcT += C.GClaveau;
        d.GrT += C.GRempl;
        d.GaT += C.GaddR;
        d.GhT += C.Gheb;
        d.QaT += C.QaddR;
        d.GchT += C.GHVclav.x;
        d.GcvT += C.GHVclav.y;
        d.QchT += C.QHVclav.x;
        d.QcvT += C.QHVclav.y;
    }
}

namespace {

// When it refuses the case before the search, why goes to refus (the text
// its message showed). A fault goes through to TCalcul::Calculer, which
// deals with every fault of a case's calculation alike: nothing of a search
// it cut short is noted here.
TStatutCalcul Calculer(TDonneesAppli &DA, int modeFuniculaires, QString &refus)
{
    // A default status has Termine false, which CalculerCas reads as a refusal whose reason is in
    // refus.
    TStatutCalcul statut;
    if (!DA.ValiderDonnees(&refus))
        return statut;
    TData &d = DA.Data;
    const bool tous = modeFuniculaires == mfTentes;
    // The validation only warns about the neutralised voussoirs; nothing
    // may be read outside the joint list.
    if (d.LoJtClavCal < 0 || d.NbJointsCal < 2 || d.HiJointsCal >= std::int64_t(d.Joints.size())) {
        // Checked before PreparerGeometrie, which indexes Joints from LoJtClavCal to HiJointsCal.
        RefuserCalcul(&refus, QStringLiteral("calcul impossible : les claveaux bloqués ne laissent pas "
                                             "au moins deux joints à calculer"));
        return statut;
    }
    // Must run before AnalyserCharges, since the height below is taken from the key joint found
    // here.
    PreparerGeometrie(d);
    if (d.IndexJtCle0 < 0 || d.IndexJtCle0 >= std::int64_t(d.Joints.size()))
        throw EErreur(QStringLiteral("calcul impossible : aucun joint de clé"));
    const double htRepart = d.NivSolFini - d.Joints[d.IndexJtCle0].extrados.y;
    if (!DA.AnalyserCharges(htRepart, &refus))
        return statut;
    ChargerClaveaux(DA);
    // The thrust range starts as an empty interval, from the largest double down to 0, before the
    // search.
    d.ReacHmin = MaxD;
    d.ReacHmax = 0;
    TRechercheFuniculaires(DA, tous).Rechercher();
    // Reaching here counts as finished even with no admissible line; only Succes tells the two
    // apart.
    statut.Termine = true;
    statut.Succes = d.NbFuniOk > 0;
    statut.Texte = TexteResultat(d);
    DA.NoterFinCalcul(statut.Succes ? TDonneesAppli::fcLignes : TDonneesAppli::fcAucuneLigne);
    return statut;
}

} // namespace

TStatutCalcul CalculerCas(TDonneesAppli &DA, int modeFuniculaires)
{
    QString refus;
    TStatutCalcul statut = Calculer(DA, modeFuniculaires, refus);
    // The refusal is noted first, so the text read back is that note flattened to one line.
    if (!statut.Termine) {
        DA.NoterFinCalcul(TDonneesAppli::fcRefus, refus);
        statut.Texte = StatutCalcul(DA).Texte;
    }
    return statut;
}

TStatutCalcul StatutCalcul(const TDonneesAppli &DA)
{
    TStatutCalcul statut;
    if (DA.ResultatsAJour()) {
        statut.Termine = true;
        statut.Succes = DA.Data.NbFuniOk > 0;
        statut.Texte = TexteResultat(DA.Data);
        return statut;
    }
    // A message of several lines, on the one line of a status.
    QString refus = DA.RefusCalcul();
    // The pair is replaced before the single characters, so "\r\n" becomes one space, not two.
    refus.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    refus.replace(u'\r', u' ');
    refus.replace(u'\n', u' ');
    statut.Texte = refus;
    return statut;
}

} // namespace orvane
