/*
 * Counts modifications for an owner. A positive file count answers Modified at once; otherwise the
 * owner's callback gives the answer. Clearing zeroes both counts, lets the owner clear its own
 * state, and reports the new state through OnChgEtat.
 */
#include "document/TDoUndo.h"

namespace orvane {

bool TDoUndo::Modified()
{
    if (FNbModifsF > 0)
        return true;
    // A nested ask made while the owner's callback runs answers false instead of recursing; the
    // flag is reset when the callback throws, too.
    if (DemandeEtatEnCours)
        return false;
    bool modifie = false;
    if (OnDemandeEtatExt) {
        DemandeEtatEnCours = true;
        try {
            OnDemandeEtatExt(modifie);
        } catch (...) {
            DemandeEtatEnCours = false;
            throw;
        }
        DemandeEtatEnCours = false;
    }
    return modifie;
}

void TDoUndo::SetModified(bool valeur)
{
    if (valeur) {
        // Saturate instead of overflowing; the counts only matter as "> 0".
        if (FNbModifsF < INT64_MAX)
            ++FNbModifsF;
        if (FNbModifsFCum < INT64_MAX)
            ++FNbModifsFCum;
        RafraichirEtat();
    } else {
        ClearActions();
        RafraichirEtat();
    }
}

void TDoUndo::ClearActions()
{
    FNbModifsF = 0;
    FNbModifsFCum = 0;
    if (OnClearModified)
        OnClearModified(this);
    RafraichirEtat();
}

void TDoUndo::RafraichirEtat()
{
    if (OnChgEtat)
        OnChgEtat(FNbModifsF > 0, false, false);
}

void TDoUndo::GetEtat(bool &ChgFich, bool &CanUndo, bool &CanRedo) const
{
    ChgFich = FNbModifsF > 0;
    // The action stack is not part of this program: nothing to undo or redo.
    CanUndo = false;
    CanRedo = false;
}

// Only the cumulative count moves, so Modified keeps its answer.
void TDoUndo::ModifSvg()
{
    if (FNbModifsFCum < INT64_MAX)
        ++FNbModifsFCum;
}

} // namespace orvane
