/*
 * Builds the notice shown when a damaged document opens read-only. It gives the path, then the
 * number of cases read, worded for none, one or several. Each partial case line follows, then each
 * lost one, all separated by CR.
 */
#include "document/RapportLecture.h"

namespace orvane {

QString TexteDocumentEndommage(const QString &PF, const TRapportLecture &r)
{
    const qsizetype nbCasLus = r.NbCasLus;
    QString lus;
    if (nbCasLus == 0)
        lus = QStringLiteral("aucun cas n'a pu être lu");
    else if (nbCasLus == 1)
        lus = QStringLiteral("1 cas a pu être lu");
    else
        lus = QStringLiteral("%1 cas ont pu être lus").arg(nbCasLus);
    QString t = PF + QStringLiteral(" :\rle document est endommagé : ") + lus;
    for (const QString &l : r.CasPartiels)
        t += u'\r' + l;
    for (const QString &l : r.CasPerdus)
        t += u'\r' + l;
    return t
        + QStringLiteral("\rIl est ouvert en lecture seule ; « Enregistrer sous » garde ce qui a été "
                         "lu dans un autre fichier.");
}

} // namespace orvane
