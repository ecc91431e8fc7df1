#pragma once

#include <QList>
#include <QString>

namespace orvane {

// One cell of an HTML table as written: a header cell (TH) or not, and its
// class.
struct TCelluleHtml
{
    bool Entete = false;
    QString Classe;
};

// The cells of every table of an HTML text, one list per table in the order
// of the tables' start tags (a nested table after the one holding it), each
// in the order written.
QList<QList<TCelluleHtml>> CellulesHtml(const QString &html);

} // namespace orvane
