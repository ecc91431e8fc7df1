/*
 * Keeps a panel's undo and redo stacks as two texts, with the newest record in front and records
 * separated by SepEnregUR. Pushing prefixes a record and popping cuts off everything up to the
 * first separator. A new record empties the redo list, so redo only ever replays what was undone.
 */
#include "controls/THistoriqueUR.h"

#include "controls/EnregistrementUR.h"
#include "shared/Nombres.h"

namespace orvane {

void THistoriqueUR::Empiler(QString &liste, const QString &enreg)
{
    // An empty list takes the record alone, so a list never starts or ends with a separator.
    liste = liste.isEmpty() ? enreg : enreg + SepEnregUR + liste;
}

void THistoriqueUR::EmpilerUndo(const QString &enreg)
{
    Empiler(FaDefaire, enreg);
    FaRefaire.clear();
}

QString THistoriqueUR::DepilerUR(int UR)
{
    QString &liste = UR == URundo ? FaDefaire : FaRefaire;
    // Everything before the first separator is the newest record; with no separator, the whole
    // list is one record.
    const qsizetype fin = liste.indexOf(SepEnregUR);
    QString enreg;
    if (fin < 0) {
        enreg = liste;
        liste.clear();
    } else {
        enreg = liste.left(fin);
        liste.remove(0, fin + 1);
    }
    return enreg;
}

void THistoriqueUR::EmpilerInverseUR(int UR, const QString &enreg)
{
    Empiler(UR == URundo ? FaRefaire : FaDefaire, enreg);
}

void THistoriqueUR::RemettreUR(int UR, const QString &enreg)
{
    Empiler(UR == URundo ? FaDefaire : FaRefaire, enreg);
}

void THistoriqueUR::Clear()
{
    FaDefaire.clear();
    FaRefaire.clear();
}

QStringList THistoriqueUR::Libelles(int UR) const
{
    const QString &liste = UR == URundo ? FaDefaire : FaRefaire;
    QStringList libelles;
    if (liste.isEmpty())
        return libelles;
    // Each record is decoded only for its label. Labels that are blank after trimming are left out
    // of the list.
    for (const QString &enreg : liste.split(SepEnregUR)) {
        const QString libelle = DecoderEnregistrementUR(enreg).Libelle;
        if (!RognerVue(libelle).isEmpty())
            libelles << libelle;
    }
    return libelles;
}

} // namespace orvane
