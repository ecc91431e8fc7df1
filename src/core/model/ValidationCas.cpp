#include "model/ValidationCas.h"

#include "model/TDonneesAppli.h"
#include "shared/Dialogues.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <cstdint>

namespace orvane {

namespace {

// Joints left out of the calculation (blocked voussoirs) may be
// placeholders of no length; every line must still read and stay in bounds.
bool LigneDeJointRefusee(const TData &d, std::size_t i, const QString &ligne)
{
    const TJoint &J = d.Joints[i];
    if (!TJoint::LigneLisible(ligne) || !J.DansLesBornes())
        return true;
    const bool utilise = std::int64_t(i) >= d.LoJtClavCal && std::int64_t(i) <= d.HiJointsCal;
    return utilise && !J.AUneLongueur();
}

} // namespace

bool RefuserCalcul(QString *refus, const QString &texte)
{
    MessageAppli(texte);
    if (refus)
        *refus = texte;
    return false;
}

bool ValiderCas(TDonneesAppli &DA, QString *refus)
{
    DA.DonneesValides = false;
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
            return RefuserCalcul(refus, QStringLiteral("liste des joints : erreur sur la ligne :\r\n") + Rogner(ligne));
    }
    if (std::int64_t(d.HiJointsCal) < std::int64_t(d.NbJointsMin) - 1)
        return RefuserCalcul(refus, QStringLiteral("le calcul demande au moins ") + QString::number(d.NbJointsMin)
                                        + QStringLiteral(" joints"));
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
    DA.DonneesValides = true;
    return true;
}

} // namespace orvane
