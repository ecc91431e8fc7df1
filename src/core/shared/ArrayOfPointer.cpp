/*
 * Linear search plus copy-and-return edits on ArrayOfPointer, and its reference text built and
 * read through IdentiteObjet and ObjetIdentite. The argument list is never changed, so callers
 * keep only what they store back.
 */
#include "shared/ArrayOfPointer.h"

#include "shared/RegistreIds.h"
#include "shared/StringUtils.h"

namespace orvane {

int IndexPtr(const void *p, const ArrayOfPointer &tableau)
{
    for (int i = 0; i < tableau.size(); ++i)
        if (tableau[i] == p)
            return i;
    return -1;
}

ArrayOfPointer AjouterPtr(void *p, const ArrayOfPointer &tableau, bool unique)
{
    // An existing p leaves the list as given; without unique, a duplicate is appended.
    if (unique && IndexPtr(p, tableau) >= 0)
        return tableau;
    ArrayOfPointer r = tableau;
    r.append(p);
    return r;
}

ArrayOfPointer SupprimerPtrIndex(int index, const ArrayOfPointer &tableau)
{
    // Also catches the -1 of IndexPtr, so removing an absent pointer returns the list unchanged.
    if (index < 0 || index >= tableau.size())
        return tableau;
    ArrayOfPointer r = tableau;
    r.removeAt(index);
    return r;
}

ArrayOfPointer RetirerPtr(const void *p, const ArrayOfPointer &tableau)
{
    return SupprimerPtrIndex(IndexPtr(p, tableau), tableau);
}

QString PtrsEnTexte(const ArrayOfPointer &tableau, bool sauterNil)
{
    QString r;
    for (void *p : tableau) {
        if (!p && sauterNil)
            continue;
        r += QLatin1Char(' ');
        r += EntierVersHex(int(IdentiteObjet(p)));
    }
    // Drops the blank before the first item; when nothing is kept the text is empty.
    return r.mid(1);
}

ArrayOfPointer TexteEnPtrs(const QString &texte, bool sauterZero)
{
    ArrayOfPointer r;
    if (texte.isEmpty())
        return r;
    const QStringList items = texte.split(QLatin1Char(' '));
    r.reserve(items.size());
    for (const QString &item : items) {
        const auto id = std::uint32_t(HexVersEntier(item));
        if (id == 0 && sauterZero)
            continue;
        r.append(ObjetIdentite(id));
    }
    return r;
}

} // namespace orvane
