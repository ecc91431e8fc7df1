#pragma once

#include <QChar>
#include <QString>

namespace orvane {

// Separators of the undo and redo texts: between records, between the fields
// of a record, after each value of a value list.
inline constexpr QChar SepEnregUR = QChar(1);
inline constexpr QChar SepChampUR = QChar(2);
inline constexpr QChar SepValeurUR = QChar(3);

// Kinds of record: a tab operation, a change of field values, a change that a
// callback reverses, a change replayed by another panel.
inline constexpr QChar CodeUROnglets = QLatin1Char('0');
inline constexpr QChar CodeURValeurs = QLatin1Char('1');
inline constexpr QChar CodeURProc = QLatin1Char('2');
inline constexpr QChar CodeURPanneau = QLatin1Char('3');

// One undo or redo record: the code, the label shown in the lists, an extra
// field (the edited objects of a value record) and the data. The label and
// the extra field hold no SepChampUR; the data may.
struct TEnregistrementUR
{
    QChar Code;
    QString Libelle;
    QString Extra;
    QString Data;
};

QString CoderEnregistrementUR(const TEnregistrementUR &e);

// A value put in a record (a field's text, a tab's caption) may hold the
// separators above, e.g. pasted in: they are written as an escape pair so
// that the record still splits where it was built.
QString ProtegerValeurUR(const QString &valeur);
QString RetablirValeurUR(const QString &protegee);
// A text without separators decodes to its code and label; an empty text to
// a record whose code is null.
TEnregistrementUR DecoderEnregistrementUR(const QString &s);

} // namespace orvane
