#pragma once

#include "controls/THistoriqueUR.h"
#include "shared/ArrayOfPointer.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orvane {

class TdcBaseRelais;
class TModeleDcTabControl;

// The logic of a data-binding panel: binds fields (through their relays) to
// the objects being edited together, runs the display pass at idle time,
// notices when a changed field is left, reads the fields back into every
// edited object and keeps the undo and redo history. The owner shows and
// reads the objects in OnAfficher and OnLireFiche; the panel never knows
// what they hold.
class TModeleDataControl
{
public:
    using TAffLireDataEvent = std::function<void(void *Pdata)>;
    using TNotifyEvent = std::function<void()>;
    using TGetObjetsAEditerEvent = std::function<ArrayOfPointer()>;
    using TSetSelectionObjetsEvent = std::function<void(const ArrayOfPointer &Objs)>;

    static constexpr int URundo = THistoriqueUR::URundo;
    static constexpr int URredo = THistoriqueUR::URredo;

    TModeleDataControl();
    virtual ~TModeleDataControl();
    TModeleDataControl(const TModeleDataControl &) = delete;
    TModeleDataControl &operator=(const TModeleDataControl &) = delete;

    // --- the owner's events ----------------------------------------------------
    TAffLireDataEvent OnAfficher;
    TAffLireDataEvent OnLireFiche;
    TNotifyEvent OnDataChanged;
    TGetObjetsAEditerEvent OnGetObjetsAEditer;
    TSetSelectionObjetsEvent OnSetSelectionObjets;
    TNotifyEvent OnDebutAffichage;
    TNotifyEvent OnFinAffichage;
    TNotifyEvent OnDebutLecture;
    TNotifyEvent OnFinLecture;
    // A bound control's text changed outside a display pass, by whatever
    // way (keys, input method, paste, drop, the control's menu): what the
    // owner's commands may do has changed.
    TNotifyEvent OnSaisie;

    // Label of the next undo record; empty: the first changed field's.
    QString URtext;

    TModeleDcTabControl *TabControl() const { return FTabControl; }
    void SetTabControl(TModeleDcTabControl *tc);
    bool DC_listes() const { return FVoirListes; }
    virtual void SetDC_listes(bool v);

    bool DebutAffichage() const { return FDebutAffichage; }
    // During a display pass: the objects shown are those the previous pass
    // showed (the pass after a change, a paste or an undo, not another
    // selection), so that an editor may keep its caret, selection and scroll.
    bool MemesObjetsAffiches() const { return FMemesObjets; }
    bool AffichageEnCours() const { return FAffichageEnCours; }
    bool UndoRedoEnCours() const { return FUndoRedoEnCours; }
    bool DemandeRaff() const { return FDemandeRaff; }
    int NumRaff() const { return FNumRaff; }

    // --- display and capture -------------------------------------------------
    // Asks for a display pass at the next idle moment.
    void Afficher();
    // Relays start a new pass, then OnAfficher with no object.
    void InitFiche();
    // What a capture does with a changed field whose text does not convert.
    enum TSiRefus {
        // Says why and stops; the text stays in its field.
        srRefuser,
        // Says why and asks: abandon the text (the field shows the objects'
        // value again, and the capture goes on) or go back to the field.
        // For the commands that leave the objects, so that nobody is trapped.
        srDemander,
    };
    // Captures the pending changes now. False when a changed field did not
    // convert (nothing was written; the user was told).
    bool EnregistrerChangements(TSiRefus siRefus = srRefuser);
    // The capture after a paste into champ: the field pasted into is checked
    // first, so that a refusal names it rather than another field still
    // holding a refused text.
    bool EnregistrerCollage(TdcBaseRelais *champ);
    // Around program code that fills bound fields for the user: one undo
    // record under texteUR for the whole filling.
    void DebutModifParBouton(const QString &texteUR);
    void FinModifParBouton();
    // Captures the pending changes of every panel; to be called before any
    // command that reads, writes, calculates, closes or replaces the objects.
    // False when a changed field did not convert: the command should stop.
    bool TerminerSaisie();
    static bool EnregistrerTousChangements(TSiRefus siRefus = srRefuser);

    int NbObjets() const;
    ArrayOfPointer ObjetsEdites() const;
    void SelectionnerObjets(const ArrayOfPointer &objs);

    void PasseAffichage();
    // The idle work: the requested display pass.
    void SurInactivite();
    // The capture run on a focus change inside the panel's window.
    bool CapterChangements();

    // --- history ---------------------------------------------------------------
    void Clear();
    void Init();
    bool CanUndo() const { return FHistorique.CanUndo(); }
    bool CanRedo() const { return FHistorique.CanRedo(); }
    // Both capture the pending changes first; nothing is replayed when a
    // changed field does not convert.
    void Undo();
    void Redo();
    const THistoriqueUR &Historique() const { return FHistorique; }
    const QString &aDefaire() const { return FHistorique.aDefaire(); }
    const QString &aRefaire() const { return FHistorique.aRefaire(); }
    void EmpilerUndo(const QString &enreg);
    void EmpilerInverseUR(int UR, const QString &enreg);
    // A tab operation of the strip, as a record of its own.
    void EnregistrerOpOnglets(const QString &libelle, const QString &data);
    // Replays the newest record of the list of direction UR. A failure puts
    // the record back and leaves the objects as they were, then goes on to
    // the caller.
    void AppliquerEnregistrementUR(int UR);
    // The list buttons: the user picks how many records to undo or redo.
    void ListeActionsUR(int UR);
    // The text of that list: labels newest first, one a line.
    QString TexteListeUR(int UR) const;

    bool BoutonUndoActif() const { return CanUndo() && !FUndoRedoEnCours; }
    bool BoutonRedoActif() const { return CanRedo() && !FUndoRedoEnCours; }
    // The buttons show the history's state (the window does the showing).
    virtual void MajBoutonsUR() {}

    // Left edge and width of the four buttons (undo, undo list, redo, redo
    // list) in a panel of the given width; width 0 for a hidden button.
    struct TPlaceBouton
    {
        int Gauche;
        int Largeur;
    };
    static std::array<TPlaceBouton, 4> DispositionBoutonsUR(int largeur, bool listes);

    // Every panel, in creation order; the capture-suspension counter.
    static const QList<TModeleDataControl *> &Panneaux();
    static int Suspension();

protected:
    // Whether the panel's window is the active one (captures happen there only).
    virtual bool FicheActive() const { return true; }
    // The popup list of labels at the list button of direction UR; the index
    // of the entry chosen, -1 for none.
    virtual int SelectionnerActionsUR(int UR, const QString &texte);

private:
    friend class TModeleDcTabControl;

    QList<TdcBaseRelais *> RelaisDuPanneau() const;
    void ActionRelais(int action) const;
    // False when the capture stops; abandonne tells that a refused text was
    // given up (the fields are to be shown again).
    bool EnregistrerSaisieUR(TSiRefus siRefus, bool &abandonne);
    void AppliquerValeursUR(int UR, const QString &enreg);
    // Gives the first nb objects back the previous values the relays
    // collected for them (a read or replay that failed part-way).
    void RestaurerObjets(const QList<TdcBaseRelais *> &relais, const ArrayOfPointer &objets, int nb);

    THistoriqueUR FHistorique;
    QList<std::uint32_t> FObjetsAffiches;
    bool FMemesObjets = false;
    TdcBaseRelais *FRelaisColle = nullptr;
    TModeleDcTabControl *FTabControl = nullptr;
    int FIdRepos = 0;
    int FNumRaff = 1;
    bool FDemandeRaff = false;
    bool FDebutAffichage = false;
    bool FAffichageEnCours = false;
    bool FUndoRedoEnCours = false;
    bool FVoirListes = false;
};

} // namespace orvane
