/*
 * Edits the tab strip of a tab control model: cut, copy and paste of tabs, adding, renaming,
 * deleting and dropping dragged tabs, each recorded for undo. Cut and copy only fill FTabsCC and
 * set FcouperTabs. A paste consumes that list and clears it, and add, rename and delete clear it
 * too. Each edit calls Enregistrer with a letter and fields built by OpOnglets, which the undo
 * code splits again. Moves and copies record the whole order of object numbers before and after,
 * while deletes record pairs of index and number.
 */
#include "controls/EnregistrementUR.h"
#include "controls/TModeleDcTabControl.h"
#include "controls/TModeleTabsZQ.h"
#include "controls/TObjTab.h"
#include "shared/Nombres.h"
#include "shared/RegistreIds.h"

#include <QSet>

namespace orvane {

namespace {

// Object numbers in strip order, separated by spaces; the undo code resolves them back to objects.
QString Disposition(const ArrayOfPointer &objets)
{
    QStringList l;
    for (void *o : objets)
        l << QString::number(IdentiteObjet(o));
    return l.join(QLatin1Char(' '));
}

// Each field is protected before the join, so a separator inside a name cannot shift the fields
// read back.
QString OpOnglets(QChar lettre, const QStringList &champs)
{
    QStringList proteges;
    for (const QString &c : champs)
        proteges << ProtegerValeurUR(c);
    return QString(lettre) + proteges.join(SepValeurUR);
}

} // namespace

void TModeleDcTabControl::CouperTab()
{
    // "PG" stays first: it never waits to be moved or copied.
    FTabsCC = ExclurePG(ObjTabsSel());
    FcouperTabs = true;
}

void TModeleDcTabControl::CopierTab()
{
    FTabsCC = ExclurePG(ObjTabsSel());
    FcouperTabs = false;
}

// Only one selected tab is accepted as target. The pasted tabs are placed right after it, not
// before it.
void TModeleDcTabControl::CollerAvant()
{
    int ixdeb = -1;
    int nbsel = 0;
    bool contigue = false;
    FOnglets.InfoSelection(ixdeb, nbsel, contigue);
    if (nbsel != 1)
        return;
    TObjTab *cible = Objet(ixdeb);
    if (FcouperTabs)
        CollerDeplacement(cible);
    else
        CollerCopie(cible);
}

// The last tab as target, so the pasted tabs end the strip.
void TModeleDcTabControl::CollerEnFin()
{
    TObjTab *cible = Objet(FOnglets.TabsCount() - 1);
    if (FcouperTabs)
        CollerDeplacement(cible);
    else
        CollerCopie(cible);
}

void TModeleDcTabControl::DupliquerEnFin()
{
    CopierTab();
    CollerEnFin();
}

// The record is written before the strip changes. It holds both orders, so undo restores the first
// one whatever else changed. Example: strip PG A B C D, FTabsCC {D, B}, target A gives PG A D B C.
void TModeleDcTabControl::CollerDeplacement(TObjTab *cible)
{
    if (FTabsCC.isEmpty())
        return;
    FOnglets.DeSelect();
    const ArrayOfPointer objets = ObjTabs();
    const QString avant = Disposition(objets);
    // Only tabs still in the strip are moved, each once, in the order they were cut.
    ArrayOfPointer attente;
    for (void *o : FTabsCC)
        if (objets.contains(o) && !attente.contains(o))
            attente << o;
    ArrayOfPointer nouvel;
    for (void *o : objets) {
        if (!attente.contains(o))
            nouvel << o;
        if (o == cible)
            nouvel << attente;
    }
    FTabsCC.clear();
    Enregistrer(QStringLiteral("Couper-coller les onglets"),
                OpOnglets(QLatin1Char('X'), {avant, Disposition(nouvel)}));
    // The new order has as many tabs as before, so each slot only gets a new object number.
    for (int ix = 0; ix < nouvel.size(); ++ix)
        FOnglets.SetObjet(ix, int(IdentiteObjet(nouvel[ix])));
    LibellesDepuisObjets();
    Changer();
}

void TModeleDcTabControl::CollerCopie(TObjTab *cible)
{
    if (FTabsCC.isEmpty())
        return;
    FOnglets.DeSelect();
    const ArrayOfPointer objets = ObjTabs();
    const QString avant = Disposition(objets);
    // A copy's name is free among the tabs and the other copies: "A(2)" when
    // it is, else the next "A(n)".
    QSet<QString> pris;
    for (int ix = 0; ix < FOnglets.TabsCount(); ++ix)
        pris.insert(FOnglets.GetTab(ix).toLower());
    ArrayOfPointer nouvel;
    for (void *o : objets) {
        nouvel << o;
        if (o != cible)
            continue;
        for (void *w : FTabsCC) {
            const auto *src = static_cast<const TObjTab *>(w);
            TObjTab *copie = NouvelObjet();
            copie->Assign(*src);
            for (int n = 3; pris.contains(copie->nomtab.toLower()); ++n)
                copie->nomtab = src->nomtab + QStringLiteral("(%1)").arg(n);
            // Each new name is reserved at once, so two copies of one tab get different names.
            pris.insert(copie->nomtab.toLower());
            nouvel << copie;
        }
    }
    FTabsCC.clear();
    Enregistrer(QStringLiteral("Copier-coller les onglets"),
                OpOnglets(QLatin1Char('C'), {avant, Disposition(nouvel)}));
    // The strip is emptied and rebuilt, because the copies make it longer than before.
    for (int ix = FOnglets.TabsCount() - 1; ix >= 0; --ix)
        SupprimerOnglet(ix);
    for (void *o : nouvel)
        AjouterOnglet(static_cast<TObjTab *>(o));
    LibellesDepuisObjets();
}

void TModeleDcTabControl::SupprimerOnglets(const QList<int> &indexes)
{
    // Works from the end, so the indexes still to remove keep their position. The caller passes
    // them in ascending order. Each object is kept with Garder before its tab goes, and undo
    // brings it back with Reprendre.
    for (qsizetype i = indexes.size() - 1; i >= 0; --i) {
        Garder(Objet(indexes[i]));
        FOnglets.SupprimerTab(indexes[i]);
    }
    Changer();
}

void TModeleDcTabControl::Supprimer()
{
    QList<int> indexes;
    QStringList champs;
    // Starts at 1: the tab at position 0 is never deleted. Each deleted tab adds its index and its
    // object number, the pairs the undo code reads.
    for (int ix = 1; ix < FOnglets.TabsCount(); ++ix) {
        if (!FOnglets.GetSelection(ix))
            continue;
        indexes << ix;
        champs << QString::number(ix) << QString::number(FOnglets.GetObjet(ix));
    }
    FTabsCC.clear();
    // Nothing deleted: nothing to undo.
    if (indexes.isEmpty())
        return;
    SupprimerOnglets(indexes);
    Enregistrer(QStringLiteral("Supprimer les onglets"), OpOnglets(QLatin1Char('S'), champs));
    LibellesDepuisObjets();
}

TObjTab *TModeleDcTabControl::Ajouter(bool EnFin)
{
    int index = 0;
    // Position 0 is never used as a selected target. Otherwise index stays 0 and is passed as is
    // to InsererOnglet.
    if (!EnFin && FOnglets.TabsCount() > 1) {
        int ixdeb = -1;
        int nbsel = 0;
        bool contigue = false;
        FOnglets.InfoSelection(ixdeb, nbsel, contigue);
        if (ixdeb > 0)
            index = ixdeb;
    }
    QString nom = QStringLiteral("page ");
    if (!DemanderNom(QStringLiteral("Ajouter"), QStringLiteral("Nom de la page"), nom))
        return nullptr;
    TObjTab *ot = NouvelObjet();
    // A name that NouvelObjet already gave is kept; only an empty one takes the name typed.
    if (ot->nomtab.isEmpty())
        ot->nomtab = nom;
    FTabsCC.clear();
    InsererOnglet(index, ot);
    Enregistrer(QStringLiteral("Ajouter un onglet"),
                OpOnglets(QLatin1Char('A'), {QString::number(index), QString::number(IdentiteObjet(ot))}));
    LibellesDepuisObjets();
    return ot;
}

void TModeleDcTabControl::Renommer()
{
    int ixdeb = -1;
    int nbsel = 0;
    bool contigue = false;
    FOnglets.InfoSelection(ixdeb, nbsel, contigue);
    if (nbsel != 1)
        return;
    TObjTab *ot = Objet(ixdeb);
    if (!ot)
        return;
    // The record holds the new name, the old name and the object number. Undo reads field 1 and
    // redo reads field 0.
    const QString ancien = Rogner(FOnglets.GetTab(ixdeb));
    QString nom = FOnglets.GetTab(ixdeb);
    if (!DemanderNom(QStringLiteral("Renommer"), QStringLiteral("Nouveau nom"), nom))
        return;
    FTabsCC.clear();
    ot->nomtab = nom;
    LibellesDepuisObjets();
    Enregistrer(QStringLiteral("Renommer un onglet"),
                OpOnglets(QLatin1Char('R'), {nom, ancien, QString::number(IdentiteObjet(ot))}));
}

void TModeleDcTabControl::DeposerOnglets(int ix)
{
    // ix is the drop slot, 1 to TabsCount. A selection holding the tab at position 0 is never
    // moved.
    if (ix <= 0 || ix > FOnglets.TabsCount() || FOnglets.GetSelection(0))
        return;
    FTabsCC = ObjTabsSel();
    FcouperTabs = true;
    // The tabs land right after tab ix - 1, so they start at slot ix.
    TObjTab *cible = Objet(ix - 1);
    struct TVider
    {
        ArrayOfPointer &l;
        // Clears FTabsCC when the function leaves, even when CollerDeplacement raises, so a drag
        // never leaves a cut waiting for a later paste.
        ~TVider() { l.clear(); }
    } vider{FTabsCC};
    CollerDeplacement(cible);
}

} // namespace orvane
