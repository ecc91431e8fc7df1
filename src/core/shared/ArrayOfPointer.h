#pragma once

#include <QList>
#include <QString>

namespace orvane {

// Dynamic array of object references, in order, duplicates and null allowed.
// Each routine returns the new array; callers store it back.
using ArrayOfPointer = QList<void *>;

int IndexPtr(const void *p, const ArrayOfPointer &tableau);
ArrayOfPointer AjouterPtr(void *p, const ArrayOfPointer &tableau, bool unique);
ArrayOfPointer SupprimerPtrIndex(int index, const ArrayOfPointer &tableau);
ArrayOfPointer RetirerPtr(const void *p, const ArrayOfPointer &tableau);

// Reference text: each element as its identity (RegistreIds.h) in 8 upper-case
// hexadecimal digits, separated by single blanks; null is 00000000.
QString PtrsEnTexte(const ArrayOfPointer &tableau, bool sauterNil);
// Back from a reference text; an item that is not hexadecimal reads as 0
// (null), and an identity whose object is gone gives null.
ArrayOfPointer TexteEnPtrs(const QString &texte, bool sauterZero);

} // namespace orvane
