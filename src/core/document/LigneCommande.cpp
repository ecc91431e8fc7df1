/*
 * Splits the argument list into upper-cased NAME=value switch entries and an optional document
 * path, and looks switch values up by name.
 */
#include "document/LigneCommande.h"

#include "document/NomsDocument.h"

#include <QFileInfo>

namespace orvane {

namespace {

bool EstChemin(const QString &p)
{
    const QFileInfo fi(p);
    // For example, "/tmp/a" is a path because of its second '/', while "/x" is a switch unless a
    // file named so exists.
    return (fi.exists() && !fi.isDir()) || p.indexOf(u'/', 1) >= 0;
}

bool EstSwitch(const QString &p)
{
    if (!p.startsWith(u'/') || EstChemin(p))
        return false;
    const qsizetype deuxPoints = p.indexOf(u':');
    const qsizetype finNom = deuxPoints < 0 ? p.size() : deuxPoints;
    // At least one name character is needed, so "/" or "/:v" is not a switch.
    return finNom > 1;
}

} // namespace

TLigneCommande AnalyserLigneCommande(const QStringList &parametres)
{
    TLigneCommande lc;
    for (qsizetype i = 0; i < parametres.size(); ++i) {
        const QString &p = parametres.at(i);
        if (p.isEmpty())
            break;
        if (EstSwitch(p)) {
            const qsizetype deuxPoints = p.indexOf(u':');
            const QString nom = deuxPoints < 0 ? p.mid(1) : p.mid(1, deuxPoints - 1);
            const QString valeur = deuxPoints < 0 ? QString() : p.mid(deuxPoints + 1);
            // For example, "/lang:fr" gives "LANG=fr" and "/debug" gives "DEBUG=".
            lc.ParamsLC.append(nom.toUpper() + u'=' + valeur);
        } else if (i == 0) {
            lc.FichiersAOuvrir = CheminComplet(p);
        }
    }
    return lc;
}

QString ValeurParamLC(const QStringList &ParamsLC, const QString &nom, bool *present)
{
    const QString cle = nom.toUpper() + u'=';
    for (const QString &e : ParamsLC) {
        // Prefix match ignoring case; the first entry found wins.
        if (e.startsWith(cle, Qt::CaseInsensitive)) {
            if (present)
                *present = true;
            return e.mid(cle.size());
        }
    }
    if (present)
        *present = false;
    return QString();
}

} // namespace orvane
