/*
 * Each relay registers itself in a global list for its lifetime, and a nesting counter marks
 * preview scopes. A panel drives a relay with Action: raNouvellePasse, then AfficherValeur for the
 * first object, then raObjetAffiche before each later AfficherValeur. A read pass calls LireValeur
 * per object and collects previous values in BRValPrec. A replay goes raDebutReplay,
 * ChargerValeurs, then raValeurSuivante before each LireValeur, and ends with raFinReplay. Change
 * detection compares the pass number saved at display with the panel's current one, and
 * MarquerEnregistre makes a written text count as shown.
 */
#include "controls/TdcBaseRelais.h"

#include "controls/EnregistrementUR.h"
#include "controls/TModeleDataControl.h"
#include "shared/Dialogues.h"
#include "shared/RegistreIds.h"

namespace orvane {

namespace {

QList<TdcBaseRelais *> &ListeRelais()
{
    // A function-local static, so the list exists before the first relay registers.
    static QList<TdcBaseRelais *> liste;
    return liste;
}

// A counter rather than a flag, so nested TApercu scopes keep the preview on until the outermost
// ends.
int NiveauApercu = 0;

} // namespace

const QList<TdcBaseRelais *> &TdcBaseRelais::Relais()
{
    return ListeRelais();
}

TdcBaseRelais::TApercu::TApercu()
{
    ++NiveauApercu;
}

TdcBaseRelais::TApercu::~TApercu()
{
    --NiveauApercu;
}

bool TdcBaseRelais::ApercuEnCours()
{
    return NiveauApercu > 0;
}

TdcBaseRelais::TdcBaseRelais(TAfficherCdS afficher, TLireCdS lire, TLireEtatCdS lireEtat)
    : BROnAfficherCdS(std::move(afficher))
    , BROnLireCdS(std::move(lire))
    , BROnLireEtatCdS(std::move(lireEtat))
{
    ListeRelais().append(this);
}

TdcBaseRelais::~TdcBaseRelais()
{
    ListeRelais().removeAll(this);
    OublierObjet(this);
}

QString TdcBaseRelais::Nom() const
{
    return NomCdS ? NomCdS() : QString();
}

QString TdcBaseRelais::NomAffiche() const
{
    if (!Libelle.isEmpty())
        return Libelle;
    return URtext.isEmpty() ? Nom() : URtext;
}

void TdcBaseRelais::AfficherValeur(const QString &valeur)
{
    if (!FDataControl || !BROnAfficherCdS || !BROnLireCdS)
        return;
    // ChangeDuCdS reports no change once the panel's pass number moves past this one.
    BRNumRaff = FDataControl->NumRaff();
    if (!FnvAffFiche)
        MessageAppli(Nom() + QStringLiteral(" : erreur, 2 appels à AfficherValeur dans la procédure AfficherDonnees"));
    FnvAffFiche = false;
    dcModif = false;
    FNumEnregistre = -1;
    // Compared before overwriting: this object's value against the previous one's. For example,
    // "3" then "3" keeps the display, while "3" then "4" switches once to the multiple-values
    // state.
    const bool meme = valeur == BRValeurTexteTemp;
    BRValeurTexteTemp = valeur;
    if (FinitAff) {
        BROnAfficherCdS(false, valeur, false);
        FAffiMult = false;
    } else if (!FAffiMult && !meme) {
        FAffiMult = true;
        BROnAfficherCdS(true, QString(), false);
    }
    if (OnAfficher)
        OnAfficher(this);
}

bool TdcBaseRelais::LireValeur(QString &valeur)
{
    if (!FDataControl || !BROnLireCdS)
        return false;
    if (ApercuEnCours()) {
        // The preview reads without appending to BRValPrec or setting dcModif.
        if (!ChangeDuCdS())
            return false;
        BROnLireCdS(valeur);
        return true;
    }
    if (!BRModeUndoRedo) {
        // Only what the user changed goes back: an untouched field showing a
        // rounded value, or several values, must not overwrite the objects'.
        if (!dcModif || FAffiMult)
            return false;
        // The object's previous value is recorded, protected, before the object takes the
        // control's text.
        BRValPrec += ProtegerValeurUR(valeur) + SepValeurUR;
        BROnLireCdS(valeur);
        return true;
    }
    // A replay gives the recorded values whatever the control shows.
    if (!Fundoing)
        return false;
    BRValPrec += ProtegerValeurUR(valeur) + SepValeurUR;
    valeur = BRValeurTexteTemp;
    return true;
}

void TdcBaseRelais::Action(TActionRelais action)
{
    switch (action) {
    case raNouvellePasse:
        // A new pass drops queued replay values and collected previous values.
        BRZS.clear();
        BRValPrec.clear();
        BRValeurTexteTemp.clear();
        FinitAff = true;
        FnvAffFiche = true;
        break;
    case raObjetAffiche:
        FinitAff = false;
        FnvAffFiche = true;
        break;
    case raDebutReplay:
    case raFinReplay:
        // Starting or ending a replay clears Fundoing, so no stale value is given.
        BRModeUndoRedo = action == raDebutReplay;
        Fundoing = false;
        break;
    case raValeurSuivante: {
        // No value left: this relay gives nothing to the object.
        if (BRZS.isEmpty()) {
            Fundoing = false;
            break;
        }
        // Values are taken front to back and each is decoded; a last value without a separator is
        // taken whole.
        const qsizetype fin = BRZS.indexOf(SepValeurUR);
        if (fin < 0) {
            BRValeurTexteTemp = RetablirValeurUR(BRZS);
            BRZS.clear();
        } else {
            BRValeurTexteTemp = RetablirValeurUR(BRZS.left(fin));
            BRZS.remove(0, fin + 1);
        }
        Fundoing = true;
        break;
    }
    }
}

bool TdcBaseRelais::ChangeDuCdS() const
{
    if (dcModif)
        return true;
    // Nothing counts as changed while the control is disabled or after the panel has redisplayed.
    if (!BROnLireEtatCdS || !FDataControl || (CdSActif && !CdSActif())
        || BRNumRaff != FDataControl->NumRaff())
        return false;
    bool change = false;
    BROnLireEtatCdS(change);
    // After MarquerEnregistre in the same pass, a changed state counts only when the text differs
    // from the one written.
    if (change && FNumEnregistre == BRNumRaff) {
        QString texte;
        BROnLireCdS(texte);
        change = texte != FTexteEnregistre;
    }
    return change;
}

bool TdcBaseRelais::RelaisModifie()
{
    if (!ChangeDuCdS())
        return false;
    dcModif = true;
    // Ending the multiple state lets the next read give the typed text to every object.
    FAffiMult = false;
    return true;
}

void TdcBaseRelais::MarquerEnregistre()
{
    dcModif = false;
    FTexteEnregistre.clear();
    if (BROnLireCdS)
        BROnLireCdS(FTexteEnregistre);
    FNumEnregistre = BRNumRaff;
}

void TdcBaseRelais::TexteReformate(const QString &avant, const QString &apres)
{
    // The recorded text follows the reformat only when nothing changed since recording in this
    // pass and it is exactly avant.
    if (!dcModif && FNumEnregistre == BRNumRaff && FTexteEnregistre == avant)
        FTexteEnregistre = apres;
}

void TdcBaseRelais::SignalerSaisie()
{
    // The display itself rewrites controls, so OnSaisie is held back while it runs.
    if (FDataControl && !FDataControl->AffichageEnCours() && FDataControl->OnSaisie)
        FDataControl->OnSaisie();
}

bool TdcBaseRelais::Verifier(QString &raison) const
{
    return !VerifierCdS || VerifierCdS(raison);
}

} // namespace orvane
