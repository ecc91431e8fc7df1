#include "model/ValidationCas.h"

#include "model/TDonneesAppli.h"
#include "shared/Dialogues.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <cstdint>

namespace orvane {

namespace {

bool JointUtilise(const TData &d, std::size_t i)
{
    return std::int64_t(i) >= d.LoJtClavCal && std::int64_t(i) <= d.HiJointsCal;
}

const QString MsgLigne = QStringLiteral("liste des joints : erreur sur la ligne :\r\n");

bool LigneDeJointRefusee(const TData &d, std::size_t i, const QString &ligne)
{
    const bool utilise = JointUtilise(d, i);
    const TJoint *precedent = utilise && i > 0 && JointUtilise(d, i - 1) ? &d.Joints[i - 1] : nullptr;
    return RefusLigneJoint(ligne, d.Joints[i], utilise, precedent) != TRefusLigneJoint::Aucun;
}

// Negative, these turn weights upside down or let the search count lines
// outside a joint as inside; the message names the field as the frame shows
// it.
QString ValeurNegative(const TData &d)
{
    const struct
    {
        double valeur;
        const char *libelle;
    } champs[] = {
        {d.PoiVolRempl, "Poids volumique du remplissage (daN/m3)"},
        {d.PoiVolArc, "Poids volumique de la pierre de l'arc (daN/m3)"},
        {d.CreuxJoint, "Creux de joint (m)"},
        {d.CoefPondG, "Coefficients de pondération des charges ( G /  Q ), G"},
        {d.CoefPondQ, "Coefficients de pondération des charges ( G /  Q ), Q"},
    };
    for (const auto &c : champs)
        if (c.valeur < 0)
            return QStringLiteral("valeur négative refusée pour « ") + QString::fromUtf8(c.libelle)
                   + QStringLiteral(" » : ") + ReelVersTexte(c.valeur);
    return QString();
}

} // namespace

// Joints left out of the calculation (blocked voussoirs) may be placeholders
// of no length or width; every line must still read and stay in bounds.
TRefusLigneJoint RefusLigneJoint(const QString &ligne, const TJoint &J, bool utilise, const TJoint *precedent)
{
    if (!TJoint::LigneLisible(ligne))
        return TRefusLigneJoint::Illisible;
    if (!J.DansLesBornes())
        return TRefusLigneJoint::HorsBornes;
    if (!utilise)
        return TRefusLigneJoint::Aucun;
    if (!J.AUneLongueur())
        return TRefusLigneJoint::SansLongueur;
    if (!J.LargeurUtilisable() && TJoint::LargeurEcrite(ligne))
        return TRefusLigneJoint::LargeurImpossible;
    // A line pasted twice leaves a voussoir of no weight between its copies.
    if (precedent && !precedent->ClaveauAUneSurface(J))
        return TRefusLigneJoint::ClaveauSansSurface;
    return TRefusLigneJoint::Aucun;
}

bool RefuserCalcul(QString *refus, const QString &texte)
{
    MessageAppli(texte);
    if (refus)
        *refus = texte;
    return false;
}

bool ValiderCas(TDonneesAppli &DA, QString *refus)
{
    TData &d = DA.Data;
    if (DA.Repere.isEmpty())
        return RefuserCalcul(refus, QStringLiteral("Indiquer un repère"));
    DA.StrToJoints(d.JointsTxt);
    // A mistyped word would read as a plausible arch, and a used joint
    // without length as one no line can cross: show the line instead.
    QString lignes = RognerDroite(SansCommentaires(d.JointsTxt, true));
    for (std::size_t i = 0; i < d.Joints.size(); ++i) {
        const QString ligne = ExtraireLigne(lignes);
        if (LigneDeJointRefusee(d, i, ligne))
            return RefuserCalcul(refus, MsgLigne + Rogner(ligne));
        // A forgotten arch width would read as an arch that fails.
        if (JointUtilise(d, i) && !d.Joints[i].LargeurUtilisable())
            return RefuserCalcul(refus, QStringLiteral("largeur de joint impossible : « Largeur de l'arc (m) » "
                                                       "moins deux fois « Creux de joint (m) » donne ")
                                            + ReelVersTexte(d.Joints[i].JTlarg)
                                            + QStringLiteral(" m aux joints écrits sans largeur"));
    }
    if (std::int64_t(d.HiJointsCal) < std::int64_t(d.NbJointsMin) - 1)
        return RefuserCalcul(refus, QStringLiteral("le calcul demande au moins ") + QString::number(d.NbJointsMin)
                                        + QStringLiteral(" joints"));
    // Before the replacements: a refused case keeps its values and says
    // nothing else.
    if (const QString negative = ValeurNegative(d); !negative.isEmpty())
        return RefuserCalcul(refus, negative);
    if (d.SigMacoELUMPa == 0.0) {
        MessageAppli(QStringLiteral("la résistance du joint a été fixée à 1 MPa"));
        DA.CorrigerEntrees([](TEntreesCas &e) { e.Data.SigMacoELUMPa = 1.0; });
    }
    d.SigJtELUui = d.SigMacoELUMPa * 100000;
    if (d.AngFrottMaxDeg == 0.0) {
        MessageAppli(QStringLiteral("l'angle de frottement maxi a été fixé à 35 °"));
        DA.CorrigerEntrees([](TEntreesCas &e) { e.Data.AngFrottMaxDeg = 35.0; });
    }
    if (std::int64_t(d.NbClavBloqGD[1]) + d.NbClavBloqGD[2] >= std::int64_t(d.Joints.size()) - 1)
        MessageAppli(QStringLiteral("trop de claveaux bloqués"));
    if (d.CoefPondG == 0.0) {
        MessageAppli(QStringLiteral("le coeff de pondération des CP a été fixé à 1.35"));
        DA.CorrigerEntrees([](TEntreesCas &e) { e.Data.CoefPondG = 1.35; });
    }
    if (d.CoefPondQ == 0.0) {
        MessageAppli(QStringLiteral("le coeff de pondération des charges d'exploitation a été fixé à 1.5"));
        DA.CorrigerEntrees([](TEntreesCas &e) { e.Data.CoefPondQ = 1.5; });
    }
    return true;
}

} // namespace orvane
