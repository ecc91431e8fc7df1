#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane {

// One column of a table's column group.
struct THtmlCol
{
    int GCD1 = 0; // 1 left, 2 center, 3 right, 0 none
    int wcolpc = 0; // width in percent of the table
};

// An HTML table built row by row, with a column group and cells spanning
// columns.
class THtmlTable
{
public:
    void DebutTable(const QString &nomclasse, QString params, const QString &colswpctbl, int nlig);
    void DebutLigne(const QString &nomclasse, const QString &params);
    void Cellule(const QString &nomclasse, int rowspan, int colspan, int GCD1, int pos1,
        const QString &params, const QString &texte, bool header);
    void FinLigne();
    QString FinTable() const;
    bool LigOdd() const { return FLigLibre % 2 != 0; }

    int NbCols() const { return Fnbcols; }
    const QList<THtmlCol> &Colonnes() const { return Cols; }
    // The alignment of column i (from 1), 0 when the group lacks it.
    int AlignementCol(int i) const;
    // The summed width of columns i to i + n - 1 (from 1) that the group holds.
    int LargeurCols(int i, int n) const;

private:
    void LireGroupeColonnes(const QString &spec);

    int FLigLibre = 0;
    int Fnbcols = 0;
    QStringList lignesHtml;
    bool LignesFixees = false;
    QString EnTete;
    QString Flig;
    QList<THtmlCol> Cols;
};

// "left", "center", "right" for 1 to 3; empty otherwise.
QString MotAlignement(int GCD1);

} // namespace orvane
