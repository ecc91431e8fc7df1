/*
 * Scans the HTML with a regular expression for start and end tags of table, td and th, keeping a
 * stack of the tables still open so that each cell goes to the innermost open one. A cell tag
 * outside any table and every cell end tag are ignored, and a table end tag with no open table
 * does nothing.
 */
#include "output/CellulesHtml.h"

#include <QRegularExpression>

namespace orvane {

QList<QList<TCelluleHtml>> CellulesHtml(const QString &html)
{
    static const QRegularExpression balise(QStringLiteral("<(/?)(table|td|th)(\\s[^>]*)?>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression classe(
        QStringLiteral("\\bclass\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QList<TCelluleHtml>> tables;
    QList<qsizetype> ouvertes; // indices in tables of the tables not yet closed
    auto it = balise.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool fin = !m.capturedView(1).isEmpty();
        const bool table
            = m.capturedView(2).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0;
        if (table) {
            if (!fin) {
                // The table's list is made at its start tag, so an outer table always comes before
                // the tables nested in it; the stack keeps its index, not a copy.
                ouvertes.append(tables.size());
                tables.append(QList<TCelluleHtml>());
            } else if (!ouvertes.isEmpty()) {
                ouvertes.removeLast();
            }
        } else if (!fin && !ouvertes.isEmpty()) {
            TCelluleHtml c;
            c.Entete = m.capturedView(2).compare(QLatin1String("th"), Qt::CaseInsensitive) == 0;
            // With no attributes capture 3 is empty and Classe stays empty; otherwise only the
            // first class attribute of the tag counts, and only one of the three alternatives
            // (double quotes, single quotes, bare) takes part in a match, so the loop keeps that
            // one.
            const QRegularExpressionMatch mc = classe.match(m.captured(3));
            if (mc.hasMatch())
                for (int k = 1; k <= 3; ++k)
                    if (mc.capturedStart(k) >= 0)
                        c.Classe = mc.captured(k);
            tables[ouvertes.last()].append(c);
        }
    }
    return tables;
}

} // namespace orvane
