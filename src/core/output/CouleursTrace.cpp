/*
 * Holds the drawing colours used by the whole program and converts a colour table to and from its
 * TAB-separated settings text.
 */
#include "output/CouleursTrace.h"

#include "shared/Nombres.h"

namespace orvane {

TTableCouleurs CouleursTrace = CouleursTraceDefaut;

QString CouleursVersTexte(const TTableCouleurs &table)
{
    QString s;
    for (TCouleurTrace c : table) {
        s += QString::number(c); // integers only: no locale involved
        s += QLatin1Char('\t');
    }
    return s;
}

void TexteVersCouleurs(const QString &texte, TTableCouleurs &table)
{
    if (texte.isEmpty())
        return;
    QStringView reste(texte);
    for (TCouleurTrace &c : table) {
        const qsizetype tab = reste.indexOf(QLatin1Char('\t'));
        const QStringView champ = tab < 0 ? reste : reste.left(tab);
        // Fields beyond the eighth are ignored, so the TAB that CouleursVersTexte writes after the
        // last colour leaves an empty field that is never read.
        reste = tab < 0 ? QStringView() : reste.mid(tab + 1);
        c = EntierDef(Rogner(champ.toString()), 0);
    }
}

} // namespace orvane
