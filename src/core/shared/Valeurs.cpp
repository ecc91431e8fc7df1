#include "shared/Valeurs.h"

#include "shared/Nombres.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace orvane {

bool ExtraireEntier(QString &s, int &v)
{
    int n = 0;
    if (TexteVersEntier(s, n)) {
        v = n;
        s.clear();
        return true;
    }
    // The conversion stops at some character: keep the longest prefix that
    // still converts and carries at least one digit. Shorter prefixes hold
    // fewer digits, so when the longest has none, none has.
    const qsizetype k = LongueurEntierEnTete(s);
    if (k > 0 && k < s.size()) {
        const QStringView debut = QStringView(s).left(k);
        const bool chiffre = std::any_of(debut.begin(), debut.end(), [](QChar c) { return c.isDigit(); });
        if (chiffre && TexteVersEntier(debut.toString(), n)) {
            v = n;
            s.remove(0, k);
            return true;
        }
    }
    v = 0;
    return false;
}

QChar SeparateurDate()
{
    // The first character of the locale's short format that is not a field
    // letter is its date separator ("dd/MM/yyyy", "d.M.yy", ...).
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return u'/';
}

QString DateCourte(const QDate &date, QChar separateur)
{
    auto deux = [](int n) {
        n %= 100;
        return QString(QChar(u'0' + n / 10)) + QChar(u'0' + n % 10);
    };
    if (!date.isValid())
        return QString();
    return deux(date.day()) + separateur + deux(date.month()) + separateur
           + deux(date.year() < 0 ? -date.year() : date.year());
}

QString DateCourte(const QDate &date)
{
    return DateCourte(date, SeparateurDate());
}

double MaxTableau(std::span<const double> valeurs)
{
    double m = std::numeric_limits<double>::min();
    for (double x : valeurs) {
        if (x > m)
            m = x;
    }
    return m;
}

} // namespace orvane
