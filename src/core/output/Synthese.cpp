#include "output/Synthese.h"

#include "document/TCalcul.h"
#include "model/TDonneesAppli.h"
#include "shared/Format.h"

namespace orvane {

namespace {

const QString FinLigne = QStringLiteral("\r\n");
const QString SansValeur = QStringLiteral("-");

// A case without an accepted trial still holds the start values of the
// search (the largest double as least value), which mean nothing.
bool AUnePlage(const TData &d)
{
    return d.NbFuniOk > 0;
}

QString Bordure()
{
    return u'+' + QString(99, u'-') + u'+' + FinLigne;
}

} // namespace

QString TexteSynthese(const QList<TCalcul *> &cas)
{
    QString r = Bordure();
    r += QStringLiteral("|      onglet     |échecs inf.|  réussis  |échecs sup.| ctr.min. | ctr.max. "
                        "| eff.H min | eff.H max |")
        + FinLigne;
    for (const TCalcul *c : cas) {
        if (!c || !c->DAP)
            continue;
        const TData &d = c->DAP->Data;
        r += QStringLiteral("|-----------------|-----------|-----------|-----------|----------|-------"
                            "---|-----------|-----------|")
            + FinLigne;
        if (!c->DAP->ResultatsAJour()) {
            r += Formater(QStringLiteral("|%16s |  %7s  |  %7s  |  %7s  |%9s |%9s |%10s |%10s |"),
                     c->nomtab, SansValeur, SansValeur, SansValeur, SansValeur, SansValeur, SansValeur,
                     SansValeur)
                + FinLigne;
            continue;
        }
        r += Formater(QStringLiteral("|%16s |  %7d  |  %7d  |  %7d  |"), c->nomtab, d.NbFuniNOk1,
            d.NbFuniOk, d.NbFuniNOk2);
        if (AUnePlage(d))
            r += Formater(QStringLiteral("%9.2f |%9.2f |%10.0f |%10.0f |"), d.CtrMin, d.CtrMax,
                d.ReacHmin, d.ReacHmax);
        else
            r += Formater(QStringLiteral("%9s |%9s |%10s |%10s |"), SansValeur, SansValeur,
                SansValeur, SansValeur);
        r += FinLigne;
    }
    return r + Bordure();
}

QString TableauSynthese(const QList<TCalcul *> &cas)
{
    QString r = QStringLiteral("onglet\téchecs inf.\tréussis\téchecs sup.\tctr.min.\tctr.max.\teff.H "
                               "min\teff.H max")
        + FinLigne;
    for (const TCalcul *c : cas) {
        if (!c || !c->DAP)
            continue;
        const TData &d = c->DAP->Data;
        if (!c->DAP->ResultatsAJour()) {
            r += c->nomtab;
            for (int i = 0; i < 7; ++i)
                r += u'\t' + SansValeur;
            r += FinLigne;
            continue;
        }
        r += Formater(QStringLiteral("%s\t%d\t%d\t%d\t"), c->nomtab, d.NbFuniNOk1, d.NbFuniOk,
            d.NbFuniNOk2);
        if (AUnePlage(d))
            r += Formater(
                QStringLiteral("%.2f\t%.2f\t%.0f\t%.0f"), d.CtrMin, d.CtrMax, d.ReacHmin, d.ReacHmax);
        else
            r += SansValeur + u'\t' + SansValeur + u'\t' + SansValeur + u'\t' + SansValeur;
        r += FinLigne;
    }
    return r;
}

} // namespace orvane
