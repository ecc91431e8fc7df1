#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace orvane {

enum TTypeVal { _integer, _double, _date, _string };
enum TTypeFltrUpLo { ulNeutre, ulUPcase, ulLOcase };
enum TTypeFltrSpace { fsNeutre, fsNoSpace, fsNoLeadingSpace };
enum TTypeFltrChars { fcNeutre, fcAllowed, fcRefused };

// Everything a typed edit field decides without its window: the value of
// each type, validation against the limits, the display text, the filter of
// typed characters, the hint with the limits and the taking of an expression
// result. The field keeps its own copy of its text (Ftext) in step with the
// control through SetTexte (program) and ChangerTexte (typing).
class TModeleGenEdit
{
public:
    // Colour the field should take.
    enum TEtatCouleur { ecOk, ecErr, ecChanging };
    // What becomes of one typed character.
    enum TActionCar { acPasse, acRejete, acExpression };
    // Outcome of an expression typed in the popup; reIncomplet: the text goes
    // on after the expression (as "1,5" after the 1); reHorsEntier: a whole
    // number the integer field's 32 bits cannot hold.
    enum TResultatExpression { reEchec, reApplique, reRefuse, reIncomplet, reHorsEntier };

    // Extra validity test of the owner.
    using TGetValOK = std::function<bool()>;

    // Name of the field, heading the type-mismatch message.
    QString Nom;
    TGetValOK OnGetValOK;
    // The last expression confirmed in the popup, proposed again.
    QString FCalculPrec;

    // --- properties ----------------------------------------------------------
    const QString &ChnFrmt() const { return FChnFrmt; }
    void SetChnFrmt(const QString &v);
    const QString &ValMin() const { return FValMin; }
    const QString &ValMax() const { return FValMax; }
    // Store the limit; the caller then rebuilds the hint (HintLimites) and
    // validates.
    void SetValMin(const QString &v);
    void SetValMax(const QString &v);
    TTypeVal TypeVal() const { return FTypeVal; }
    void SetTypeVal(TTypeVal t);
    double CoefAff() const { return FCoefAff; }
    void SetCoefAff(double v);
    TTypeFltrUpLo FltrUpLo() const { return FFltrUpLo; }
    void SetFltrUpLo(TTypeFltrUpLo v);
    TTypeFltrSpace FltrSpace() const { return FFltrSpace; }
    void SetFltrSpace(TTypeFltrSpace v);
    TTypeFltrChars FltrChars() const { return FFltrChars; }
    void SetFltrChars(TTypeFltrChars v);
    const QString &FltrCharsList() const { return FFltrCharsList; }
    void SetFltrCharsList(const QString &v);

    // --- text ----------------------------------------------------------------
    const QString &Texte() const { return Ftext; }
    const QString &ValPrec() const { return Fvalprec; }
    // The text written by program.
    void SetTexte(const QString &t) { Ftext = t; }
    // The control's text after typing; true when it differs from Ftext (then
    // Fvalprec keeps the former text and the owner fires its change event).
    bool ChangerTexte(const QString &t);

    // --- validation and values ---------------------------------------------
    void Valider();
    bool TradOk() const { return FtradOk; }
    bool LimOk() const { return FlimOk; }
    // Not validating again; a disabled field is always valid.
    bool ValOK(bool actif) const { return !actif || (FtradOk && FlimOk); }
    // Validates; modifie: the user changed the text since the program wrote it.
    TEtatCouleur Couleur(bool modifie);

    // Readers validate first and give 0, 0.0 or "" when the text does not
    // convert; writers store only. Another type raises the field's
    // "erreur d'affectation de type".
    int ValeurI();
    void SetValeurI(int v);
    double ValeurD();
    void SetValeurD(double v);
    double ValeurDT();
    void SetValeurDT(double v);
    QString ValeurS();
    void SetValeurS(const QString &v);

    // The value in display form (what showing the value writes).
    QString TexteAffiche() const;
    // d times the coefficient, with the display format or the general form.
    QString FormaterD(double d) const;

    // Decides about one typed character; c may be changed by the case filter.
    TActionCar FiltrerCar(QChar &c) const { return FiltrerCar(c, Ftext.isEmpty()); }
    // texteVide: the field holds no text before c (characters of one composed
    // text are decided one after the other).
    TActionCar FiltrerCar(QChar &c, bool texteVide) const;

    // The new hint of a field whose hint is hintActuel once its limits are
    // set; the first call keeps hintActuel as the base.
    QString HintLimites(const QString &hintActuel);
    const QString &HintBase() const { return FHintBase; }

    // Takes the expression confirmed in the popup: evaluates it and stores
    // the result in an integer or decimal field. A result that is not a
    // finite number, one outside an integer field's range, or a text that
    // goes on after the expression, is refused and the value kept; reading a
    // text result raises the evaluator's assignment error.
    TResultatExpression AppliquerExpression(const QString &expr);
    // Whether AppliquerExpression would take expr; when not, raison says why
    // in French (the evaluator's own message when it raised one).
    bool VerifierExpression(const QString &expr, QString &raison) const;

private:
    // The value expr gives the field, in the field's units; may raise. fin:
    // the 1-based position where the reading stopped, when it succeeded.
    TResultatExpression CalculerExpression(const QString &expr, std::int32_t &valeurI, double &valeurD,
                                           int &fin) const;
    void VerifierType(TTypeVal t) const;
    bool ValiderLimites();

    int FValeurI = 0;
    double FValeurD = 0.0;
    double FValeurDT = 0.0;
    QString FValeurS;
    QString FChnFrmt;
    QString FValMin;
    QString FValMax;
    TTypeVal FTypeVal = _integer;
    QString FHintBase;
    bool FlimOk = false;
    bool FtradOk = false;
    double FCoefAff = 1.0;
    QString Ftext;
    QString Fvalprec;
    TTypeFltrUpLo FFltrUpLo = ulNeutre;
    TTypeFltrSpace FFltrSpace = fsNeutre;
    TTypeFltrChars FFltrChars = fcNeutre;
    QString FFltrCharsList;
};

// Dates of typed fields: day, month and year (2 or 4 digits) separated by
// '/', '-' or '.', as a day count from 30 December 1899.
bool TexteVersDate(const QString &s, double &dt);

} // namespace orvane
