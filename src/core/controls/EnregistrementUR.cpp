/*
 * Packs an undo or redo record into one text: the code character, then the label, SepChampUR, the
 * extra field, SepChampUR and the data. Decoding splits only at the first two SepChampUR, so the
 * data may hold more of them. Values are escaped so that separators typed by the user never split
 * a record.
 */
#include "controls/EnregistrementUR.h"

#include <algorithm>

namespace orvane {

QString CoderEnregistrementUR(const TEnregistrementUR &e)
{
    return QString(e.Code) + e.Libelle + SepChampUR + e.Extra + SepChampUR + e.Data;
}

namespace {

constexpr QChar EchappementUR = QChar(4);

bool AEchapper(QChar c)
{
    return c == SepEnregUR || c == SepChampUR || c == SepValeurUR || c == EchappementUR;
}

} // namespace

QString ProtegerValeurUR(const QString &valeur)
{
    // When there is nothing to escape, the value is returned as it is.
    if (std::none_of(valeur.cbegin(), valeur.cend(), AEchapper))
        return valeur;
    QString r;
    r.reserve(valeur.size() + 4);
    for (QChar c : valeur) {
        if (AEchapper(c)) {
            r += EchappementUR;
            // Each separator, code 1 to 4, becomes the escape followed by a digit; QChar(2) gives
            // QChar(4) then '2'.
            r += QChar(u'0' + c.unicode());
        } else {
            r += c;
        }
    }
    return r;
}

QString RetablirValeurUR(const QString &protegee)
{
    if (!protegee.contains(EchappementUR))
        return protegee;
    QString r;
    r.reserve(protegee.size());
    for (qsizetype i = 0; i < protegee.size(); ++i) {
        const QChar c = protegee.at(i);
        // An escape in last place has no digit after it and is kept as it stands.
        if (c == EchappementUR && i + 1 < protegee.size()) {
            r += QChar(char16_t(protegee.at(++i).unicode() - u'0'));
        } else {
            r += c;
        }
    }
    return r;
}

TEnregistrementUR DecoderEnregistrementUR(const QString &s)
{
    TEnregistrementUR e;
    if (s.isEmpty())
        return e;
    e.Code = s.at(0);
    // The search starts at 1 because index 0 is the code character.
    const qsizetype fin1 = s.indexOf(SepChampUR, 1);
    if (fin1 < 0) {
        e.Libelle = s.mid(1);
        return e;
    }
    e.Libelle = s.mid(1, fin1 - 1);
    const qsizetype fin2 = s.indexOf(SepChampUR, fin1 + 1);
    if (fin2 < 0) {
        e.Extra = s.mid(fin1 + 1);
        return e;
    }
    e.Extra = s.mid(fin1 + 1, fin2 - fin1 - 1);
    e.Data = s.mid(fin2 + 1);
    return e;
}

} // namespace orvane
