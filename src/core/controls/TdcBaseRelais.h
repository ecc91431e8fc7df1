#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace orvane {

class TModeleDataControl;

// The link between one bound control and its panel: shows the values of
// several objects at once (their common value, or an empty multiple-values
// state), tells whether the user changed the control since the last display
// pass, gives the control's text to each object on a read pass while keeping
// the objects' previous values for undo, and gives the recorded values back
// during a replay. It knows the control only through the callbacks below.
class TdcBaseRelais
{
public:
    // Shows a value (multiaff: the multiple-values state, value empty).
    using TAfficherCdS = std::function<void(bool multiaff, const QString &valeur, bool init)>;
    // The control's current text.
    using TLireCdS = std::function<void(QString &valeur)>;
    // Whether the control's text differs from the one last shown.
    using TLireEtatCdS = std::function<void(bool &CdSchanged)>;
    // Whether the control's text converts to its value; when not, raison
    // says why in French. Asked of every changed field before any object is
    // written.
    using TVerifierCdS = std::function<bool(QString &raison)>;
    using TNotifyEvent = std::function<void(TdcBaseRelais *sender)>;

    // Actions a panel applies to its relays.
    enum TActionRelais {
        raNouvellePasse = 2,
        raObjetAffiche = 3,
        raDebutReplay = 4,
        raValeurSuivante = 6,
        raFinReplay = 7,
    };

    TdcBaseRelais(TAfficherCdS afficher, TLireCdS lire, TLireEtatCdS lireEtat);
    ~TdcBaseRelais();
    TdcBaseRelais(const TdcBaseRelais &) = delete;
    TdcBaseRelais &operator=(const TdcBaseRelais &) = delete;

    // The control's name (messages) and whether it is enabled; set by the
    // control.
    std::function<QString()> NomCdS;
    std::function<bool()> CdSActif;
    TVerifierCdS VerifierCdS;
    // Puts the focus on the control, its text kept.
    std::function<void()> AllerAuCdS;

    // Undo label of the field.
    QString URtext;
    // The caption the user sees beside the control; names it in messages.
    QString Libelle;
    // Fired after each display of a value.
    TNotifyEvent OnAfficher;

    TModeleDataControl *DataControl() const { return FDataControl; }
    void SetDataControl(TModeleDataControl *dc) { FDataControl = dc; }

    // Display of one object's value within a display pass.
    void AfficherValeur(const QString &valeur);
    // Read of one object's value: true when the object takes value (then
    // value holds it), false when the object keeps its own.
    bool LireValeur(QString &valeur);

    // While one lives, LireValeur gives the text of every control the user
    // changed, left or not, and records nothing: the autosave copy takes
    // what the editors show, and may run inside any command, so neither the
    // editors, nor the relays, nor the undo history may move.
    class TApercu
    {
    public:
        TApercu();
        ~TApercu();
        TApercu(const TApercu &) = delete;
        TApercu &operator=(const TApercu &) = delete;
    };
    static bool ApercuEnCours();
    bool AffichageMultiple() const { return FAffiMult; }

    void Action(TActionRelais action);
    // During a replay: the values to give, each followed by SepValeurUR.
    void ChargerValeurs(const QString &liste) { BRZS = liste; }
    // Previous values collected by a read pass or a replay, each followed by
    // SepValeurUR.
    const QString &ValPrec() const { return BRValPrec; }
    void ViderValPrec() { BRValPrec.clear(); }

    // The change test: true when the user changed the control since it was
    // shown in the panel's latest display pass.
    bool RelaisModifie();
    // The same, noting nothing.
    bool ChangeDuCdS() const;
    bool Modifie() const { return dcModif; }
    // After a read pass wrote the control's text to the objects: that text
    // counts as shown until the next display pass, so that another focus
    // change before it records nothing more.
    void MarquerEnregistre();
    // The control rewrote a text already recorded in its own format (a field
    // being left): still no change.
    void TexteReformate(const QString &avant, const QString &apres);
    // The control's text has just changed: tells the panel unless the panel
    // itself is showing values.
    void SignalerSaisie();
    // The control's text converts (true without a checker).
    bool Verifier(QString &raison) const;
    // The user gave up the text typed: it no longer counts as a change and
    // the next display pass shows the object's value again.
    void Abandonner() { dcModif = false; }

    QString Nom() const;
    // The field as messages name it: its caption, else its undo label, else
    // its control name.
    QString NomAffiche() const;
    // Every relay, in creation order.
    static const QList<TdcBaseRelais *> &Relais();

private:
    TAfficherCdS BROnAfficherCdS;
    TLireCdS BROnLireCdS;
    TLireEtatCdS BROnLireEtatCdS;
    TModeleDataControl *FDataControl = nullptr;
    QString BRValeurTexteTemp;
    QString BRZS;
    QString BRValPrec;
    bool BRModeUndoRedo = false;
    int BRNumRaff = 0;
    bool Fundoing = false;
    bool FnvAffFiche = false;
    bool FinitAff = false;
    bool FAffiMult = false;
    bool dcModif = false;
    QString FTexteEnregistre;
    int FNumEnregistre = -1;
};

} // namespace orvane
