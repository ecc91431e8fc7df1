/*
 * Links a panel's fields (relays) to the objects it edits. A display pass, run at idle time after
 * Afficher, calls OnAfficher for each edited object so the fields show their values. A capture
 * checks the changed fields, writes them into every object through OnLireFiche and pushes one undo
 * record. Every panel is registered in a static list, and a shared counter suspends capture while
 * program code fills fields or a capture is running. DebutModifParBouton and FinModifParBouton
 * must be called as a pair around a button's changes.
 */
#include "controls/TModeleDataControl.h"

#include "controls/EnregistrementUR.h"
#include "controls/TModeleDcTabControl.h"
#include "controls/TdcBaseRelais.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/Garde.h"
#include "shared/RegistreIds.h"
#include "shared/RepartiteurRepos.h"
#include "shared/StringUtils.h"

#include <utility>

namespace orvane {

namespace {

QList<TModeleDataControl *> &ListePanneaux()
{
    // Constructed on first use. Each constructor appends to it and each destructor removes from
    // it.
    static QList<TModeleDataControl *> liste;
    return liste;
}

// Captures stop while above 0: program code filling fields, or a capture
// already running.
int SuspensionCapture = 0;

// Restores the counter however the capture ends.
class TSuspension
{
public:
    TSuspension() { ++SuspensionCapture; }
    ~TSuspension() { --SuspensionCapture; }
    TSuspension(const TSuspension &) = delete;
    TSuspension &operator=(const TSuspension &) = delete;
};

} // namespace

const QList<TModeleDataControl *> &TModeleDataControl::Panneaux()
{
    return ListePanneaux();
}

int TModeleDataControl::Suspension()
{
    return SuspensionCapture;
}

TModeleDataControl::TModeleDataControl()
{
    ListePanneaux().append(this);
    // The idle callback captures this, so its id is kept for the destructor to withdraw it.
    FIdRepos = TRepartiteurRepos::Instance().Ajouter(TRepartiteurRepos::OrdreAffichage,
                                                     [this] { SurInactivite(); });
}

TModeleDataControl::~TModeleDataControl()
{
    // Emptied first so that any display pass reached during teardown returns at once.
    OnAfficher = nullptr;
    TRepartiteurRepos::Instance().Retirer(FIdRepos);
    ListePanneaux().removeAll(this);
    // Relays still pointing here are detached, and the tab control's link is cleared only if it
    // still names this panel.
    for (TdcBaseRelais *r : TdcBaseRelais::Relais())
        if (r->DataControl() == this)
            r->SetDataControl(nullptr);
    if (FTabControl && FTabControl->FDataControl == this)
        FTabControl->FDataControl = nullptr;
    OublierObjet(this);
}

void TModeleDataControl::SetTabControl(TModeleDcTabControl *tc)
{
    FTabControl = tc;
}

void TModeleDataControl::SetDC_listes(bool v)
{
    FVoirListes = v;
}

QList<TdcBaseRelais *> TModeleDataControl::RelaisDuPanneau() const
{
    QList<TdcBaseRelais *> relais;
    for (TdcBaseRelais *r : TdcBaseRelais::Relais())
        if (r->DataControl() == this)
            relais << r;
    return relais;
}

void TModeleDataControl::ActionRelais(int action) const
{
    for (TdcBaseRelais *r : RelaisDuPanneau())
        r->Action(TdcBaseRelais::TActionRelais(action));
}

// --- display -------------------------------------------------------------------

void TModeleDataControl::Afficher()
{
    // This only requests a pass; several requests before the next idle time give a single pass.
    FDemandeRaff = true;
    TRepartiteurRepos::Instance().Demander();
}

void TModeleDataControl::InitFiche()
{
    ActionRelais(TdcBaseRelais::raNouvellePasse);
    // The form gets a null object, whatever the selection.
    if (OnAfficher)
        OnAfficher(nullptr);
}

void TModeleDataControl::SurInactivite()
{
    if (!FDemandeRaff)
        return;
    FDemandeRaff = false;
    PasseAffichage();
}

void TModeleDataControl::PasseAffichage()
{
    if (!OnAfficher)
        return;
    ++FNumRaff;
    if (OnDebutAffichage)
        OnDebutAffichage();
    FAffichageEnCours = true;
    FDebutAffichage = true;
    try {
        ActionRelais(TdcBaseRelais::raNouvellePasse);
        const ArrayOfPointer objets = ObjetsEdites();
        QList<std::uint32_t> ids;
        for (void *o : objets)
            ids << IdentiteObjet(o);
        // True only when the pass shows the same non-empty objects as the one before. It is reset
        // once the pass ends.
        FMemesObjets = !ids.isEmpty() && ids == FObjetsAffiches;
        FObjetsAffiches = ids;
        if (objets.isEmpty()) {
            // With no object, OnAfficher still runs once with null so the fields can be emptied.
            OnAfficher(nullptr);
        } else {
            for (void *o : objets) {
                OnAfficher(o);
                ActionRelais(TdcBaseRelais::raObjetAffiche);
                // FDebutAffichage stays true for the first object only.
                FDebutAffichage = false;
            }
        }
    } catch (...) {
        // A pass that fails shows what it could; the next one starts afresh.
    }
    FDebutAffichage = false;
    FMemesObjets = false;
    try {
        // OnFinAffichage runs even after a failed pass. If it throws, the flag is reset before
        // rethrowing, so capture is not blocked for good.
        if (OnFinAffichage)
            OnFinAffichage();
    } catch (...) {
        FAffichageEnCours = false;
        throw;
    }
    FAffichageEnCours = false;
}

int TModeleDataControl::NbObjets() const
{
    return int(ObjetsEdites().size());
}

ArrayOfPointer TModeleDataControl::ObjetsEdites() const
{
    // Without any relay in the program there is nothing to edit.
    if (TdcBaseRelais::Relais().isEmpty())
        return {};
    // The tab control's selection takes precedence over the callback.
    if (FTabControl)
        return FTabControl->ObjTabsSel();
    if (OnGetObjetsAEditer)
        return OnGetObjetsAEditer();
    return {};
}

void TModeleDataControl::SelectionnerObjets(const ArrayOfPointer &objs)
{
    if (FTabControl)
        FTabControl->SetObjSel(objs);
    else if (OnSetSelectionObjets)
        OnSetSelectionObjets(objs);
}

// --- capture ---------------------------------------------------------------------

bool TModeleDataControl::CapterChangements()
{
    // An inactive form counts as success without capturing anything.
    if (!FicheActive())
        return true;
    return EnregistrerChangements();
}

bool TModeleDataControl::EnregistrerChangements(TSiRefus siRefus)
{
    // Fields filled by the program, by a display pass or by an undo or redo are not taken as user
    // edits, and the call reports success.
    if (TdcBaseRelais::Relais().isEmpty() || SuspensionCapture > 0 || FAffichageEnCours
        || FUndoRedoEnCours)
        return true;
    // Held for the whole capture, so a nested call, for example from a dialog or a focus change,
    // returns at once.
    TSuspension suspension;
    bool modifie = false;
    // Every relay is asked, even after one has reported a change.
    for (TdcBaseRelais *r : RelaisDuPanneau())
        if (r->RelaisModifie())
            modifie = true;
    if (!modifie)
        return true;
    bool abandonne = false;
    // false means a value was refused and kept in its field for correction.
    if (!EnregistrerSaisieUR(siRefus, abandonne))
        return false;
    // Shown at once: the command that follows may keep the objects (a save
    // question cancelled), and the field must not go on showing the text
    // given up.
    if (abandonne)
        PasseAffichage();
    else
        Afficher();
    if (OnDataChanged)
        OnDataChanged();
    return true;
}

bool TModeleDataControl::EnregistrerCollage(TdcBaseRelais *champ)
{
    // The pasted field is marked only for this capture; the destructor puts the previous value
    // back however the call returns.
    TdcBaseRelais *avant = std::exchange(FRelaisColle, champ);
    struct TRetablir
    {
        TdcBaseRelais *&r;
        TdcBaseRelais *v;
        ~TRetablir() { r = v; }
    } retablir{FRelaisColle, avant};
    return EnregistrerChangements();
}

void TModeleDataControl::DebutModifParBouton(const QString &texteUR)
{
    // Edits still pending are recorded first under their own label, before URtext is set for the
    // button's changes.
    EnregistrerChangements();
    URtext = texteUR;
    // The button's own filling of fields is not captured until FinModifParBouton.
    ++SuspensionCapture;
}

void TModeleDataControl::FinModifParBouton()
{
    // Guarded, so an unpaired call cannot push the counter below 0.
    if (SuspensionCapture > 0)
        --SuspensionCapture;
    // The label belongs to this filling only, even when it changed nothing.
    struct TViderLibelle
    {
        QString &t;
        ~TViderLibelle() { t.clear(); }
    } vider{URtext};
    // Run after the decrement, so the button's changes become one record labelled URtext.
    EnregistrerChangements();
}

bool TModeleDataControl::TerminerSaisie()
{
    return EnregistrerTousChangements();
}

bool TModeleDataControl::EnregistrerTousChangements(TSiRefus siRefus)
{
    bool ok = true;
    // A copy, because a capture may destroy panels; the contains test skips panels removed
    // meanwhile. Every panel is tried, even after a failure.
    const QList<TModeleDataControl *> panneaux = ListePanneaux();
    for (TModeleDataControl *p : panneaux)
        if (ListePanneaux().contains(p) && !p->EnregistrerChangements(siRefus))
            ok = false;
    return ok;
}

// Two phases: every changed field must convert before any object is written,
// so that a wrong text never leaves some objects changed and the others not,
// and stays in its field for the user to correct.
bool TModeleDataControl::EnregistrerSaisieUR(TSiRefus siRefus, bool &abandonne)
{
    if (!OnLireFiche)
        return true;
    const QList<TdcBaseRelais *> relais = RelaisDuPanneau();
    QList<TdcBaseRelais *> modifies;
    for (TdcBaseRelais *r : relais)
        if (r->Modifie())
            modifies << r;
    // The pasted field is checked first. An index of 0 is already in front.
    if (const qsizetype colle = modifies.indexOf(FRelaisColle); colle > 0)
        modifies.move(colle, 0);
    // i advances only when a field is accepted; removeAt leaves i on the next field.
    for (qsizetype i = 0; i < modifies.size();) {
        TdcBaseRelais *r = modifies[i];
        QString raison;
        if (r->Verifier(raison)) {
            ++i;
            continue;
        }
        const QString refus = QStringLiteral("Valeur refusée pour « %1 » : %2").arg(r->NomAffiche(), raison);
        if (siRefus == srRefuser) {
            MessageAppli(refus);
            return false;
        }
        // Yes abandons the field and goes on with the others; No stops the capture.
        if (!Dialogues().Confirmer(refus + QStringLiteral("\rAbandonner cette saisie ? Le champ reprend sa valeur.\r"
                                                          "(Non : revenir au champ pour la corriger)"))) {
            // The capture is still suspended here: the focus change this
            // makes reports nothing a second time.
            if (r->AllerAuCdS)
                r->AllerAuCdS();
            return false;
        }
        r->Abandonner();
        abandonne = true;
        modifies.removeAt(i);
    }
    if (modifies.isEmpty())
        return true;

    // The reading starts from a fresh relay pass.
    ActionRelais(TdcBaseRelais::raNouvellePasse);
    if (OnDebutLecture)
        OnDebutLecture();
    const ArrayOfPointer objets = ObjetsEdites();
    int lus = 0;
    try {
        for (void *o : objets) {
            OnLireFiche(o);
            ++lus;
        }
    } catch (...) {
        // The objects already written take their values back; the user's
        // texts stay in the fields.
        MontrerExceptionCourante();
        // lus + 1 includes the object whose reading threw.
        RestaurerObjets(relais, objets, lus + 1);
        if (OnFinLecture)
            OnFinLecture();
        return false;
    }

    TEnregistrementUR e;
    e.Code = CodeURValeurs;
    e.Libelle = URtext;
    // The edited objects go into Extra, so a replay can find them again.
    e.Extra = PtrsEnTexte(objets, false);
    for (TdcBaseRelais *r : modifies) {
        if (e.Libelle.isEmpty())
            e.Libelle = r->URtext;
        // Each field adds its hex identity and ValPrec, each followed by SepChampUR, so two fields
        // give four data items.
        e.Data += EntierVersHex(int(IdentiteObjet(r))) + SepChampUR + r->ValPrec() + SepChampUR;
    }
    EmpilerUndo(CoderEnregistrementUR(e));
    URtext.clear();
    // Fields are marked recorded only once the undo record has been pushed.
    for (TdcBaseRelais *r : modifies)
        r->MarquerEnregistre();
    if (OnFinLecture)
        OnFinLecture();
    return true;
}

std::array<TModeleDataControl::TPlaceBouton, 4> TModeleDataControl::DispositionBoutonsUR(int largeur,
                                                                                      bool listes)
{
    // With lists the width is cut into 6 units, otherwise 4. For 120 with lists, u is 20 and the
    // pairs are (0, 40), (40, 20), (60, 40) and (100, 20), each start following the previous one.
    // Without lists, u is 30 and the second and fourth pairs get 0.
    const int u = largeur / (listes ? 6 : 4);
    if (listes)
        return {{{0, 2 * u}, {2 * u, u}, {3 * u, 2 * u}, {5 * u, u}}};
    return {{{0, 2 * u}, {2 * u, 0}, {2 * u, 2 * u}, {4 * u, 0}}};
}

} // namespace orvane
