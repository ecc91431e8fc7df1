// The load list of a case and the spreading of its loads over the voussoirs.
#include "model/TDonneesAppli.h"

#include "model/ValidationCas.h"
#include "shared/Dialogues.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace orvane {

namespace {

// Letters a-z only, as the list's keywords need; other characters unchanged.
QString MajusculesAscii(QString s)
{
    // Subtracting 32 moves 'a'..'z' onto 'A'..'Z'; accented letters such as 'é' stay as typed.
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return s;
}

QChar Initiale(const QString &mot)
{
    // An empty word gives a null QChar, which matches no keyword, so a missing word leads to the
    // refusal of its line.
    return mot.isEmpty() ? QChar() : mot.at(0);
}

// The next number word: a missing one reads 0, one that is present but no
// number refuses the line (false).
bool LireNombre(QString &l, double &v)
{
    // v is zeroed first, so a missing word returns true with 0: "R G P 3" reads a total load of 0.
    const QString mot = Rogner(ExtraireMot(l));
    v = 0;
    return mot.isEmpty() || TexteVersReel(mot, v);
}

// Min and Max as the formulas mean them (the second operand unless the first
// is strictly beyond it).
double Mini(double a, double b) { return a < b ? a : b; }
double Maxi(double a, double b) { return a > b ? a : b; }

} // namespace

// The lists and totals are emptied on each call, so after a refused line they hold only the lines
// before it.
bool TDonneesAppli::AnalyserCharges(double HtRepart, QString *refus)
{
    TData &d = Data;
    d.ChargesRempl.clear();
    d.ChargesHeberge.clear();
    d.GaddRTot = 0;
    d.QaddRTot = 0;
    d.ChargesSurClaveaux = false;
    // A finished surface below the key's extrados spreads nothing: never an
    // inverted band.
    if (HtRepart < 0)
        HtRepart = 0;

    // The list is read in capitals, and a refused line is shown as typed
    // ("60o0" in capitals reads like 6000): both walk the same lines.
    QString tapees = SansCommentaires(d.ChargesTxt, true);
    QString texte = MajusculesAscii(tapees);
    // Both texts are cut line by line in step, blank lines included, so ligneTapee is always the
    // typed form of ligneLue.
    while (!texte.isEmpty()) {
        const QString ligneLue = Rogner(ExtraireLigne(texte));
        const QString ligneTapee = Rogner(ExtraireLigne(tapees));
        if (ligneLue.isEmpty())
            continue;
        QString l = ligneLue;
        const int pv = l.indexOf(QLatin1Char(';'));
        if (pv >= 0)
            l = Rogner(l.left(pv));

        bool ok = false;
        const QChar genre = Initiale(ExtraireMot(l));
        // R G|Q P|U abs1 load, then abs2 only for U, then an optional spreading angle; a uniform
        // load needs abs1 < abs2.
        if (genre == QLatin1Char('R')) {
            TChargeRempl c;
            const QChar gq = Initiale(ExtraireMot(l));
            const QChar pu = Initiale(ExtraireMot(l));
            if ((gq == QLatin1Char('G') || gq == QLatin1Char('Q'))
                && (pu == QLatin1Char('P') || pu == QLatin1Char('U'))) {
                c.GQ = gq == QLatin1Char('Q');
                c.PU = pu == QLatin1Char('U');
                bool lu = LireNombre(l, c.abs1) && LireNombre(l, c.chargetot)
                          && (!c.PU || LireNombre(l, c.abs2));
                if (lu && (!c.PU || c.abs1 < c.abs2)) {
                    c.angdiff = 45.0;
                    if (!Rogner(l).isEmpty())
                        lu = LireNombre(l, c.angdiff);
                    if (lu && 0 <= c.angdiff && c.angdiff <= 80) {
                        // Without this, a point load with a zero angle would get a band of zero
                        // width and divide by zero when spread, whenever HtRepart is positive.
                        if (!c.PU && c.angdiff <= 5)
                            c.angdiff = 5;
                        // Each end is widened by tan(angle)·HtRepart: at 45° with HtRepart 1.2, a
                        // uniform load from 2 to 4 spreads from 0.8 to 5.2.
                        const double t = std::tan(c.angdiff * std::numbers::pi / 180) * HtRepart;
                        c.absg = c.abs1 - t;
                        c.absd = (c.PU ? c.abs2 : c.abs1) + t;
                        d.ChargesRempl.push_back(c);
                        if (c.GQ)
                            d.QaddRTot += c.chargetot;
                        else
                            d.GaddRTot += c.chargetot;
                        ok = true;
                    }
                }
            }
        } else if (genre == QLatin1Char('C')) {
            // Set as soon as a C line is seen, even if that line is refused.
            d.ChargesSurClaveaux = true;
            const QChar gq = Initiale(ExtraireMot(l));
            const QString dir = ExtraireMot(l);
            const bool h = dir == QLatin1String("H") || dir == QLatin1String("HV");
            if ((gq == QLatin1Char('G') || gq == QLatin1Char('Q'))
                && (h || dir == QLatin1String("V"))) {
                // n joints bound n-1 voussoirs, one value each; missing values read 0 and extra
                // words are ignored.
                const std::size_t n = d.Joints.size();
                std::vector<double> valeurs(n >= 2 ? n - 1 : 0);
                ok = true;
                for (double &v : valeurs)
                    ok = ok && LireNombre(l, v);
                for (std::size_t i = 0; ok && i < valeurs.size(); ++i) {
                    TClaveau &cl = d.Joints[i].Claveau;
                    // Added, not set: several C lines of one kind sum. "HV" adds to x, as "H"
                    // does.
                    TV2R &cible = gq == QLatin1Char('G') ? cl.GHVclav : cl.QHVclav;
                    (h ? cible.x : cible.y) += valeurs[i];
                }
            }
        } else if (genre == QLatin1Char('H')) {
            TChargeHeberge w;
            // H weight-per-m², then x y pairs along the line; an x without its y refuses the line
            // after its message.
            ok = LireNombre(l, w.PdsM2NPond);
            while (ok && !l.isEmpty()) {
                double x = 0;
                double y = 0;
                ok = LireNombre(l, x);
                if (ok && l.isEmpty())
                    MessageAppli(QStringLiteral("chargement H : manque la cote Y de l'héberge"));
                ok = ok && LireNombre(l, y);
                w.heberge.push_back({x, y});
            }
            if (ok) {
                w.segs = TLigneBrisee2D(w.heberge);
                d.ChargesHeberge.push_back(std::move(w));
            }
        } else if (genre == QLatin1Char('G') || genre == QLatin1Char('Q')) {
            // ok stays false, so this line is refused as well, after the notice.
            MessageAppli(QStringLiteral("Notez que les charges sur le remplissage doivent désormais "
                                        "être précédées de \"R\""));
        }
        if (!ok)
            return RefuserCalcul(refus, QStringLiteral("liste de charges : erreur sur la ligne :\r\n") + ligneTapee);
    }
    return true;
}

// Each band acts as a uniform density chargetot/(absd-absg): a band from 0 to 4 carrying 8, on a
// voussoir from 3 to 5, adds (4-3)·8/4 = 2.
void TDonneesAppli::RepartirChargesSurClaveau(double x1, double x2, double &effCP,
                                              double &effQ) const
{
    effCP = 0;
    effQ = 0;
    for (const TChargeRempl &c : Data.ChargesRempl) {
        // Bands that only touch the voussoir at one end add a part of 0.
        if (c.absg <= x2 && x1 <= c.absd) {
            const double part = (Mini(c.absd, x2) - Maxi(c.absg, x1)) * c.chargetot / (c.absd - c.absg);
            if (c.GQ)
                effQ += part;
            else
                effCP += part;
        }
    }
}

void TDonneesAppli::RepartirChargesDHebergesSurClaveau(TClaveau &C)
{
    // Gheb is rebuilt on each call, while ErrHeberge is only ever set here, never cleared.
    C.Gheb = 0;
    const TJoint &J = *C.JTclaveau;
    const TJoint &S = *J.JTsvt;
    const TV2R &M = C.CoMilExtrados;
    for (const TChargeHeberge &w : Data.ChargesHeberge) {
        // The vertical through the middle of the extrados must cross the line once; no crossing
        // adds nothing, several only flag the error.
        const ArrayOfDouble ys = w.segs.intersectionV(M.x);
        if (ys.size() == 1) {
            const double dy = ys[0] - M.y;
            if (dy < 0)
                Data.ErrHeberge = true;
            // Width along x times height times the weight per m²; a negative height is still
            // added, with the error flagged.
            C.Gheb += (S.extrados.x - J.extrados.x) * dy * w.PdsM2NPond;
        } else if (ys.size() > 1) {
            Data.ErrHeberge = true;
        }
    }
}

} // namespace orvane
