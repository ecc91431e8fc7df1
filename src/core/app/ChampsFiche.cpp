/*
 * Builds, once, the table describing each field of a case's sheet: its control name, label, member
 * name, kind, format, bounds, short label, tooltip and an accessor to the value. Reel, Entier and
 * Memo each fill one kind from a single lambda that both reads and writes. ChampsFiche hands out
 * the table, ChampFiche finds a field by control name, and LibelleAffiche gives the label shown,
 * with the part appended for fields that share one label.
 */
#include "app/ChampsFiche.h"

#include "model/TDonneesAppli.h"

namespace orvane {

// The integer set is the real set without the decimal point and the exponent letter E.
const QString CaracteresReel = QStringLiteral("-+.0123456789E");
const QString CaracteresEntier = QStringLiteral("-+0123456789");

namespace {

// Shared by the G and Q weighting fields, which their Partie tells apart.
const QString LibPond = QStringLiteral("Coefficients de pondération des charges ( G /  Q )");
// Shared by the left and right neutralised-voussoir counts, told apart the same way.
const QString LibClavBloq = QStringLiteral("Nbr de claveaux neutralisés (à gauche/à droite)");
const QString BulleClavBloq = QStringLiteral("joints qui seront lus mais pas utilisés dans le calcul");
// Line break inside the tooltips: a lone carriage return, not CRLF.
const QString CR = QStringLiteral("\r");

// Three lines and a closing sentence: extremum opens line one, fleche ends line two and bas is
// line three, each followed by CR. Used by the two normal-force bound coefficients.
QString BulleBorne(const QString &extremum, const QString &fleche, const QString &bas)
{
    return extremum + QStringLiteral(" approximatif de l'effort normal est obtenu en divisant le moment") + CR
        + QStringLiteral("isostatique des charges appliquées par ") + fleche + CR + bas + CR
        + QStringLiteral("par ce coefficient pour augmenter l'amplitude de la zone de recherche sur l'effort normal");
}

// acc takes a case to read or its inputs to write, and gives the member.
template <class T, class F>
TAccesChamp<T> Acces(F acc)
{
    // Both slots get the same generic lambda, so each field names its member once, and reading and
    // writing cannot point at different members.
    return {acc, acc};
}

// Real field: fmt is a printf-style format, min and max are the bound texts, left empty unless
// given, and bulle is the tooltip.
template <class F>
TChampFiche Reel(QString nom, QString lib, QString membre, QString fmt, QString urt, F acc, QString min = {},
                 QString max = {}, QString bulle = {})
{
    TChampFiche c{nom, lib, membre, tcReel, fmt, min, max, urt, bulle};
    c.Reel = Acces<double>(acc);
    return c;
}

// Integer field: no format and no upper bound; the lambda must yield a pointer to std::int32_t.
template <class F>
TChampFiche Entier(QString nom, QString lib, QString membre, QString urt, F acc, QString min = {},
                   QString bulle = {})
{
    TChampFiche c{nom, lib, membre, tcEntier, {}, min, {}, urt, bulle};
    c.Entier = Acces<std::int32_t>(acc);
    return c;
}

// Multi-line text: no label, format, bounds or tooltip, only the names and the accessor.
template <class F>
TChampFiche Memo(QString nom, QString membre, QString urt, F acc)
{
    TChampFiche c{nom, {}, membre, tcMemo, {}, {}, {}, urt, {}};
    c.Texte = Acces<QString>(acc);
    return c;
}

// The fields come in the order pushed here, which is the order ChampsFiche returns them.
std::vector<TChampFiche> Construire()
{
    const QString f2 = QStringLiteral("%.2f");
    const QString f0 = QStringLiteral("%.0f");
    std::vector<TChampFiche> t;
    // Built without a helper, being plain text whose member lies on the case itself rather than in
    // Data; its min is the text 1.
    TChampFiche repere{QStringLiteral("GEdRepere"), QStringLiteral("Repère  :"), QStringLiteral("Repere"),
                       tcTexte, {}, QStringLiteral("1"), {}, QStringLiteral("Repère"), {}};
    repere.Texte = Acces<QString>([](auto &a) { return &a.Repere; });
    t.push_back(repere);
    t.push_back(Reel(QStringLiteral("GEdNivSolFini"), QStringLiteral("Niveau supérieur de l'ouvrage fini (m)"),
                     QStringLiteral("NivSolFini"), f2, QStringLiteral("Niveau sol fini"),
                     [](auto &a) { return &a.Data.NivSolFini; }));
    t.push_back(Reel(QStringLiteral("GEdPoiRempl"), QStringLiteral("Poids volumique du remplissage (daN/m3)"),
                     QStringLiteral("PoiVolRempl"), f0, QStringLiteral("Poids Vol.Rempl."),
                     [](auto &a) { return &a.Data.PoiVolRempl; }));
    t.push_back(Reel(QStringLiteral("GEdPoiArc"), QStringLiteral("Poids volumique de la pierre de l'arc (daN/m3)"),
                     QStringLiteral("PoiVolArc"), f0, QStringLiteral("Poids Vol.Arc"),
                     [](auto &a) { return &a.Data.PoiVolArc; }));
    t.push_back(Reel(QStringLiteral("GEdLrgArc"), QStringLiteral("Largeur de l'arc (m)"),
                     QStringLiteral("LargeurArc"), f2, QStringLiteral("Largeur Arc"),
                     [](auto &a) { return &a.Data.LargeurArc; }));
    t.push_back(Reel(QStringLiteral("GEdCreuxJoint"), QStringLiteral("Creux de joint (m)"),
                     QStringLiteral("CreuxJoint"), f2, QStringLiteral("Creux Joint"),
                     [](auto &a) { return &a.Data.CreuxJoint; }));
    // Each field records its own label, also where the original copied
    // another field's.
    t.push_back(Reel(QStringLiteral("GEdSigMacoELU"), QStringLiteral("Résistance de la maçonnerie (fk, MPa)"),
                     QStringLiteral("SigMacoELUMPa"), f2, QStringLiteral("Résistance maçonnerie"),
                     [](auto &a) { return &a.Data.SigMacoELUMPa; }));
    t.push_back(Reel(QStringLiteral("GEdAngFrottMaxDeg"), QStringLiteral("Angle de frottement maxi (deg)"),
                     QStringLiteral("AngFrottMaxDeg"), f2, QStringLiteral("Angle frottement"),
                     [](auto &a) { return &a.Data.AngFrottMaxDeg; }));
    t.push_back(Reel(QStringLiteral("GEdPondG"), LibPond, QStringLiteral("CoefPondG"), f2, QStringLiteral("Pond.G"),
                     [](auto &a) { return &a.Data.CoefPondG; }));
    // Example: LibelleAffiche turns LibPond into "Coefficients de pondération des charges ( G /  Q
    // ), G", there being no colon to drop.
    t.back().Partie = QStringLiteral("G");
    t.push_back(Reel(QStringLiteral("GEdPondQ"), LibPond, QStringLiteral("CoefPondQ"), f2, QStringLiteral("Pond.Q"),
                     [](auto &a) { return &a.Data.CoefPondQ; }));
    t.back().Partie = QStringLiteral("Q");
    // Text index 1 is v1 and 2 is v2: the member names count from one.
    t.push_back(Entier(QStringLiteral("GEdNbClavBloqG"), LibClavBloq, QStringLiteral("NbClavBloqGD[1]"),
                       QStringLiteral("Claveaux neutralisés G"),
                       [](auto &a) { return &a.Data.NbClavBloqGD.v1; }, {}, BulleClavBloq));
    t.back().Partie = QStringLiteral("à gauche");
    t.push_back(Entier(QStringLiteral("GEdNbClavBloqD"), LibClavBloq, QStringLiteral("NbClavBloqGD[2]"),
                       QStringLiteral("Claveaux neutralisés D"),
                       [](auto &a) { return &a.Data.NbClavBloqGD.v2; }, {}, BulleClavBloq));
    t.back().Partie = QStringLiteral("à droite");
    // Lower bound 2, as for the two search counts below.
    t.push_back(Entier(QStringLiteral("GEdNbMinJts"), QStringLiteral("Nb minimum de joints"),
                       QStringLiteral("NbJointsMin"), QStringLiteral("Nb min. joints"),
                       [](auto &a) { return &a.Data.NbJointsMin; }, QStringLiteral("2"),
                       QStringLiteral("Cette valeur peur générer une alerte, mais est sans incidence sur le calcul.")));
    // Start points of the thrust line on the left joint, at least 2.
    t.push_back(Entier(QStringLiteral("GEdNbPtsPassage"), QStringLiteral("Nb de points de passage au 1er joint"),
                       QStringLiteral("NbPtsPassage"), QStringLiteral("Nb points passage"),
                       [](auto &a) { return &a.Data.NbPtsPassage; }, QStringLiteral("2"),
                       QStringLiteral("Permet de définir le nombre de points de départ du funiculaire sur le joint gauche.")
                           + CR
                           + QStringLiteral("Plus on a de points, plus on se rapprochera de la solution optimale, si elle existe.")));
    // Steps of the normal force between its lower and upper bounds; also at least 2.
    t.push_back(Entier(QStringLiteral("GEdNbPasEffNor"), QStringLiteral("Nb de pas sur l'effort normal"),
                       QStringLiteral("NbPasEffort"), QStringLiteral("Nb pas effort"),
                       [](auto &a) { return &a.Data.NbPasEffort; }, QStringLiteral("2"),
                       QStringLiteral("Détermine le pas d'incrément de l'effort normal entre les valeurs mini et maxi.")
                           + CR
                           + QStringLiteral("Le programme recherche des funiculaires acceptables par approximations sur")
                           + CR
                           + QStringLiteral("la position de départ du funiculaire et sur la valeur de la réaction horizontale en ce point")
                           + CR
                           + QStringLiteral("Plus le pas est fin, plus on se rapprochera de la solution optimale, si elle existe.")));
    // Lower bound 1 here and upper bound 1 on CoefHInf: the bounds on normal force can only be
    // widened, never narrowed.
    t.push_back(Reel(QStringLiteral("GEdAmpEffNor"), QStringLiteral("Coef amplification borne sup eff.normal"),
                     QStringLiteral("CoefHSup"), f2, QStringLiteral("Coef borne sup"),
                     [](auto &a) { return &a.Data.CoefHSup; }, QStringLiteral("1"), {},
                     BulleBorne(QStringLiteral("Le maximum"), QStringLiteral("la flèche de l'arc minimale (entre le haut"),
                                QStringLiteral("des joints d'appui et le bas de la clé; ce maximum approché peut être amplifié "))));
    t.push_back(Reel(QStringLiteral("GEdRedEffNor"), QStringLiteral("Coef réduction borne inf eff.normal"),
                     QStringLiteral("CoefHInf"), f2, QStringLiteral("Coef borne inf"),
                     [](auto &a) { return &a.Data.CoefHInf; }, {}, QStringLiteral("1"),
                     BulleBorne(QStringLiteral("Le minimum"), QStringLiteral("la flèche de l'arc maximale (entre le bas"),
                                QStringLiteral("des joints d'appui et le haut de la clé; ce minimum approché peut être amplifié "))));
    // The joints and loads are memos, so LibelleAffiche gives them an empty label.
    t.push_back(Memo(QStringLiteral("MmJoints"), QStringLiteral("JointsTxt"), QStringLiteral("Edit.Joints"),
                     [](auto &a) { return &a.Data.JointsTxt; }));
    t.push_back(Memo(QStringLiteral("MmCharges"), QStringLiteral("ChargesTxt"), QStringLiteral("Edit.Charges"),
                     [](auto &a) { return &a.Data.ChargesTxt; }));
    return t;
}

} // namespace

// Built on the first call and kept for the program's life, so pointers from ChampFiche stay valid.
const std::vector<TChampFiche> &ChampsFiche()
{
    static const std::vector<TChampFiche> t = Construire();
    return t;
}

// Example: "Repère  :" trims to itself, loses the colon, then trims to "Repère"; a Partie of "à
// gauche" would then add ", à gauche".
QString LibelleAffiche(const TChampFiche &c)
{
    QString l = c.Libelle.trimmed();
    // Trimming first lets a colon followed by spaces be found; trimming again drops the spaces
    // before it.
    if (l.endsWith(u':'))
        l.chop(1);
    l = l.trimmed();
    if (!c.Partie.isEmpty())
        l += QStringLiteral(", ") + c.Partie;
    return l;
}

// Linear search over the table; the first field with that control name is returned, and nullptr
// when none matches.
const TChampFiche *ChampFiche(const QString &nom)
{
    for (const TChampFiche &c : ChampsFiche())
        if (c.Nom == nom)
            return &c;
    return nullptr;
}

} // namespace orvane
