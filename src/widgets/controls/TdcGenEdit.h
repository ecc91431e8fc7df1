#pragma once

#include "controls/TCustomGenEdit.h"
#include "controls/TdcBaseRelais.h"

#include <memory>

namespace orvane {

class TModeleDataControl;

// A typed edit field bound to a data-binding panel. The owner shows an
// object's value with one AfficherValeur* call per object in OnAfficher, and
// reads it back with one LireValeur* call per object in OnLireFiche (the
// variable keeps the object's value when the field has none to give). The
// field's text is never set or read directly: Text() and SetText() raise.
class TdcGenEdit : public TCustomGenEdit
{
    Q_OBJECT

public:
    explicit TdcGenEdit(QWidget *parent = nullptr);
    ~TdcGenEdit() override;

    TModeleDataControl *DataControl() const;
    void SetDataControl(TModeleDataControl *dc);
    // Undo label of the field (its name when left empty).
    QString URtext() const;
    void SetURtext(const QString &t);
    // The caption shown beside the field, which names it in messages.
    void SetLibelle(const QString &t);
    // Read-only while showing the multiple-values state.
    bool RefuserSaisieMult() const { return FRefuserSaisieMult; }
    void SetRefuserSaisieMult(bool v) { FRefuserSaisieMult = v; }
    // Fired after each display of a value.
    void SetOndcAfficher(TdcBaseRelais::TNotifyEvent f);

    void AfficherValeurI(int valeur);
    void AfficherValeurD(double valeur);
    void AfficherValeurS(const QString &valeur);
    void AfficherValeurDT(double valeur);
    void LireValeurI(int &valeur);
    void LireValeurD(double &valeur);
    void LireValeurS(QString &valeur);
    void LireValeurDT(double &valeur);

    bool AffichageMultiple() const;
    bool ValOK() override;

    // Forbidden: the panel alone writes and reads the field.
    const QString &Text() const;
    void SetText(const QString &t);

    TdcBaseRelais &Relais() { return *FBRel; }

protected:
    void focusOutEvent(QFocusEvent *e) override;
    // A paste counts at once, however it was made.
    void ApresCollage() override;

private:
    void Montrer(bool multiaff, const QString &valeur);
    void AfficherTexte(const QString &texte);
    // Whether the field's text already stands for valeur.
    bool MontreDeja(const QString &valeur);
    bool LireTexte(QString &texte);
    bool Verifier(QString &raison);

    std::unique_ptr<TdcBaseRelais> FBRel;
    QString savAff;
    bool FRefuserSaisieMult = false;
    // The latest display left the field's text as it was.
    bool FTexteGarde = false;
};

} // namespace orvane
