/*
 * Implements the tab strip's logic on top of TModeleTabsZQ. Each tab stores the identity number of
 * its TObjTab, and Objet and ObjetNumero turn these numbers back into objects. Tabs are added,
 * inserted and removed through helpers that each call Changer. Objects taken off the strip are
 * listed by number in FTabsSupprimes so that undo can bring them back, and ClearObjects frees them
 * along with every tab beyond tab 0. The PG object of tab 0 is made once by InitPG and is deleted
 * only by the destructor. Tab operations reach the panel's history through Enregistrer.
 */
#include "controls/TModeleDcTabControl.h"

#include "controls/TModeleDataControl.h"
#include "controls/TModeleTabsZQ.h"
#include "controls/TObjTab.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/Nombres.h"
#include "shared/RegistreIds.h"

namespace orvane {

namespace {

int Numero(const void *p)
{
    return int(IdentiteObjet(p));
}

TObjTab *ObjetNumero(int numero)
{
    return static_cast<TObjTab *>(ObjetIdentite(std::uint32_t(numero)));
}

} // namespace

TModeleDcTabControl::TModeleDcTabControl(TModeleTabsZQ &onglets)
    : FOnglets(onglets)
{
}

TModeleDcTabControl::~TModeleDcTabControl()
{
    // The panel is unhooked only if it still points at this control.
    if (FDataControl && FDataControl->FTabControl == this)
        FDataControl->FTabControl = nullptr;
    FDataControl = nullptr;
    ClearObjects();
    // ClearObjects skips the PG object, so it is deleted here.
    delete FOTPG;
}

void TModeleDcTabControl::SetDataControl(TModeleDataControl *dc)
{
    FDataControl = dc;
}

TObjTab *TModeleDcTabControl::Objet(int ix) const
{
    // An index that the strip rejects with EErreur gives null, so ObjTabs and ObjTabsSel may hold
    // null entries.
    try {
        return ObjetNumero(FOnglets.GetObjet(ix));
    } catch (const EErreur &) {
        return nullptr;
    }
}

TObjTab *TModeleDcTabControl::NouvelObjet()
{
    TObjTab *ot = nullptr;
    if (OndcGetNouvelObjet)
        OndcGetNouvelObjet(ot);
    return ot ? ot : new TObjTab;
}

void TModeleDcTabControl::AjouterOnglet(TObjTab *ot)
{
    FOnglets.AjouterTab(ot->nomtab, Numero(ot));
    Changer();
}

void TModeleDcTabControl::InsererOnglet(int index, TObjTab *ot)
{
    // An index of 0 or below means the end, so nothing ever goes before the PG tab. For example,
    // with tabs PG, A and B, index 0 inserts at 3.
    const int ix = index > 0 ? index : FOnglets.TabsCount();
    FOnglets.InsererTab(ix, ot->nomtab, Numero(ot));
    FOnglets.DeSelect();
    // The new tab becomes the only selected one and is brought into view by Repeindre.
    FOnglets.SetSelection(ix, true);
    Changer();
    Repeindre(ix);
}

void TModeleDcTabControl::SupprimerOnglet(int index)
{
    FOnglets.SupprimerTab(index);
    Changer();
}

// The "PG" object belongs to tab 0 for good: it is never kept for undo, so
// that nothing can free it twice.
void TModeleDcTabControl::Garder(TObjTab *ot)
{
    if (!ot || ot == FOTPG)
        return;
    const QString n = QString::number(Numero(ot));
    // The list holds numbers separated by blanks, and a number already present is not added twice:
    // "12 40" plus 40 stays the same, while plus 7 gives "12 40 7".
    if (!FTabsSupprimes.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(n))
        FTabsSupprimes = FTabsSupprimes.isEmpty() ? n : FTabsSupprimes + QLatin1Char(' ') + n;
}

void TModeleDcTabControl::Reprendre(TObjTab *ot)
{
    QStringList l = FTabsSupprimes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The object is back on a tab, so it must not be freed with the kept ones.
    l.removeAll(QString::number(Numero(ot)));
    FTabsSupprimes = l.join(QLatin1Char(' '));
}

void TModeleDcTabControl::InitPG()
{
    if (FOTPG)
        return;
    FOTPG = new TObjTab;
    FOTPG->nomtab = QStringLiteral("PG");
    AjouterOnglet(FOTPG);
    Init();
}

void TModeleDcTabControl::Init()
{
    ClearObjects();
    // Tab 0 stays on the strip but is left unselected.
    FOnglets.SetSelection(0, false);
    Changer();
    Repeindre(-1);
}

void TModeleDcTabControl::ClearObjects()
{
    // The loop runs from the last tab down to 1, so removing a tab never shifts those still to
    // visit. Each object is read before its tab goes.
    for (int ix = FOnglets.TabsCount() - 1; ix >= 1; --ix) {
        TObjTab *ot = Objet(ix);
        FOnglets.SupprimerTab(ix);
        Changer();
        if (ot != FOTPG)
            delete ot;
    }
    // The objects kept for undo are freed next. The list is emptied first, and PG is never freed
    // here.
    const QStringList gardes = FTabsSupprimes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    FTabsSupprimes.clear();
    for (const QString &n : gardes) {
        TObjTab *ot = ObjetNumero(EntierDef(n, 0));
        if (ot != FOTPG)
            delete ot;
    }
    // The waiting cut or copied tabs are dropped as well.
    FTabsCC.clear();
}

void TModeleDcTabControl::AddTOs(const ArrayOfPointer &ap)
{
    // This works only on a strip holding tab 0 alone; otherwise nothing is added. Null entries are
    // skipped.
    if (FOnglets.TabsCount() != 1)
        return;
    for (void *p : ap)
        if (p)
            AjouterOnglet(static_cast<TObjTab *>(p));
}

ArrayOfPointer TModeleDcTabControl::ExclurePG(const ArrayOfPointer &ap) const
{
    // PG is removed only when it is the first entry.
    if (!ap.isEmpty() && FOTPG && ap.first() == FOTPG)
        return ap.mid(1);
    return ap;
}

ArrayOfPointer TModeleDcTabControl::ObjTabs() const
{
    ArrayOfPointer ap;
    for (int ix = 0; ix < FOnglets.TabsCount(); ++ix)
        ap << Objet(ix);
    return ap;
}

ArrayOfPointer TModeleDcTabControl::ObjTabsSel() const
{
    ArrayOfPointer ap;
    for (int ix = 0; ix < FOnglets.TabsCount(); ++ix)
        if (FOnglets.GetSelection(ix))
            ap << Objet(ix);
    return ap;
}

void TModeleDcTabControl::SetObjSel(const ArrayOfPointer &ap)
{
    FOnglets.DeSelect();
    for (void *p : ap) {
        // Objects that have no tab are skipped, and the first object's tab is brought into view.
        const int ix = FOnglets.IndexObjet(Numero(p));
        if (ix >= 0)
            FOnglets.SetSelection(ix, true);
    }
    if (!ap.isEmpty()) {
        const int ix = FOnglets.IndexObjet(Numero(ap.first()));
        if (ix >= 0)
            RendreVisible(ix);
    }
}

void TModeleDcTabControl::RendreVisible(int ix)
{
    FOnglets.MontrerTab(ix);
    Repeindre(ix);
}

bool TModeleDcTabControl::PeutChangerSelDc(int, const QString &SelSrt) const
{
    // A blank or empty first character allows any change. Otherwise every later character must be
    // blank: "X  " passes and "X X" is refused.
    if (SelSrt.isEmpty() || SelSrt.at(0) == QLatin1Char(' '))
        return true;
    for (int i = 1; i < SelSrt.size(); ++i)
        if (SelSrt.at(i) != QLatin1Char(' '))
            return false;
    return true;
}

void TModeleDcTabControl::LibellesDepuisObjets()
{
    for (int ix = 0; ix < FOnglets.TabsCount(); ++ix)
        if (TObjTab *ot = Objet(ix))
            FOnglets.SetTab(ix, ot->nomtab);
    Repeindre(-1);
}

QString TModeleDcTabControl::DispositionOnglets() const
{
    QStringList l;
    for (int ix = 0; ix < FOnglets.TabsCount(); ++ix)
        l << QString::number(FOnglets.GetObjet(ix));
    return l.join(QLatin1Char(' '));
}

void TModeleDcTabControl::Enregistrer(const QString &libelle, const QString &data)
{
    // Without a panel the operation is not recorded.
    if (FDataControl)
        FDataControl->EnregistrerOpOnglets(libelle, data);
}

bool TModeleDcTabControl::DemanderNom(const QString &titre, const QString &invite, QString &nom) const
{
    // Asked again while empty or already a tab's caption (case ignored),
    // saying why.
    QString question = invite;
    for (;;) {
        // Cancelling the dialog returns false at once.
        if (!Dialogues().SaisirTexte(titre, question, nom))
            return false;
        // The name goes through Rogner before it is checked.
        nom = Rogner(nom);
        if (nom.isEmpty())
            question = QStringLiteral("Le nom ne peut pas être vide.\r") + invite;
        else if (FOnglets.ExisteTab(nom))
            question = QStringLiteral("Le nom « %1 » est déjà pris par un onglet.\r").arg(nom) + invite;
        else
            return true;
    }
}

} // namespace orvane
