#pragma once

#include <QString>

namespace orvane {

class THtmlTable;

// The one table in which listing rows are built.
THtmlTable &TableHtml();

// Head text of every listing page: a complete STYLE element, set at start-up.
extern QString StyleListage;

void TblDebut(const QString &classe, const QString &params, const QString &spec, int nlig);
// The row of one listing line of the given style under layout n.
void TblAjouterLigne(const QString &text, int style, int n, int wpix, int hpix);
// The row of a generic line: cells spanning columns as spans says.
void TblLigneGen(const QString &text, int n, const QString &classe, const QString &spans,
    const QString &prmslig, const QString &prmscell, bool header);
// The whole table, followed by an empty paragraph.
QString TblFin();

} // namespace orvane
