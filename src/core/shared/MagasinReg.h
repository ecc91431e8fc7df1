#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class QSettings;

namespace orvane {

// The settings store in memory: text values under keys compared without
// regard to case ("FBaseM2", TAB, "HistoFichiers"), kept in key order. A key
// keeps the spelling it was first given.
class TMagasinReg
{
public:
    bool Contient(const QString &cle) const;
    QString Valeur(const QString &cle) const;  // "" when absent
    void Definir(const QString &cle, const QString &valeur);
    void Vider() { FEntrees.clear(); }
    int Nombre() const { return int(FEntrees.size()); }
    // (key, value) pairs in key order.
    QList<QPair<QString, QString>> Entrees() const;

    // Reads the values of the current group of s under their bare names, then
    // those of each subgroup under the subgroup's name, a TAB and their name.
    // Texts are taken as they are, numbers as their decimal text, 8-byte raw
    // values as a double; empty values and other kinds are not stored.
    void Charger(QSettings &s);
    // Writes every value as text: a key with a TAB goes into the subgroup
    // named by what precedes the TAB, a bare name into the current group.
    void Ranger(QSettings &s) const;

private:
    QMap<QString, QPair<QString, QString>> FEntrees; // folded key -> (key, value)
};

} // namespace orvane
