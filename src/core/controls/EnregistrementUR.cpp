#include "controls/EnregistrementUR.h"

namespace orvane {

QString CoderEnregistrementUR(const TEnregistrementUR &e)
{
    return QString(e.Code) + e.Libelle + SepChampUR + e.Extra + SepChampUR + e.Data;
}

TEnregistrementUR DecoderEnregistrementUR(const QString &s)
{
    TEnregistrementUR e;
    if (s.isEmpty())
        return e;
    e.Code = s.at(0);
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
