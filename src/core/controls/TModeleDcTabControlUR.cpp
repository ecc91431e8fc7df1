/*
 * Replays a tab-strip record in either direction, for undo or redo, from the data string written
 * by the edit operations. The letter at its head picks the kind of edit. The fields after it are
 * object numbers, indexes or names, and each number must still lead to a live object, else EErreur
 * is raised. After a replay the labels are rebuilt, the owner is told, and the same data is handed
 * back to FDataControl through EmpilerInverseUR, so one record serves both directions.
 */
#include "controls/EnregistrementUR.h"
#include "controls/TModeleDataControl.h"
#include "controls/TModeleDcTabControl.h"
#include "controls/TModeleTabsZQ.h"
#include "controls/TObjTab.h"
#include "shared/Erreur.h"
#include "shared/Nombres.h"
#include "shared/RegistreIds.h"

namespace orvane {

namespace {

const QString MessageOngletDisparu =
    QStringLiteral("Impossible de défaire ou refaire cette action sur les onglets : un onglet qu'elle concerne n'existe plus.");

// The live object of a number written in a record; raises when it is gone.
TObjTab *ObjetVivant(const QString &numero)
{
    int n = 0;
    // A text that is not a number and a number with no object behind it fail alike.
    auto *ot = TexteVersEntier(numero, n) ? static_cast<TObjTab *>(ObjetIdentite(std::uint32_t(n)))
                                          : nullptr;
    if (!ot)
        throw EErreur(MessageOngletDisparu);
    return ot;
}

// Same labels as the edit operations give, so the record pushed back reads as the one replayed.
QString Libelle(QChar lettre)
{
    switch (lettre.unicode()) {
    case 'A':
        return QStringLiteral("Ajouter un onglet");
    case 'S':
        return QStringLiteral("Supprimer les onglets");
    case 'R':
        return QStringLiteral("Renommer un onglet");
    case 'X':
        return QStringLiteral("Couper-coller les onglets");
    case 'C':
        return QStringLiteral("Copier-coller les onglets");
    default:
        return QString();
    }
}

} // namespace

// Every object is checked before the strip is touched: a record that cannot
// be replayed changes nothing.
void TModeleDcTabControl::AppliquerUROnglets(int UR, const QString &data)
{
    if (data.isEmpty())
        return;
    const bool undo = UR == TModeleDataControl::URundo;
    const QChar lettre = data.at(0);
    const QStringList champs = data.mid(1).split(SepValeurUR);
    // A missing field reads as empty, so a short record fails on the ObjetVivant lookup rather
    // than on an index.
    auto champ = [&](int i) { return i < champs.size() ? RetablirValeurUR(champs.at(i)) : QString(); };
    auto indexDe = [&](TObjTab *ot) { return FOnglets.IndexObjet(int(IdentiteObjet(ot))); };

    switch (lettre.unicode()) {
    case 'A': {
        TObjTab *ot = ObjetVivant(champ(1));
        const int ix = indexDe(ot);
        if (undo) {
            // Undo needs the tab present and not at position 0; redo needs it absent, so a replay
            // cannot double a tab.
            if (ix <= 0)
                throw EErreur(MessageOngletDisparu);
            Garder(ot);
            SupprimerOnglet(ix);
        } else {
            if (ix >= 0)
                throw EErreur(MessageOngletDisparu);
            const int index = EntierDef(champ(0), 0);
            // An index beyond the current strip falls back to 0.
            InsererOnglet(index < FOnglets.TabsCount() ? index : 0, ot);
            Reprendre(ot);
        }
        break;
    }
    case 'S': {
        QList<int> indexes;
        QList<TObjTab *> objets;
        // Fields come as index and number pairs. An odd last field is ignored.
        for (int i = 0; i + 1 < champs.size(); i += 2) {
            indexes << EntierDef(champs.at(i), 0);
            objets << ObjetVivant(champs.at(i + 1));
        }
        if (undo) {
            for (int i = 0; i < objets.size(); ++i)
                if (indexDe(objets[i]) >= 0 || objets[i] == FOTPG)
                    throw EErreur(MessageOngletDisparu);
            for (int i = 0; i < objets.size(); ++i) {
                // Reinserted in ascending index order, so each lands where it stood. Example: PG A
                // C after deleting 2 and 4 gives PG A B C, then PG A B C D.
                const int ix = qBound(1, indexes[i], FOnglets.TabsCount());
                FOnglets.InsererTab(ix, objets[i]->nomtab, int(IdentiteObjet(objets[i])));
                Reprendre(objets[i]);
            }
            Changer();
        } else {
            for (int i = 0; i < objets.size(); ++i)
                if (indexes[i] <= 0 || indexDe(objets[i]) != indexes[i])
                    throw EErreur(MessageOngletDisparu);
            SupprimerOnglets(indexes);
        }
        break;
    }
    case 'R': {
        TObjTab *ot = ObjetVivant(champ(2));
        // Only the object's name changes; the label follows through LibellesDepuisObjets below.
        ot->nomtab = undo ? champ(1) : champ(0);
        break;
    }
    case 'X':
    case 'C':
        AppliquerDisposition(undo ? champ(0) : champ(1));
        break;
    default:
        // An unknown letter changes nothing and pushes no inverse.
        return;
    }
    LibellesDepuisObjets();
    // The owner refreshes its lists from the strip after any replay.
    Changer();
    if (FDataControl)
        FDataControl->EmpilerInverseUR(
            UR, CoderEnregistrementUR({CodeUROnglets, Libelle(lettre), QString(), data}));
}

void TModeleDcTabControl::AppliquerDisposition(const QString &disposition)
{
    QList<TObjTab *> objets;
    // All numbers are resolved before the strip is touched. The first must be FOTPG, so a
    // disposition never starts with another tab.
    for (const QString &n : disposition.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        objets << ObjetVivant(n);
    if (objets.isEmpty() || objets.first() != FOTPG)
        throw EErreur(MessageOngletDisparu);
    for (int ix = FOnglets.TabsCount() - 1; ix >= 0; --ix) {
        // Each removed object is kept, so an object absent from the new order stays alive for a
        // later replay.
        Garder(Objet(ix));
        SupprimerOnglet(ix);
    }
    for (TObjTab *ot : objets) {
        AjouterOnglet(ot);
        Reprendre(ot);
    }
}

} // namespace orvane
