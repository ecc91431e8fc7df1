/*
 * Holds the decisions of a typed edit field, apart from any window: integer, decimal, date or text
 * value, limits, display text, character filter and expressions typed after '='. Valider converts
 * the field's own text (Ftext) into the value of its type, then checks the limits and the owner's
 * OnGetValOK handler. The readers ValeurI, ValeurD, ValeurDT and ValeurS each validate again. For
 * decimal fields the stored value is the displayed one divided by FCoefAff: input and limits are
 * divided, display multiplies. Dates are day counts from 30 December 1899, read by TexteVersDate
 * and shown through DateDe.
 */
#include "controls/TModeleGenEdit.h"

#include "evaluator/Evaluateur.h"
#include "shared/Erreur.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"
#include "shared/Valeurs.h"

#include <QDate>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane {

namespace {

// Day 0 of the date values: 1 is 31 December 1899 and -1 is 29 December 1899.
const qint64 JourZero = QDate(1899, 12, 30).toJulianDay();

QDate DateDe(double dt)
{
    // A value that is not finite, or more than 3 million days away, gives an invalid date rather
    // than an overflowing day number.
    if (!std::isfinite(dt) || std::fabs(dt) > 3.0e6)
        return QDate();
    // floor drops a fractional part toward the earlier day: -0.5 gives day -1, 29 December 1899.
    return QDate::fromJulianDay(JourZero + qint64(std::floor(dt)));
}

// Why a text read only in part is refused: where the reading stopped (in
// characters as the user counts them) and the rest left unread.
QString RaisonLectureArretee(const QString &expr, int fin)
{
    // fin is 1-based and counts UTF-16 units. Counting code points gives the position the user
    // sees. Example: "1,5" stopped at fin 2 gives position 2 and the rest ",5".
    const qsizetype position = expr.left(fin - 1).toUcs4().size() + 1;
    QString reste = RognerDroite(expr.mid(fin - 1));
    // Twenty characters as the user counts them: a letter outside the basic
    // plane is never cut in two.
    qsizetype coupe = 0;
    for (int n = 0; n < 20 && coupe < reste.size(); ++n) {
        const bool paire = reste[coupe].isHighSurrogate() && coupe + 1 < reste.size()
            && reste[coupe + 1].isLowSurrogate();
        coupe += paire ? 2 : 1;
    }
    // An ellipsis is added only when something was really cut.
    if (coupe < reste.size())
        reste = reste.left(coupe) + QStringLiteral("…");
    QString raison = QStringLiteral("Lecture arrêtée au caractère %1 : « %2 » n'est pas lu.")
                         .arg(QString::number(position), reste);
    // A French hand writes 1,5: the field itself turns the comma into a point,
    // the expression cannot.
    if (reste.startsWith(QLatin1Char(',')))
        raison += QStringLiteral(" Le séparateur décimal est le point.");
    return raison;
}

} // namespace

bool TexteVersDate(const QString &s, double &dt)
{
    QString t = s;
    // "5-3-2024", "5.3.2024" and "5/3/2024" read alike, as day, month and year in that order.
    t.replace(QLatin1Char('-'), QLatin1Char('/'));
    t.replace(QLatin1Char('.'), QLatin1Char('/'));
    const QStringList parts = t.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    int j = 0, m = 0, a = 0;
    if (!TexteVersEntier(parts[0], j) || !TexteVersEntier(parts[1], m)
        || !TexteVersEntier(parts[2], a) || a < 0)
        return false;
    // A year of two characters or fewer is placed by a pivot: "24" gives 2024, "75" gives 1975.
    // Written "024", the year stays 24.
    if (parts[2].trimmed().size() <= 2)
        a += a < 50 ? 2000 : 1900;
    const QDate d(a, m, j);
    // QDate refuses impossible days, such as 31/2 or month 13.
    if (!d.isValid())
        return false;
    // Example: 01/01/1900 gives 2.
    dt = double(d.toJulianDay() - JourZero);
    return true;
}

void TModeleGenEdit::SetChnFrmt(const QString &v)
{
    // Stored trimmed, so an empty string stays the sign of no format and no limit.
    FChnFrmt = Rogner(v);
}

void TModeleGenEdit::SetValMin(const QString &v)
{
    FValMin = Rogner(v);
}

void TModeleGenEdit::SetValMax(const QString &v)
{
    FValMax = Rogner(v);
}

// The type imposes its own filters: what a form stores for space and
// character filters counts only for text fields.
void TModeleGenEdit::SetTypeVal(TTypeVal t)
{
    // Numeric and date types replace any filter stored before. Only text fields keep the ones set
    // later.
    FTypeVal = t;
    switch (t) {
    case _integer:
        // Only decimal fields keep their coefficient; the others are reset to 1.
        FCoefAff = 1.0;
        FFltrSpace = fsNoSpace;
        FFltrChars = fcAllowed;
        FFltrCharsList = QStringLiteral("-+0123456789");
        break;
    case _double:
        FFltrSpace = fsNoSpace;
        FFltrChars = fcAllowed;
        FFltrCharsList = QStringLiteral("-+.0123456789E");
        // Upper case turns a typed 'e' into 'E', the only exponent letter in the list.
        SetFltrUpLo(ulUPcase);
        break;
    case _date:
        FCoefAff = 1.0;
        FFltrSpace = fsNoSpace;
        FFltrChars = fcAllowed;
        FFltrCharsList = QStringLiteral("/0123456789");
        break;
    case _string:
        FCoefAff = 1.0;
        FFltrSpace = fsNeutre;
        FFltrChars = fcNeutre;
        FFltrCharsList.clear();
        break;
    }
}

void TModeleGenEdit::SetCoefAff(double v)
{
    // Values are divided by the coefficient, so 0 would give infinities. It becomes 1.
    FCoefAff = v == 0.0 ? 1.0 : v;
}

void TModeleGenEdit::SetFltrUpLo(TTypeFltrUpLo v)
{
    FFltrUpLo = v;
    // The list follows the case filter, because typed characters are compared with it after their
    // case is changed.
    if (v == ulUPcase)
        FFltrCharsList = FFltrCharsList.toUpper();
    else if (v == ulLOcase)
        FFltrCharsList = FFltrCharsList.toLower();
}

void TModeleGenEdit::SetFltrSpace(TTypeFltrSpace v)
{
    // Ignored for numeric and date fields, whose filters SetTypeVal fixed.
    if (FTypeVal == _string)
        FFltrSpace = v;
}

void TModeleGenEdit::SetFltrChars(TTypeFltrChars v)
{
    if (FTypeVal == _string)
        FFltrChars = v;
}

void TModeleGenEdit::SetFltrCharsList(const QString &v)
{
    if (FTypeVal != _string)
        return;
    FFltrCharsList = v;
    // Applies the current case filter to the new list.
    SetFltrUpLo(FFltrUpLo);
}

bool TModeleGenEdit::ChangerTexte(const QString &t)
{
    if (t == Ftext)
        return false;
    Fvalprec = Ftext;
    Ftext = t;
    return true;
}

// False when a limit is not met. A limit that is empty or does not convert
// is no limit.
bool TModeleGenEdit::ValiderLimites()
{
    switch (FTypeVal) {
    case _integer: {
        int lim = 0;
        // Example: ValMin "1" and ValMax "10" refuse 0 and 11 and accept 10.
        if (TexteVersEntier(FValMin, lim) && lim > FValeurI)
            return false;
        if (TexteVersEntier(FValMax, lim) && lim < FValeurI)
            return false;
        return true;
    }
    case _double: {
        double lim = 0.0;
        // A NaN comparison with the lower limit counts as not met.
        if (TexteVersReel(FValMin, lim) && !(FValeurD >= lim / FCoefAff))
            return false;
        if (TexteVersReel(FValMax, lim) && FValeurD > lim / FCoefAff)
            return false;
        return true;
    }
    case _date: {
        double lim = 0.0;
        if (TexteVersDate(FValMin, lim) && !(FValeurDT >= lim))
            return false;
        if (TexteVersDate(FValMax, lim) && FValeurDT > lim)
            return false;
        return true;
    }
    case _string: {
        // For text, the limits bound the length, by the length of the limit strings: ValMin "ab"
        // asks at least 2 characters, ValMax "abcde" at most 5.
        if (Ftext.size() < FValMin.size())
            return false;
        return FValMax.isEmpty() || Ftext.size() <= FValMax.size();
    }
    }
    return true;
}

void TModeleGenEdit::Valider()
{
    // FtradOk is true until a conversion fails. FlimOk is false until every check passes, so an
    // early return leaves the field invalid.
    FtradOk = true;
    FlimOk = false;
    switch (FTypeVal) {
    case _integer: {
        // Ftext itself is trimmed, not a copy.
        Ftext = Rogner(Ftext);
        int v = 0;
        // Spaces are removed before conversion, so "1 000" reads 1000.
        if (!TexteVersEntier(SupprimerEspaces(Ftext), v)) {
            FtradOk = false;
            return;
        }
        FValeurI = v;
        break;
    }
    case _double: {
        Ftext = Rogner(Ftext);
        double v = 0.0;
        if (!TexteVersReel(SupprimerEspaces(Ftext), v)) {
            FtradOk = false;
            return;
        }
        // Example: 2.5 typed with coefficient 1000 stores 0.0025.
        FValeurD = v / FCoefAff;
        break;
    }
    case _date: {
        Ftext = Rogner(Ftext);
        double v = 0.0;
        if (!TexteVersDate(Ftext, v)) {
            FtradOk = false;
            return;
        }
        FValeurDT = v;
        break;
    }
    case _string:
        FValeurS = Ftext;
        break;
    }
    if (!ValiderLimites())
        return;
    // Even when the handler refuses, the value converted above is kept; only FlimOk says it is
    // out.
    if (OnGetValOK) {
        // Detached while it runs, so that the handler may read the value.
        TGetValOK ev = std::move(OnGetValOK);
        OnGetValOK = nullptr;
        bool ok = false;
        try {
            ok = ev();
        } catch (...) {
            // A handler that raises counts as a refusal.
            ok = false;
        }
        OnGetValOK = std::move(ev);
        // A handler that read the value has validated again meanwhile; its
        // answer is what counts.
        if (!ok) {
            FlimOk = false;
            return;
        }
    }
    FlimOk = true;
}

TModeleGenEdit::TEtatCouleur TModeleGenEdit::Couleur(bool modifie)
{
    Valider();
    // Either failure shows the error colour; otherwise modifie chooses between changing and ok.
    if (!FtradOk || !FlimOk)
        return ecErr;
    return modifie ? ecChanging : ecOk;
}

void TModeleGenEdit::VerifierType(TTypeVal t) const
{
    if (FTypeVal != t)
        throw EErreur(Nom + QStringLiteral(" : erreur d'affectation de type"));
}

int TModeleGenEdit::ValeurI()
{
    VerifierType(_integer);
    Valider();
    // A converted value out of its limits is still returned; only a failed conversion gives 0.
    return FtradOk ? FValeurI : 0;
}

void TModeleGenEdit::SetValeurI(int v)
{
    VerifierType(_integer);
    // Writers store only: Ftext and the validity flags stay as they were.
    FValeurI = v;
}

double TModeleGenEdit::ValeurD()
{
    VerifierType(_double);
    Valider();
    return FtradOk ? FValeurD : 0.0;
}

void TModeleGenEdit::SetValeurD(double v)
{
    VerifierType(_double);
    FValeurD = v;
}

double TModeleGenEdit::ValeurDT()
{
    VerifierType(_date);
    Valider();
    return FtradOk ? FValeurDT : 0.0;
}

void TModeleGenEdit::SetValeurDT(double v)
{
    VerifierType(_date);
    FValeurDT = v;
}

QString TModeleGenEdit::ValeurS()
{
    VerifierType(_string);
    Valider();
    return FtradOk ? FValeurS : QString();
}

void TModeleGenEdit::SetValeurS(const QString &v)
{
    VerifierType(_string);
    FValeurS = v;
}

QString TModeleGenEdit::FormaterD(double d) const
{
    // Display value = stored value times coefficient: 0.0025 with 1000 shows 2.5.
    const double v = d * FCoefAff;
    return FChnFrmt.isEmpty() ? ReelVersTexte(v) : Formater(FChnFrmt, v);
}

QString TModeleGenEdit::TexteAffiche() const
{
    QString s;
    switch (FTypeVal) {
    case _integer:
        s = FChnFrmt.isEmpty() ? QString::number(FValeurI) : Formater(FChnFrmt, FValeurI);
        break;
    case _double:
        s = FormaterD(FValeurD);
        break;
    case _date: {
        const QDate d = DateDe(FValeurDT);
        // A format given is a QDate format string; without one, the short date form is used.
        s = FChnFrmt.isEmpty() ? DateCourte(d) : d.toString(FChnFrmt);
        break;
    }
    case _string:
        s = FValeurS;
        break;
    }
    // Formatting can produce non-breaking spaces; plain spaces are shown instead, and they are
    // removed again when the field is read.
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    return s;
}

TModeleGenEdit::TActionCar TModeleGenEdit::FiltrerCar(QChar &c, bool texteVide) const
{
    const ushort u = c.unicode();
    // Characters at 256 and above pass untouched: no case change and no list check.
    if (u >= 256)
        return acPasse;
    // Control characters are refused, except backspace (8), which must keep erasing.
    if (u < 32)
        return u == 8 ? acPasse : acRejete;
    // In a numeric field '=' is not typed: it opens the expression instead.
    if (c == QLatin1Char('=') && (FTypeVal == _integer || FTypeVal == _double))
        return acExpression;
    // A French hand types ',' for the decimal point: dropped, "1,5" would
    // become 15 under the engineer's eyes.
    if (FTypeVal == _double && c == QLatin1Char(','))
        c = QLatin1Char('.');
    // Upper case converts only ASCII a to z. Lower case goes through MinusculeCar for the whole
    // Latin-1 range.
    if (FFltrUpLo == ulUPcase && u >= 'a' && u <= 'z')
        c = QChar(u - 32);
    else if (FFltrUpLo == ulLOcase)
        c = MinusculeCar(c);
    if (FFltrChars == fcAllowed && !FFltrCharsList.contains(c))
        return acRejete;
    if (FFltrChars == fcRefused && FFltrCharsList.contains(c))
        return acRejete;
    // Every character above the space passes here; only the space (32) reaches the space filter.
    if (c.unicode() > 32)
        return acPasse;
    // fsNoLeadingSpace refuses a space only while the field holds no text.
    if (FFltrSpace == fsNoSpace || (FFltrSpace == fsNoLeadingSpace && texteVide))
        return acRejete;
    return acPasse;
}

QString TModeleGenEdit::HintLimites(const QString &hintActuel)
{
    const QString rien = QStringLiteral("(rien)");
    const QString limites = (FValMin.isEmpty() ? rien : FValMin)
        + QStringLiteral(" < (valeur admise) < ") + (FValMax.isEmpty() ? rien : FValMax);
    // The base is fixed on the first call, so later calls never stack limits on a hint that
    // already has them.
    if (FHintBase.isEmpty())
        FHintBase = hintActuel + QLatin1Char('\r');
    // Example: base "Pression" with limits 0 and 10 gives "Pression\r0 < (valeur admise) <
    // 10|Pression".
    return FHintBase + limites + QLatin1Char('|') + RognerDroite(FHintBase);
}

TModeleGenEdit::TResultatExpression TModeleGenEdit::CalculerExpression(const QString &expr,
                                                                       std::int32_t &valeurI,
                                                                       double &valeurD, int &fin) const
{
    if (FTypeVal != _integer && FTypeVal != _double)
        return reEchec;
    Tvaleur resultat;
    // EvaluerDepuis reads from fin onward and moves it past what it read; 1 is the first
    // character.
    fin = 1;
    if (!EvaluerDepuis(resultat, expr, fin))
        return reEchec;
    // The evaluator stops silently at what it cannot read ("1,5" gives 1):
    // a value taken from part of the text would be saved unnoticed.
    if (!expr.mid(fin - 1).trimmed().isEmpty())
        return reIncomplet;
    // An infinite or undefined result (=1/0, =0/0) would store a meaningless
    // value: it is refused.
    if (FTypeVal == _integer) {
        if (resultat.valdbl()) {
            const double d = resultat.val_D();
            if (!std::isfinite(d))
                return reRefuse;
            // Checked as a double, before any conversion to an integer:
            // truncated toward zero, it must fit in 32 bits.
            if (!(d > -2147483649.0 && d < 2147483648.0))
                return reHorsEntier;
        }
        // Keeping only the low 32 bits would take 2^32+12 as 12, unnoticed.
        const std::int64_t v = resultat.val_I();
        using Limites32 = std::numeric_limits<std::int32_t>;
        // Checked on the 64-bit value, so a result of 2^32+12 is refused rather than taken as 12.
        if (v < Limites32::min() || v > Limites32::max())
            return reHorsEntier;
        valeurI = std::int32_t(v);
    } else {
        // Divided by the coefficient like a typed value, so the result is in the stored units.
        const double d = resultat.val_D() / FCoefAff;
        if (!std::isfinite(d))
            return reRefuse;
        valeurD = d;
    }
    return reApplique;
}

TModeleGenEdit::TResultatExpression TModeleGenEdit::AppliquerExpression(const QString &expr)
{
    // The expression is kept for the popup even when its result is refused.
    FCalculPrec = expr;
    std::int32_t i = 0;
    double d = 0.0;
    int fin = 1;
    const TResultatExpression r = CalculerExpression(expr, i, d, fin);
    // Any outcome but reApplique leaves the stored value as it was.
    if (r == reApplique) {
        if (FTypeVal == _integer)
            FValeurI = i;
        else
            FValeurD = d;
    }
    return r;
}

bool TModeleGenEdit::VerifierExpression(const QString &expr, QString &raison) const
{
    std::int32_t i = 0;
    double d = 0.0;
    int fin = 1;
    TResultatExpression r = reEchec;
    try {
        // An evaluator error becomes a reason with its own message instead of leaving the
        // function.
        r = CalculerExpression(expr, i, d, fin);
    } catch (const EErreur &e) {
        raison = e.Message();
        return false;
    }
    switch (r) {
    case reApplique:
        return true;
    case reRefuse:
        raison = QStringLiteral("« %1 » ne donne pas un nombre fini.").arg(expr.trimmed());
        return false;
    case reIncomplet:
        raison = RaisonLectureArretee(expr, fin);
        return false;
    case reHorsEntier:
        raison = QStringLiteral("« %1 » donne un nombre hors de la plage d'un champ entier "
                                "(de -2147483648 à 2147483647).")
                     .arg(expr.trimmed());
        return false;
    case reEchec:
        break;
    }
    // A failure with a blank text asks for an expression; any other failure quotes the text.
    raison = expr.trimmed().isEmpty() ? QStringLiteral("Tapez une expression à calculer.")
                                      : QStringLiteral("« %1 » n'est pas une expression calculable.").arg(expr.trimmed());
    return false;
}

} // namespace orvane
