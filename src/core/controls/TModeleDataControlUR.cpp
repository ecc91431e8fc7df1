/*
 * Keeps a panel's undo and redo history and replays its records. Undo and Redo first capture the
 * pending field changes. AppliquerEnregistrementUR then pops the newest record of the chosen list
 * and routes it by code: a panel record goes to the panel it names, a tab record goes to the tab
 * control, and a values record goes to AppliquerValeursUR. AppliquerValeursUR writes the stored
 * values into the edited objects through OnLireFiche and pushes the inverse record onto the other
 * list. FUndoRedoEnCours blocks a nested replay and greys the buttons meanwhile. A failed replay
 * puts its record back, and what was already written is restored as far as it can be.
 */
#include "controls/EnregistrementUR.h"
#include "controls/TModeleDataControl.h"
#include "controls/TModeleDcTabControl.h"
#include "controls/TdcBaseRelais.h"
#include "shared/Curseurs.h"
#include "shared/Erreur.h"
#include "shared/Nombres.h"
#include "shared/RegistreIds.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

const QString MessageObjetDisparu =
    QStringLiteral("Impossible de défaire ou refaire cette action : un objet qu'elle modifie n'existe plus.");

} // namespace

void TModeleDataControl::EmpilerUndo(const QString &enreg)
{
    FHistorique.EmpilerUndo(enreg);
    MajBoutonsUR();
}

void TModeleDataControl::EmpilerInverseUR(int UR, const QString &enreg)
{
    FHistorique.EmpilerInverseUR(UR, enreg);
}

void TModeleDataControl::EnregistrerOpOnglets(const QString &libelle, const QString &data)
{
    // A tab record has an empty Extra, because it names no edited objects; the tab control's own
    // data goes in Data.
    EmpilerUndo(CoderEnregistrementUR({CodeUROnglets, libelle, QString(), data}));
}

void TModeleDataControl::Clear()
{
    FHistorique.Clear();
    MajBoutonsUR();
    FAffichageEnCours = false;
    // Clearing this lets the guard in AppliquerEnregistrementUR accept the next replay.
    FUndoRedoEnCours = false;
}

void TModeleDataControl::Init()
{
    Clear();
    InitFiche();
}

// A field being typed in is recorded first, whatever command asks (menus
// take no focus); a text that does not convert stops the undo.
void TModeleDataControl::Undo()
{
    if (!EnregistrerChangements())
        return;
    AppliquerEnregistrementUR(URundo);
    Afficher();
}

void TModeleDataControl::Redo()
{
    if (!EnregistrerChangements())
        return;
    AppliquerEnregistrementUR(URredo);
    Afficher();
}

QString TModeleDataControl::TexteListeUR(int UR) const
{
    QString texte;
    for (const QString &l : FHistorique.Libelles(UR))
        texte += l + QStringLiteral("\r\n");
    // Each label ends with CRLF, and the whole text goes through Rogner before the popup gets it.
    return Rogner(texte);
}

int TModeleDataControl::SelectionnerActionsUR(int, const QString &)
{
    // With no popup nothing is chosen, so ListeActionsUR replays nothing.
    return -1;
}

void TModeleDataControl::ListeActionsUR(int UR)
{
    // Index n stands for the n+1 newest records: choosing the third label (n = 2) runs three
    // steps, and -1 runs none.
    const int n = SelectionnerActionsUR(UR, TexteListeUR(UR));
    for (int i = 0; i <= n; ++i) {
        if (UR == URundo)
            Undo();
        else
            Redo();
        // The display runs now, not at idle, so the fields show each step's result before the next
        // step captures pending changes.
        PasseAffichage();
    }
}

void TModeleDataControl::AppliquerEnregistrementUR(int UR)
{
    // A replay already running, including one reached through a panel record, is not re-entered,
    // and the record stays where it is.
    if (FUndoRedoEnCours)
        return;
    FUndoRedoEnCours = true;
    TCurseurSablier sablier;
    // The flag is already set here, so the buttons show as disabled during the replay.
    MajBoutonsUR();
    const QString enreg = FHistorique.DepilerUR(UR);
    // Flags and buttons come back however the replay ends.
    struct TFin
    {
        TModeleDataControl &dc;
        ~TFin()
        {
            dc.FUndoRedoEnCours = false;
            dc.MajBoutonsUR();
        }
    } fin{*this};
    // An empty string means there was nothing to pop; the guard still resets the flag.
    if (enreg.isEmpty())
        return;
    try {
        const TEnregistrementUR e = DecoderEnregistrementUR(enreg);
        // Codes above CodeURValeurs hold no values of this panel. The record only moves to the
        // other list, and for a panel record this happens after the named panel has replayed its
        // own newest record.
        if (e.Code > CodeURValeurs) {
            if (e.Code == CodeURPanneau) {
                auto *autre = static_cast<TModeleDataControl *>(
                    ObjetIdentite(std::uint32_t(HexVersEntier(e.Data.left(e.Data.indexOf(SepChampUR))))));
                if (!autre || !Panneaux().contains(autre))
                    throw EErreur(MessageObjetDisparu);
                autre->AppliquerEnregistrementUR(UR);
            }
            FHistorique.EmpilerInverseUR(UR, enreg);
        } else if (e.Code == CodeUROnglets) {
            if (FTabControl)
                FTabControl->AppliquerUROnglets(UR, e.Data);
        } else if (OnLireFiche) {
            AppliquerValeursUR(UR, enreg);
        }
    } catch (...) {
        // Nothing was changed (or it was put back): the record stays for a
        // later try.
        FHistorique.RemettreUR(UR, enreg);
        // The exception is rethrown for the caller to report; TFin still resets the flag and the
        // buttons.
        throw;
    }
}

void TModeleDataControl::AppliquerValeursUR(int UR, const QString &enreg)
{
    const TEnregistrementUR e = DecoderEnregistrementUR(enreg);

    // Every relay and object named must still exist before anything is written.
    QList<TdcBaseRelais *> listes;
    QStringList valeurs;
    QString reste = e.Data;
    // Data holds pairs in the form id S values S, where S is the separator. For "a S 1 S b S 2 S",
    // the first turn takes a and 1 and leaves "b S 2 S", and the second turn leaves nothing. An
    // empty id ends the list.
    while (!reste.isEmpty()) {
        const qsizetype fin1 = reste.indexOf(SepChampUR);
        const QString id = fin1 < 0 ? reste : reste.left(fin1);
        if (id.isEmpty())
            break;
        const qsizetype fin2 = fin1 < 0 ? -1 : reste.indexOf(SepChampUR, fin1 + 1);
        const QString liste = fin1 < 0 ? QString() : reste.mid(fin1 + 1, fin2 < 0 ? -1 : fin2 - fin1 - 1);
        reste = fin2 < 0 ? QString() : reste.mid(fin2 + 1);
        auto *r = static_cast<TdcBaseRelais *>(ObjetIdentite(std::uint32_t(HexVersEntier(id))));
        if (!r || !TdcBaseRelais::Relais().contains(r))
            throw EErreur(MessageObjetDisparu);
        listes << r;
        valeurs << liste;
    }
    // A null entry here means an edited object no longer exists.
    const ArrayOfPointer objets = TexteEnPtrs(e.Extra, false);
    for (void *o : objets)
        if (!o)
            throw EErreur(MessageObjetDisparu);

    if (OnDebutLecture)
        OnDebutLecture();
    ActionRelais(TdcBaseRelais::raDebutReplay);
    // Replay mode and the lecture end on every exit, errors included.
    struct TFinReplay
    {
        TModeleDataControl &dc;
        ~TFinReplay()
        {
            dc.ActionRelais(TdcBaseRelais::raFinReplay);
            if (dc.OnFinLecture)
                dc.OnFinLecture();
        }
    } fin{*this};

    for (int i = 0; i < listes.size(); ++i) {
        listes[i]->ViderValPrec();
        // Each relay then hands out its loaded values one object at a time, advanced by
        // raValeurSuivante.
        listes[i]->ChargerValeurs(valeurs[i]);
    }
    SelectionnerObjets(objets);
    int ecrits = 0;
    try {
        for (void *o : objets) {
            for (TdcBaseRelais *r : listes)
                r->Action(TdcBaseRelais::raValeurSuivante);
            OnLireFiche(o);
            ++ecrits;
        }
    } catch (...) {
        // Adding 1 covers the object whose write failed part-way: with two objects written and the
        // third failing, three are restored.
        RestaurerObjets(listes, objets, ecrits + 1);
        throw;
    }

    // The inverse keeps the code, label and objects. Its values are those the relays collected
    // before writing, so replaying it undoes this replay.
    TEnregistrementUR inverse = e;
    inverse.Data.clear();
    for (TdcBaseRelais *r : listes)
        inverse.Data += EntierVersHex(int(IdentiteObjet(r))) + SepChampUR + r->ValPrec() + SepChampUR;
    FHistorique.EmpilerInverseUR(UR, CoderEnregistrementUR(inverse));
}

void TModeleDataControl::RestaurerObjets(const QList<TdcBaseRelais *> &relais,
                                         const ArrayOfPointer &objets, int nb)
{
    for (TdcBaseRelais *r : relais) {
        r->Action(TdcBaseRelais::raDebutReplay);
        // Each relay loads its previous values, the values the objects held before, as the values
        // to write back.
        r->ChargerValeurs(r->ValPrec());
        r->ViderValPrec();
    }
    // The bound on the object count stops nb from running past the list.
    for (int i = 0; i < nb && i < objets.size(); ++i) {
        for (TdcBaseRelais *r : relais)
            r->Action(TdcBaseRelais::raValeurSuivante);
        try {
            OnLireFiche(objets[i]);
        } catch (...) {
            // Best effort: the error already on its way is the one to report.
        }
    }
    for (TdcBaseRelais *r : relais) {
        r->Action(TdcBaseRelais::raFinReplay);
        r->ViderValPrec();
    }
}

} // namespace orvane
