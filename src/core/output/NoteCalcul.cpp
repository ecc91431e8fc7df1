/*
 * Writes the calculation note of a case as HTML through the listing functions: a title, then the
 * data, then either the results or the reason for refusal. Each block starts with LstInit and a
 * column layout, adds its lines, and ends with Listeur().Afficher(). AfficherNdC chooses the
 * blocks from the case's present outcome, so loads and results computed from earlier data are
 * never printed. StyleNoteCalcul gives the style sheet that goes with the note.
 */
#include "output/NoteCalcul.h"

#include "model/TDonneesAppli.h"
#include "output/TListeur.h"
#include "shared/Format.h"

#include <algorithm>
#include <numbers>

namespace orvane {

namespace {

// Table style 00 and three right-aligned columns of 20, 40 and 40 percent, used by several blocks.
const QString Sep3 = QStringLiteral("00 D20 D40 D40");

// The indices first..last clamped to the joints that exist: a case with
// stale ranges never reads outside its list.
struct TPlage
{
    int premier;
    int dernier;
};

// Example: with four joints, Plage(d, −1, 9) gives 0..3; with no joints it gives 0..−1, so loops
// over it run no times.
TPlage Plage(const TData &d, int premier, int dernier)
{
    const int n = int(d.Joints.size());
    return { std::max(premier, 0), std::min(dernier, n - 1) };
}

// The general data and the joints always appear; the loads on the fill, the forces on voussoirs
// and the héberges only when calcule, and each only if the case holds some.
void Donnees(const TDonneesAppli &DA, bool calcule)
{
    const TData &d = DA.Data;
    // The note numbers joints and voussoirs from 1 at LoJtClavCal: index lo prints as 1, lo + 1 as
    // 2.
    const int lo = d.LoJtClavCal;
    const TPlage joints = Plage(d, lo, d.HiJointsCal);
    // Voussoirs start at the joints' lower index but end at HiClaveauxCal, since voussoir i lies
    // between joints i and i + 1.
    const TPlage claveaux = Plage(d, lo, d.HiClaveauxCal);

    LstInit(0, QString());
    LstTitre2(QStringLiteral("DONNEES"));
    Listeur().Afficher();

    LstInit(0, QString());
    LstLigne(QStringLiteral("Données générales"));
    LstLigneColonnes(
        Formater(QStringLiteral("  Niveau supérieur de l'ouvrage fini \t %.2f m"), d.NivSolFini));
    LstLigneColonnes(
        Formater(QStringLiteral("  Poids volumique du remplissage \t %.0f daN/m3"), d.PoiVolRempl));
    LstLigneColonnes(Formater(
        QStringLiteral("  Poids volumique de la pierre de l'arc \t %.0f daN/m3"), d.PoiVolArc));
    LstLigneColonnes(
        Formater(QStringLiteral("  Largeur par défaut de l'arc \t %.2f m"), d.LargeurArc));
    LstLigneColonnes(
        Formater(QStringLiteral("  Creux de joint (perte sur extrados ou intrados) \t %.2f m"),
            d.CreuxJoint));
    LstLigneColonnes(
        Formater(QStringLiteral("  Résistance de la maçonnerie de l'arc f<sub>k</sub> \t %.2f MPa"),
            d.SigMacoELUMPa));
    LstLigneColonnes(Formater(QStringLiteral("  Coefficients de pondération G / Q \t %.2f / %.2f"),
        d.CoefPondG, d.CoefPondQ));
    Listeur().Afficher();

    // Joint number, then five right-aligned columns of 18 percent: the two ends' coordinates and
    // the usable width, all in metres.
    LstInit(0, QStringLiteral("00 D10 D18 D18 D18 D18 D18"));
    LstLigne(QStringLiteral("Définition des joints"));
    LstLigne(QStringLiteral(
        "(les joints sont décrits et numérotés de gauche à droite, de 1 à n, coordonnées en m)"));
    LstLigne(QStringLiteral("(les claveaux sont numérotés comme les joints, le claveau i est entre "
                            "les joints i et i+1)"));
    LstTitresColonnes(
        QStringLiteral("joint n°\tXintrados\tYintrados\tXextrados\tYextrados\tlargeur utile"));
    for (int j = joints.premier; j <= joints.dernier; ++j) {
        const TJoint &jt = d.Joints[std::size_t(j)];
        LstLigneColonnes(
            Formater(QStringLiteral("%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f"), qint64(j) - lo + 1,
                jt.intrados.x, jt.intrados.y, jt.extrados.x, jt.extrados.y, jt.JTlarg));
    }
    Listeur().Afficher();

    // The loads are read from their list by the calculation only: without
    // one on the present data, what the case holds of them may be older.
    if (calcule && !d.ChargesRempl.empty()) {
        LstInit(0, QStringLiteral("00 D10 G15 G15 D15 D15 D15 D15"));
        LstLigne(QStringLiteral("Définition des charges additionnelles agissant au niveau "
                                "supérieur de l'ouvrage fini"));
        LstTitresColonnes(QStringLiteral("index\tG / Q\tU / P\tabsc (m)\tcharge totale (daN)\tabsc "
                                         "fin (m)\tangle diffusion(deg)"));
        int k = 0;
        for (const TChargeRempl &c : d.ChargesRempl) {
            // The G / Q and U / P labels are padded to equal lengths. abs2 is only printed for a
            // uniform load; a point load leaves that field empty but keeps its TAB, so the
            // diffusion angle stays in its column.
            QString l = Formater(QStringLiteral("%d\t%s\t%s\t%6.2f\t%10.0f\t"), ++k,
                c.GQ ? QStringLiteral("Q (exploitation)") : QStringLiteral("G (permanente)  "),
                c.PU ? QStringLiteral("Uniforme  ") : QStringLiteral("Ponctuelle"), c.abs1,
                c.chargetot);
            l += c.PU ? Formater(QStringLiteral("%6.2f\t"), c.abs2) : QStringLiteral("\t");
            l += Formater(QStringLiteral("%6.2f"), c.angdiff);
            LstLigneColonnes(l);
        }
        Listeur().Afficher();
    }

    // Printed only when the case has forces on voussoirs; each column gives the G force, then the
    // Q force, vertical (y) first, horizontal (x) second.
    if (calcule && d.ChargesSurClaveaux) {
        LstInit(0, Sep3);
        LstLigne(QStringLiteral(
            "Définition des efforts complémentaires G / Q au milieu des claveaux en daN)"));
        LstTitresColonnes(QStringLiteral(
            "claveau n°\teffort vert. (> 0 vers le bas)\teffort horiz. (> 0 vers l'appui gauche)"));
        for (int i = claveaux.premier; i <= claveaux.dernier; ++i) {
            const TClaveau &c = d.Joints[std::size_t(i)].Claveau;
            LstLigneColonnes(Formater(QStringLiteral("%d\t%.2f / %.2f\t%.2f / %.2f"),
                qint64(i) - lo + 1, c.GHVclav.y, c.QHVclav.y, c.GHVclav.x, c.QHVclav.x));
        }
        Listeur().Afficher();
    }

    if (calcule && !d.ChargesHeberge.empty()) {
        LstInit(0, Sep3);
        LstLigne(QStringLiteral("Définition des héberges des murs chargeant l'arc"));
        int k = 0;
        for (const TChargeHeberge &h : d.ChargesHeberge) {
            LstLigne(QStringLiteral(" - Héberge n° ") + QString::number(++k));
            // In printf terms %0f is the zero flag without a width, so the weight prints with six
            // decimals, unlike the rounded values elsewhere.
            LstLigne(QStringLiteral("&nbsp;&nbsp;&nbsp;Poids du mur au m² (daN/m², non pondéré) : ")
                + Formater(QStringLiteral("%0f"), h.PdsM2NPond));
            LstTitresColonnes(QStringLiteral("point n°\tX (m)\tY (m)"));
            int p = 0;
            // Each outline point is numbered from 1 within its own héberge.
            for (const Txy &pt : h.heberge)
                LstLigneColonnes(Formater(QStringLiteral("%d\t%.2f\t%.2f"), ++p, pt.X, pt.Y));
        }
        Listeur().Afficher();
    }
}

// Writes the result blocks from the values the calculation left in the case; AfficherNdC calls it
// only for a calculated case whose data are valid.
void Resultats(const TDonneesAppli &DA)
{
    const TData &d = DA.Data;
    const int lo = d.LoJtClavCal;
    const TPlage joints = Plage(d, lo, d.HiJointsCal);
    const TPlage claveaux = Plage(d, lo, d.HiClaveauxCal);
    // Computed once: both the distribution block and the rows for loads on the fill depend on it.
    const bool avecRempl = !d.ChargesRempl.empty();

    LstInit(0, Sep3);
    LstTitre2(QStringLiteral("RESULTATS"));
    Listeur().Afficher();

    if (avecRempl) {
        LstInit(0, Sep3);
        LstLigne(
            QStringLiteral("Répartition des charges additionnelles agissant sur le remplissage"));
        LstTitresColonnes(QStringLiteral("index\tabscisse gauche (m)\tabscisse droite (m)"));
        int k = 0;
        for (const TChargeRempl &c : d.ChargesRempl)
            LstLigneColonnes(Formater(QStringLiteral("%d\t%6.2f\t%6.2f"), ++k, c.absg, c.absd));
        Listeur().Afficher();
    }

    // Voussoir number, then eight right-aligned columns of 13 percent.
    LstInit(0, QStringLiteral("00 D09 D13 D13 D13 D13 D13 D13 D13"));
    LstLigne(QStringLiteral(
        "Charges Verticales ou Verticales/Horizontales par claveau (daN, non pondérées)<BR> "
        "(les charges dont le point d'application tombe hors de la ligne d'axe du claveau "
        "sont ignorées)"));
    LstTitresColonnes(
        QStringLiteral("claveau n°\tpoids claveau\tpoids remplissage\tpermanente sur remplissage\t"
                       "permanente sur claveau\théberges\texploitation sur remplissage\t"
                       "exploitation sur claveau"));
    // Shared by each voussoir row and the TOTAL row so the totals fall in the same columns; the
    // two "y / x" fields give vertical then horizontal force on the voussoir, permanent and then
    // variable.
    const QString formatClav
        = QStringLiteral("\t%.0f\t%.0f\t%.0f\t%.0f / %.0f\t%.0f\t%.0f\t%.0f / %.0f");
    for (int i = claveaux.premier; i <= claveaux.dernier; ++i) {
        const TClaveau &c = d.Joints[std::size_t(i)].Claveau;
        LstLigneColonnes(Formater(QStringLiteral("%d"), qint64(i) - lo + 1)
            + Formater(formatClav, c.GClaveau, c.GRempl, c.GaddR, c.GHVclav.y, c.GHVclav.x, c.Gheb,
                c.QaddR, c.QHVclav.y, c.QHVclav.x));
    }
    // The totals are the case's own sums, read as they stand, not added up from the rows above.
    LstLigneColonnes(QStringLiteral("TOTAL")
        + Formater(formatClav, d.GcT, d.GrT, d.GaT, d.GcvT, d.GchT, d.GhT, d.QaT, d.QcvT, d.QchT));
    Listeur().Afficher();

    LstInit(0, QStringLiteral("00 G40 D30 D30"));
    LstLigne(QStringLiteral(
        "Charges totales Verticales ou Verticales/Horizontales (daN, non pondérées)<BR> "
        "(les charges ne comprennent pas les claveaux ignorés)"));
    LstTitresColonnes(QStringLiteral("charge\tdécrite\teffective"));
    // "décrite" is the value the data describe, "effective" the one over the calculated voussoirs
    // only; for voussoir and héberge loads both columns show one value.
    LstLigneColonnes(
        Formater(QStringLiteral("Poids des claveaux\t%.0f\t%.0f"), d.PoidsClaveaux, d.GcT));
    LstLigneColonnes(
        Formater(QStringLiteral("Poids du remplissage\t%.0f\t%.0f"), d.PoidsRempl, d.GrT));
    if (avecRempl)
        LstLigneColonnes(
            Formater(QStringLiteral("Permanente sur remplissage\t%.0f\t%.0f"), d.GaddRTot, d.GaT));
    if (d.ChargesSurClaveaux)
        LstLigneColonnes(
            Formater(QStringLiteral("Permanente sur claveaux\t%.0f / %.0f\t%.0f / %.0f"), d.GcvT,
                d.GchT, d.GcvT, d.GchT));
    if (!d.ChargesHeberge.empty())
        LstLigneColonnes(Formater(QStringLiteral("Permanente héberges\t%.0f\t%.0f"), d.GhT, d.GhT));
    // The permanent total adds only the vertical part GcvT of the forces on voussoirs; the
    // horizontal part GchT is not in either sum.
    LstLigneColonnes(Formater(QStringLiteral("Permanente totale\t%.0f\t%.0f"),
        d.PoidsClaveaux + d.PoidsRempl + d.GaddRTot + d.GhT + d.GcvT,
        d.GcT + d.GrT + d.GaT + d.GhT + d.GcvT));
    if (avecRempl)
        LstLigneColonnes(Formater(
            QStringLiteral("Exploitation sur remplissage\t%.0f\t%.0f"), d.QaddRTot, d.QaT));
    if (d.ChargesSurClaveaux)
        LstLigneColonnes(
            Formater(QStringLiteral("Exploitation sur claveaux\t%.0f / %.0f\t%.0f / %.0f"), d.QcvT,
                d.QchT, d.QcvT, d.QchT));
    // The variable total adds the vertical load on the fill to the vertical force on voussoirs;
    // the horizontal part QchT is shown beside it, the same in both columns.
    LstLigneColonnes(Formater(QStringLiteral("Exploitation totale\t%.0f / %.0f\t%.0f / %.0f"),
        d.QaddRTot + d.QcvT, d.QchT, d.QaT + d.QcvT, d.QchT));
    Listeur().Afficher();

    LstInit(0, QStringLiteral("00 G75 D25"));
    LstLigne(QStringLiteral("Synthèse des résultats (valeurs ELU)"));
    LstLigneColonnes(
        Formater(QStringLiteral("  Charge verticale totale (daN)\t%.0f"), d.ChargeTotPondV));
    LstLigneColonnes(
        Formater(QStringLiteral("  Charge horizontale totale (daN)\t%.0f"), d.ChargeTotPondH));
    LstLigneColonnes(
        Formater(QStringLiteral("  Réactions verticales (daN) gauche / droite\t%.0f  /  %.0f"),
            d.ReacVG, d.ReacVD));
    LstLigneColonnes(
        Formater(QStringLiteral("  Nombre de lignes funiculaires trouvées / testées\t%d / %d"),
            d.NbFuniOk, d.NbFuniTentes));
    LstLigneColonnes(
        Formater(QStringLiteral("  Nombre de refus au-dessous de Hmin\t%d"), d.NbFuniNOk1));
    LstLigneColonnes(
        Formater(QStringLiteral("  Nombre de refus au-dessus de Hmax\t%d"), d.NbFuniNOk2));
    // With no funicular line found, the horizontal reactions, stresses and chosen solution are
    // left out; the summary block is still shown before returning.
    if (d.NbFuniOk == 0) {
        LstLigne(QStringLiteral("*** PAS DE SOLUTION ***"));
        Listeur().Afficher();
        return;
    }
    LstLigneColonnes(
        Formater(QStringLiteral("  Réactions horizontales (daN) min  /  max\t%.0f  /  %.0f"),
            d.ReacHmin, d.ReacHmax));
    LstLigneColonnes(Formater(
        QStringLiteral("  Contraintes maxi dans les funiculaires extrêmes (MPa)\t%5.2f  /  %5.2f"),
        d.CtrMin, d.CtrMax));
    Listeur().Afficher();

    LstInit(0, QStringLiteral("00 D10 D18 D18 D18 D18 D18"));
    LstLigne(QStringLiteral("Solution retenue (valeurs ELU)"));
    LstLigne(
        Formater(QStringLiteral("  Réactions verticales (daN)   : à gauche= %.0f  à droite= %.0f"),
            d.ReacVG, d.ReacVD));
    LstLigne(
        Formater(QStringLiteral("  Réactions horizontales (daN) : à gauche= %.0f  à droite= %.0f"),
            d.EffHGFuniOptim, d.ChargeTotPondH - d.EffHGFuniOptim));
    LstTitresColonnes(
        QStringLiteral("joint n°\tht.comprimée (cm)\tlargeur (cm)\tctr.normale (MPa)\t"
                       "ctr.tangentielle (MPa)\tangle frottement (deg)"));
    for (int j = joints.premier; j <= joints.dernier; ++j) {
        const TJoint &jt = d.Joints[std::size_t(j)];
        const TCtrSection &c = jt.CtrOptim;
        // Heights and widths in centimetres (metres × 100), stresses in MPa, friction angle turned
        // from radians to degrees: π/4 prints as 45.
        LstLigneColonnes(Formater(QStringLiteral("%d\t%.0f\t%.0f\t%.2f\t%.2f\t%.0f"),
            qint64(j) - lo + 1, c.htcomp * 100, jt.JTlarg * 100, c.SigMPa, c.TauMPa,
            c.AngFrott * 180 / std::numbers::pi));
    }
    Listeur().Afficher();
}

// In place of the results: the data were refused, and why, so that a
// printed or copied note never reads as one of sound data.
void Refus(const QString &raison)
{
    // The reason may quote the user's line: escaped, its line ends kept.
    QString texte = raison.toHtmlEscaped();
    // CRLF is replaced first so that it gives one <BR> and not two; lone CR and LF are replaced
    // after.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    texte.replace(u'\r', QStringLiteral("<BR>"));
    texte.replace(u'\n', QStringLiteral("<BR>"));
    // TAB is the field separator in these listings, so a TAB in the reason becomes a space.
    texte.replace(u'\t', u' ');
    LstInit(0, Sep3);
    LstTitre2(QStringLiteral("CALCUL REFUSE"));
    LstLigne(QStringLiteral("Le calcul de ces données a été refusé :"));
    LstLigne(texte);
    Listeur().Afficher();
}

} // namespace

// The note's style sheet: one CSS rule per line, each ending in CRLF, inside a <style> element.
QString StyleNoteCalcul()
{
    static const char *const regles[] = {
        "* {font-family:Courier New; font-size: 8pt}",
        "th { }",
        "td { border: 1px solid black; }",
        ".styltit1 {font-family:Arial; font-size: 16pt; font-style: bold; text-align:center; }",
        ".styltit2 {font-family:Arial; font-size: 12pt; font-style: bold; text-align:center; }",
        ".styltit3 {font-family:Courier New; font-size: 8pt; font-style: bold italic; "
        "text-align:center; }",
        ".styllig {font-family:Courier New; font-size: 8pt; font-style: italic; text-align:left;}",
        ".stylligg {font-family:Courier New; font-size: 8pt; font-style: bold; text-align:left;}",
        ".stylliggi {font-family:Courier New; font-size: 8pt; font-style: bold italic; "
        "text-align:left;}",
        ".styltitcol {font-family:Courier New; font-size: 8pt; border: 1px solid black; "
        "font-style: bold; "
        "text-align:center;}",
        ".stylcol {font-family:Courier New; font-size: 8pt; }",
        ".stylcolodd {font-family:Courier New; font-size: 8pt; background:#FCFCFC;  }",
        ".stylimg { background:#FFFFFF; font-family: Arial; font-size: 16pt; font-style: bold; "
        "text-align:center;}",
        "table  {font-family:Courier New; font-size: 8pt; border-collapse:collapse; cellspacing:0; "
        "cellpadding:0; "
        "width: 95%}",
    };
    const QString crlf = QStringLiteral("\r\n");
    QString s = QStringLiteral("<style type=\"text/css\">") + crlf;
    for (const char *r : regles)
        s += QString::fromUtf8(r) + crlf;
    return s + QStringLiteral("</style>") + crlf;
}

void AfficherNdC(TPageWB *WB, const TDonneesAppli &DA)
{
    LstInit(0, QStringLiteral("00 G70 D30"));
    // The output goes to the page WB; this is set before the title, the first line the note
    // writes.
    Listeur().DefinirDestSorties(WB, nullptr, DestPageWB, false, false);
    // The case identifier is the user's text: escaped, unlike the note's own HTML.
    LstTitre1(DA.Repere.toHtmlEscaped());
    Listeur().Afficher();

    // Results of earlier data are never shown as those of the present ones.
    const TDonneesAppli::TIssue issue = DA.IssuePresente();
    // Only a case whose present outcome is results gets its loads and results; the results block
    // also needs DonneesValides. A refused case gets its reason after the data, and any other
    // outcome shows the data alone.
    const bool calcule = issue == TDonneesAppli::icResultats;
    Donnees(DA, calcule);
    if (calcule && DA.DonneesValides)
        Resultats(DA);
    else if (issue == TDonneesAppli::icRefus)
        Refus(DA.RefusCalcul());
}

} // namespace orvane
