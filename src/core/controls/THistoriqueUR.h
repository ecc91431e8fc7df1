#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The two lists of a panel's history, each a text of records newest first,
// separated by SepEnregUR; an empty text is an empty list.
class THistoriqueUR
{
public:
    // Direction of a replay: undo takes from the undo list and puts the
    // inverse on the redo list; redo the other way.
    static constexpr int URundo = 11;
    static constexpr int URredo = 12;

    const QString &aDefaire() const { return FaDefaire; }
    const QString &aRefaire() const { return FaRefaire; }
    bool CanUndo() const { return !FaDefaire.isEmpty(); }
    bool CanRedo() const { return !FaRefaire.isEmpty(); }

    // A new record: on the undo list, and the redo list is emptied.
    void EmpilerUndo(const QString &enreg);
    // The newest record of the undo list (URundo) or of the redo list (any
    // other UR), taken off; empty when the list is.
    QString DepilerUR(int UR);
    // Puts a record in front of the redo list (URundo) or of the undo list.
    void EmpilerInverseUR(int UR, const QString &enreg);
    // Puts a record back in front of the list it was taken from.
    void RemettreUR(int UR, const QString &enreg);
    void Clear();

    // The labels of the undo (URundo) or redo list, newest first, blank ones
    // left out.
    QStringList Libelles(int UR) const;

private:
    static void Empiler(QString &liste, const QString &enreg);

    QString FaDefaire;
    QString FaRefaire;
};

} // namespace orvane
