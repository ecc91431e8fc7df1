#include "output/Synthese.h"

#include "document/TCalcul.h"
#include "model/TDonneesAppli.h"
#include "shared/Format.h"

#include <algorithm>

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

// The name column is 16 characters wide as the table was first drawn; a
// name that fills it widens it, keeping a blank before it as shorter names
// have.
constexpr int LargeurNomMin = 16;
// Dashes of a border beyond the name's width: the blank after the name and
// the seven columns of numbers with their bars.
constexpr int LargeurResteTable = 83;

// Width of a name as the fixed-pitch memo shows it: one cell per character,
// none for a combining accent nor for the second half of a surrogate pair.
int LargeurAffichee(const QString &s)
{
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate())
            continue;
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing)
            continue;
        ++n;
    }
    return n;
}

int LargeurNoms(const QList<TCalcul *> &cas)
{
    int l = 0;
    for (const TCalcul *c : cas)
        if (c && c->DAP)
            l = std::max(l, LargeurAffichee(c->nomtab));
    return l >= LargeurNomMin ? l + 1 : LargeurNomMin;
}

// The name right-aligned in its column, followed by the blank before the bar.
QString CelluleNom(const QString &nom, int largeur)
{
    return QString(std::max(0, largeur - LargeurAffichee(nom)), u' ') + nom + u' ';
}

QString Bordure(int largeur)
{
    return u'+' + QString(largeur + LargeurResteTable, u'-') + u'+' + FinLigne;
}

} // namespace

QString TexteSynthese(const QList<TCalcul *> &cas)
{
    const int largeur = LargeurNoms(cas);
    const int marge = largeur - LargeurNomMin;
    QString r = Bordure(largeur);
    r += u'|' + QString(6 + marge / 2, u' ') + QStringLiteral("onglet") + QString(5 + marge - marge / 2, u' ')
        + QStringLiteral("|échecs inf.|  réussis  |échecs sup.| ctr.min. | ctr.max. | eff.H min | eff.H max |")
        + FinLigne;
    const QString separateur = u'|' + QString(largeur + 1, u'-')
        + QStringLiteral("|-----------|-----------|-----------|----------|----------|-----------|-----------|")
        + FinLigne;
    for (const TCalcul *c : cas) {
        if (!c || !c->DAP)
            continue;
        const TData &d = c->DAP->Data;
        r += separateur + u'|' + CelluleNom(c->nomtab, largeur);
        if (!c->DAP->ResultatsAJour()) {
            r += Formater(QStringLiteral("|  %7s  |  %7s  |  %7s  |%9s |%9s |%10s |%10s |"), SansValeur,
                     SansValeur, SansValeur, SansValeur, SansValeur, SansValeur, SansValeur)
                + FinLigne;
            continue;
        }
        r += Formater(QStringLiteral("|  %7d  |  %7d  |  %7d  |"), d.NbFuniNOk1, d.NbFuniOk, d.NbFuniNOk2);
        if (AUnePlage(d))
            r += Formater(QStringLiteral("%9.2f |%9.2f |%10.0f |%10.0f |"), d.CtrMin, d.CtrMax,
                d.ReacHmin, d.ReacHmax);
        else
            r += Formater(QStringLiteral("%9s |%9s |%10s |%10s |"), SansValeur, SansValeur,
                SansValeur, SansValeur);
        r += FinLigne;
    }
    return r + Bordure(largeur);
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
