/*
 * Turns an HTML page into spreadsheet text in one scan from left to right. TexteDePageHtml
 * alternates text runs and tags. TexteCourant collapses the blanks of each run and decodes its
 * character references. Tags are measured with quotes taken into account, and only their names are
 * used; comments and style or script content are skipped. TSortie collects the output, turning
 * row, cell, break, paragraph, table and body tags into CR LF and TAB, and ignores every other
 * tag. Resultat then trims the spaces at the edges of each cell and drops the empty lines at the
 * end.
 */
#include "output/TexteDePageHtml.h"

#include <QStringList>

namespace orvane {

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

QString Entite(const QString &nom)
{
    // "#65" and "#x41" both give "A". Zero, values beyond 0x10FFFF, surrogates and numbers that do
    // not parse give an empty string, and the caller then keeps the reference as written.
    if (nom.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code
            = nom.size() > 1 && (nom.at(1) == QLatin1Char('x') || nom.at(1) == QLatin1Char('X'))
            ? nom.mid(2).toUInt(&ok, 16)
            : nom.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
        return QString();
    }
    // Only these six names are decoded; any other named reference stays literal.
    if (nom == QLatin1String("nbsp"))
        return QString(QChar(0x00A0));
    if (nom == QLatin1String("amp"))
        return QStringLiteral("&");
    if (nom == QLatin1String("lt"))
        return QStringLiteral("<");
    if (nom == QLatin1String("gt"))
        return QStringLiteral(">");
    if (nom == QLatin1String("quot"))
        return QStringLiteral("\"");
    if (nom == QLatin1String("apos"))
        return QStringLiteral("'");
    return QString();
}

// Collapses the blanks of a text run and decodes its character references.
QString TexteCourant(QStringView brut)
{
    QString r;
    // blanc marks pending blanks. A run of blanks becomes one space, written before the next
    // character or at the end, so "a \r\n b" gives "a b".
    bool blanc = false;
    for (qsizetype i = 0; i < brut.size(); ++i) {
        const QChar c = brut.at(i);
        if (EstBlanc(c)) {
            blanc = true;
            continue;
        }
        if (blanc) {
            r += QLatin1Char(' ');
            blanc = false;
        }
        if (c == QLatin1Char('&')) {
            const qsizetype fin = brut.indexOf(QLatin1Char(';'), i + 1);
            // The name must end within nine characters, as "&amp;" does (fin - i is 4). An "&"
            // with no ";" close after it is kept as is.
            if (fin > i && fin - i <= 10) {
                const QString e = Entite(brut.mid(i + 1, fin - i - 1).toString());
                if (!e.isEmpty()) {
                    r += e;
                    // i jumps to the ';', and the loop's ++i moves past it.
                    i = fin;
                    continue;
                }
            }
        }
        r += c;
    }
    if (blanc)
        r += QLatin1Char(' ');
    return r;
}

class TSortie
{
public:
    void Texte(const QString &t)
    {
        // A lone space is dropped at the start of the output, of a line or of a cell, so the
        // blanks between tags do not lead a cell.
        if (t == QLatin1String(" ")
            && (r.isEmpty() || r.endsWith(CrLf) || r.endsWith(QLatin1Char('\t'))))
            return;
        r += t;
    }
    void DebutLigne()
    {
        // A new line is started only after text on the current one, so repeated paragraphs do not
        // make empty lines.
        if (!r.isEmpty() && !r.endsWith(CrLf))
            r += CrLf;
    }
    void FinLigne() { r += CrLf; }
    void DebutLigneTable()
    {
        DebutLigne();
        // The first cell of a row gets no TAB before it.
        premiereCellule = true;
    }
    void DebutCellule()
    {
        if (!premiereCellule)
            r += QLatin1Char('\t');
        premiereCellule = false;
    }
    QString Resultat() const
    {
        // Only plain spaces are trimmed: a non-breaking space stays. " a \t b" becomes "a\tb".
        QStringList lignes = r.split(CrLf);
        for (QString &ligne : lignes) {
            QStringList cellules = ligne.split(QLatin1Char('\t'));
            for (QString &c : cellules) {
                qsizetype a = 0;
                qsizetype b = c.size();
                while (a < b && c.at(a) == QLatin1Char(' '))
                    ++a;
                while (b > a && c.at(b - 1) == QLatin1Char(' '))
                    --b;
                c = c.mid(a, b - a);
            }
            ligne = cellules.join(QLatin1Char('\t'));
        }
        // Drops the empty lines left at the end, such as the one after a final row's CR LF.
        while (!lignes.isEmpty() && lignes.last().isEmpty())
            lignes.removeLast();
        return lignes.join(CrLf);
    }

private:
    QString r;
    bool premiereCellule = true;
};

} // namespace

QString TexteDePageHtml(const QString &html)
{
    TSortie sortie;
    bool dansCellule = false;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            sortie.Texte(TexteCourant(QStringView(html).mid(i)));
            break;
        }
        if (lt > i)
            sortie.Texte(TexteCourant(QStringView(html).mid(i, lt - i)));
        // A comment is skipped to its "-->", or to the end of the page when it is not closed.
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype fin = html.indexOf(QLatin1String("-->"), lt + 4);
            i = fin < 0 ? n : fin + 3;
            continue;
        }
        // The tag runs to the first '>' outside quotes.
        qsizetype j = lt + 1;
        QChar guillemet;
        // A '>' inside a quoted attribute does not end the tag. Without any '>', j reaches n and
        // the tag runs to the end.
        while (j < n) {
            const QChar c = html.at(j);
            if (!guillemet.isNull()) {
                if (c == guillemet)
                    guillemet = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                guillemet = c;
            } else if (c == QLatin1Char('>')) {
                break;
            }
            ++j;
        }
        qsizetype k = lt + 1;
        const bool fermante = k < n && html.at(k) == QLatin1Char('/');
        if (fermante)
            ++k;
        qsizetype debutNom = k;
        // The name is made only of letters and digits: "<br/>" gives "br", while "<!DOCTYPE" gives
        // an empty name and is ignored.
        while (k < j && html.at(k).isLetterOrNumber())
            ++k;
        const QString nom = html.mid(debutNom, k - debutNom).toLower();
        i = j < n ? j + 1 : n;

        // The content of a style or script element is skipped up to its closing tag in any case,
        // or to the end of the page when there is none.
        if (!fermante && (nom == QLatin1String("style") || nom == QLatin1String("script"))) {
            const qsizetype fin = html.indexOf(QLatin1String("</") + nom, i, Qt::CaseInsensitive);
            if (fin < 0) {
                i = n;
            } else {
                const qsizetype ferme = html.indexOf(QLatin1Char('>'), fin);
                i = ferme < 0 ? n : ferme + 1;
            }
            continue;
        }
        if (nom == QLatin1String("tr")) {
            dansCellule = false;
            if (fermante)
                sortie.FinLigne();
            else
                sortie.DebutLigneTable();
        } else if (nom == QLatin1String("td") || nom == QLatin1String("th")) {
            // dansCellule holds from an opening td or th until its closing tag, or until the next
            // tr, table or body tag.
            dansCellule = !fermante;
            if (!fermante)
                sortie.DebutCellule();
        } else if (nom == QLatin1String("br")) {
            sortie.FinLigne();
        } else if (nom == QLatin1String("p") || nom == QLatin1String("div")) {
            // Paragraphs inside a cell keep the row on one line.
            if (dansCellule)
                sortie.Texte(QStringLiteral(" "));
            else
                sortie.DebutLigne();
        } else if (nom == QLatin1String("table") || nom == QLatin1String("body")) {
            // A table or body tag is never inside a cell, so a paragraph after it starts a line
            // again.
            dansCellule = false;
            sortie.DebutLigne();
        }
    }
    return sortie.Resultat();
}

} // namespace orvane
