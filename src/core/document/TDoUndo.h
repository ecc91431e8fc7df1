#pragma once

#include <cstdint>
#include <functional>

namespace orvane {

// Answers "is this object modified?" for its owner: counts the modifications
// recorded since the last clear and lets the owner add its own answer (a
// comparison of CRCs), so that generic code needs only Modified().
class TDoUndo
{
public:
    using TChgEtatEvent = std::function<void(bool ChgFich, bool CanUndo, bool CanRedo)>;
    using TDemandeEtatExtEvent = std::function<void(bool &Modified)>;
    using TNotifyEvent = std::function<void(TDoUndo *Sender)>;

    TChgEtatEvent OnChgEtat;
    TDemandeEtatExtEvent OnDemandeEtatExt;
    TNotifyEvent OnClearModified;
    // The owner's fingerprint of what it holds (its CRCs): the autosave copy
    // is due again only when it changed since the last copy.
    std::function<std::uint32_t()> OnDemandeEmpreinte;
    // The owner's editors hold a change not yet taken: a copy is due too.
    std::function<bool()> OnDemandeSaisieEnCours;

    TDoUndo() = default;
    TDoUndo(const TDoUndo &) = delete;
    TDoUndo &operator=(const TDoUndo &) = delete;

    std::int64_t NbModifsFichier() const { return FNbModifsF; }
    std::int64_t NbModifsFichierCumulees() const { return FNbModifsFCum; }

    bool Modified();
    void SetModified(bool valeur);

    void ClearActions();
    void RafraichirEtat();
    void GetEtat(bool &ChgFich, bool &CanUndo, bool &CanRedo) const;
    void ModifSvg();

private:
    std::int64_t FNbModifsF = 0;
    std::int64_t FNbModifsFCum = 0;
    // The owner's answer may ask other trackers that ask this one again.
    bool DemandeEtatEnCours = false;
};

} // namespace orvane
