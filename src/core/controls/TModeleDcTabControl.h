#pragma once

#include "shared/ArrayOfPointer.h"

#include <QString>

#include <functional>

namespace orvane {

class TModeleDataControl;
class TModeleTabsZQ;
class TObjTab;

// The logic of the case tab strip: tab 0 ("PG") carries a fixed object of its
// own, every other tab one object made by the owner. It adds, inserts,
// deletes, renames, cuts, copies, pastes and drags tabs, records each of these
// as an undo record of its panel and replays those records. It owns the
// objects: those taken off the strip stay alive until it is cleared, so that
// undo can bring them back. It works on the strip's state (TModeleTabsZQ);
// the window repaints and tells its owner through Changer().
class TModeleDcTabControl
{
public:
    // Creates the object of a new tab (left null: a plain TObjTab is made).
    using TOnGetNouvelObjet = std::function<void(TObjTab *&ot)>;

    explicit TModeleDcTabControl(TModeleTabsZQ &onglets);
    virtual ~TModeleDcTabControl();
    TModeleDcTabControl(const TModeleDcTabControl &) = delete;
    TModeleDcTabControl &operator=(const TModeleDcTabControl &) = delete;

    TOnGetNouvelObjet OndcGetNouvelObjet;

    TModeleDataControl *DataControl() const { return FDataControl; }
    void SetDataControl(TModeleDataControl *dc);
    TObjTab *ObjetPG() const { return FOTPG; }

    // Once: tab 0 "PG" with its object, then Init.
    void InitPG();
    // Down to tab 0, which is left unselected.
    void Init();
    // Frees the objects of every tab but tab 0 and of every kept object.
    void ClearObjects();
    // With tab 0 alone: one tab per object (TObjTab *), captioned nomtab.
    // The strip takes ownership.
    void AddTOs(const ArrayOfPointer &ap);
    ArrayOfPointer ExclurePG(const ArrayOfPointer &ap) const;
    ArrayOfPointer ObjTabs() const;
    ArrayOfPointer ObjTabsSel() const;
    // Selects the tabs of the objects of ap; no selection event.
    void SetObjSel(const ArrayOfPointer &ap);
    void RendreVisible(int ix);

    bool TabsAColler() const { return !FTabsCC.isEmpty(); }
    void CouperTab();
    void CopierTab();
    // With exactly one tab selected: the waiting tabs go right after it.
    void CollerAvant();
    void CollerEnFin();
    void DupliquerEnFin();

    void Supprimer();
    // Asks the name; null when cancelled.
    TObjTab *Ajouter(bool EnFin);
    void Renommer();

    // "PG" is always selected alone.
    bool PeutChangerSelDc(int ixNvTab, const QString &SelSrt) const;
    void LibellesDepuisObjets();
    // The drop of the selected tabs at insertion index ix.
    void DeposerOnglets(int ix);
    // Replays a tab record (URundo, URredo); puts the same record on the
    // panel's other list. Nothing changes when the record names an object
    // that is gone: the error says so.
    void AppliquerUROnglets(int UR, const QString &data);

    // The objects of all tabs as identity numbers separated by blanks.
    QString DispositionOnglets() const;
    const QString &TabsSupprimes() const { return FTabsSupprimes; }

    TModeleTabsZQ &Onglets() { return FOnglets; }
    const TModeleTabsZQ &Onglets() const { return FOnglets; }

protected:
    // The set or order of tabs changed: the window fires its change signal.
    virtual void Changer() {}
    // The strip must be painted again (ix: tab to bring into view, -1: none).
    virtual void Repeindre(int ix) { (void)ix; }

private:
    friend class TModeleDataControl;

    TObjTab *Objet(int ix) const;
    TObjTab *NouvelObjet();
    void AjouterOnglet(TObjTab *ot);
    void InsererOnglet(int index, TObjTab *ot);
    void SupprimerOnglet(int index);
    void Garder(TObjTab *ot);
    void Reprendre(TObjTab *ot);
    void SupprimerOnglets(const QList<int> &indexes);
    void CollerDeplacement(TObjTab *cible);
    void CollerCopie(TObjTab *cible);
    void AppliquerDisposition(const QString &disposition);
    void Enregistrer(const QString &libelle, const QString &data);
    bool DemanderNom(const QString &titre, const QString &invite, QString &nom) const;

    TModeleTabsZQ &FOnglets;
    TModeleDataControl *FDataControl = nullptr;
    TObjTab *FOTPG = nullptr;
    QString FTabsSupprimes;
    ArrayOfPointer FTabsCC;
    bool FcouperTabs = false;
};

} // namespace orvane
