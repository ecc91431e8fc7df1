/*
 * Reads single values out of a CSS style sheet without a full parser. Comments are stripped first.
 * Each brace-delimited rule is then matched against a selector, and its body is split into
 * declarations on semicolons. Border shorthands, lengths and percentages are turned into numbers
 * for views that draw those rules themselves.
 */
#include "output/ReglesCss.h"

#include "shared/Nombres.h"

#include <QStringList>

namespace orvane {

namespace {

QString SansCommentaires(const QString &style)
{
    QString s;
    s.reserve(style.size());
    qsizetype i = 0;
    while (i < style.size()) {
        const qsizetype debut = style.indexOf(QLatin1String("/*"), i);
        if (debut < 0) {
            s += QStringView(style).mid(i);
            break;
        }
        s += QStringView(style).mid(i, debut - i);
        const qsizetype fin = style.indexOf(QLatin1String("*/"), debut + 2);
        if (fin < 0)
            break;
        i = fin + 2;
    }
    return s;
}

// Each comma-separated selector is trimmed before the comparison, so "td , TH" matches "th". A
// compound selector such as "table td" matches only as a whole.
bool SelecteurDans(QStringView liste, const QString &selecteur)
{
    for (QStringView s : liste.split(QLatin1Char(',')))
        if (s.trimmed().compare(selecteur, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool LongueurCss(const QString &mot, double &px)
{
    double v = 0;
    if (mot.endsWith(QLatin1String("px"), Qt::CaseInsensitive) && TexteVersReel(mot.chopped(2), v)
        && v >= 0) {
        px = v;
        return true;
    }
    if (mot.endsWith(QLatin1String("pt"), Qt::CaseInsensitive) && TexteVersReel(mot.chopped(2), v)
        && v >= 0) {
        // At 96 pixels per 72 points, 12pt gives 16 px.
        px = v * 96 / 72;
        return true;
    }
    // A number without a unit is accepted only when it is zero, so "5" alone is refused and px is
    // left unchanged.
    if (TexteVersReel(mot, v) && v == 0) {
        px = 0;
        return true;
    }
    return false;
}

QString ValeurCss(const QString &style, const QString &selecteur, const QString &propriete)
{
    const QString texte = SansCommentaires(style);
    QString valeur;
    qsizetype i = 0;
    while (true) {
        const qsizetype ouvre = texte.indexOf(QLatin1Char('{'), i);
        if (ouvre < 0)
            break;
        // A rule left unclosed runs to the end of the text.
        qsizetype ferme = texte.indexOf(QLatin1Char('}'), ouvre + 1);
        if (ferme < 0)
            ferme = texte.size();
        // The selector list is the text between the end of the previous rule and this brace, so
        // any text before the first rule joins the first selector list.
        if (SelecteurDans(QStringView(texte).mid(i, ouvre - i), selecteur)) {
            const QStringView corps = QStringView(texte).mid(ouvre + 1, ferme - ouvre - 1);
            for (QStringView decl : corps.split(QLatin1Char(';'))) {
                const qsizetype deux = decl.indexOf(QLatin1Char(':'));
                // A colon in first place (empty property name) is skipped. Each later match
                // overwrites the value, within a rule and across rules alike.
                if (deux > 0
                    && decl.left(deux).trimmed().compare(propriete, Qt::CaseInsensitive) == 0)
                    valeur = decl.mid(deux + 1).trimmed().toString();
            }
        }
        i = ferme + 1;
    }
    return valeur;
}

TBordureCss BordureCss(const QString &valeur)
{
    static const QStringList traits = { QStringLiteral("none"), QStringLiteral("hidden"),
        QStringLiteral("dotted"), QStringLiteral("dashed"), QStringLiteral("solid"),
        QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
        QStringLiteral("inset"), QStringLiteral("outset") };
    TBordureCss b;
    bool largeurLue = false;
    // Each word is sorted once. The first length becomes the width and the first known line style
    // becomes the trait. Any other word becomes the colour only while none is held yet, and words
    // after that are dropped.
    for (const QString &mot : valeur.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        double px = 0;
        if (!largeurLue && LongueurCss(mot, px)) {
            b.Largeur = px;
            largeurLue = true;
        } else if (b.Trait.isEmpty() && traits.contains(mot, Qt::CaseInsensitive)) {
            b.Trait = mot.toLower();
        } else if (b.Couleur.isEmpty()) {
            b.Couleur = mot;
        }
    }
    if (!largeurLue)
        b.Largeur = 3;
    // Without a line style a browser draws no border at all.
    if (b.Trait.isEmpty() || b.Trait == QLatin1String("none") || b.Trait == QLatin1String("hidden"))
        b.Largeur = 0;
    return b;
}

double PourCentCss(const QString &valeur)
{
    const QString v = valeur.trimmed();
    double d = 0;
    // A percentage that is negative or has no '%' yields -1, so "95%" gives 95 but "95" gives -1.
    if (v.endsWith(QLatin1Char('%')) && TexteVersReel(v.chopped(1), d) && d >= 0)
        return d;
    return -1;
}

} // namespace orvane
