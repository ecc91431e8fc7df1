/*
 * Builds the markup of an HTML table as text. DebutTable resets the stored rows, writes the
 * opening tag and turns the column spec into a COLGROUP. Each row is then DebutLigne, any number
 * of Cellule calls, and FinLigne, which stores the finished row. FinTable joins the opening, the
 * stored rows and the closing tag. The column list read from the spec gives cells their percentage
 * width when a starting column is passed.
 */
#include "output/THtmlTable.h"

#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The value is inserted as given, and the trailing blank lets successive attributes be
// concatenated directly.
QString Attribut(const QString &nom, const QString &valeur)
{
    return nom + QStringLiteral("=\"") + valeur + QStringLiteral("\" ");
}

} // namespace

QString MotAlignement(int GCD1)
{
    switch (GCD1) {
    case 1:
        return QStringLiteral("left");
    case 2:
        return QStringLiteral("center");
    case 3:
        return QStringLiteral("right");
    default:
        return QString();
    }
}

// Each word of the spec may start with G, C or D for left, center or right alignment. Any other
// non-digit first character gives center and is dropped, while a leading digit is kept. The rest
// is the width in percent, 10 when unreadable. A width of 0 ends the list. For example, "G30 D70"
// gives a left column of 30% and a right one of 70%.
void THtmlTable::LireGroupeColonnes(const QString &spec)
{
    // An empty spec keeps the columns of the previous table and writes no COLGROUP.
    if (spec.isEmpty())
        return;
    Cols.clear();
    Fnbcols = 0;
    QString groupe = QStringLiteral("<COLGROUP>");
    QString reste = spec;
    for (;;) {
        QString mot = ExtraireMot(reste);
        if (mot.isEmpty()) {
            if (reste.isEmpty())
                break;
            continue;
        }
        const QChar c = mot.at(0);
        // The letter's position in "GCD" plus one gives 1 to 3. Any other character, lowercase
        // letters included, gives -1 + 1 = 0.
        int gcd = int(QStringLiteral("GCD").indexOf(c)) + 1;
        if (gcd == 0)
            gcd = 2;
        if (!c.isDigit())
            mot.remove(0, 1);
        int w = 10;
        if (!TexteVersEntier(mot, w))
            w = 10;
        if (w == 0)
            break;
        groupe += QStringLiteral("<COL width=\"%1%\" align=\"%2\">").arg(w).arg(MotAlignement(gcd));
        Cols.append(THtmlCol { gcd, w });
        ++Fnbcols;
    }
    groupe += QStringLiteral("</COLGROUP>");
    EnTete += groupe;
}

void THtmlTable::DebutTable(
    const QString &nomclasse, QString params, const QString &colswpctbl, int nlig)
{
    if (!nomclasse.isEmpty())
        params = Attribut(QStringLiteral("class"), nomclasse) + params;
    // When a row count is given, the row list reserves room for it, one more when a column spec is
    // given.
    LignesFixees = nlig > 0;
    lignesHtml.clear();
    if (LignesFixees)
        lignesHtml.reserve(colswpctbl.isEmpty() ? nlig : nlig + 1);
    // The row counter restarts here, so LigOdd alternates from the first row of each table.
    FLigLibre = 0;
    EnTete = QStringLiteral("<TABLE ") + params + QStringLiteral(">") + CrLf;
    LireGroupeColonnes(colswpctbl);
}

void THtmlTable::DebutLigne(const QString &nomclasse, const QString &params)
{
    Flig = QStringLiteral("<TR ");
    if (!nomclasse.isEmpty())
        Flig += Attribut(QStringLiteral("class"), nomclasse);
    Flig += params + QStringLiteral(">") + CrLf;
}

int THtmlTable::AlignementCol(int i) const
{
    // An index outside the column group gives 0, which writes no align attribute.
    return i >= 1 && i <= Cols.size() ? Cols[i - 1].GCD1 : 0;
}

int THtmlTable::LargeurCols(int i, int n) const
{
    int w = 0;
    // The end is computed in long long so that i + n cannot overflow. With widths 30, 40 and 30,
    // LargeurCols(2, 2) gives 70, and a span past the last column counts only the columns held.
    const long long fin = (long long)i + n;
    for (int k = std::max(i, 1); k < fin && k <= Cols.size(); ++k)
        w += Cols[k - 1].wcolpc;
    return w;
}

void THtmlTable::Cellule(const QString &nomclasse, int rowspan, int colspan, int GCD1, int pos1,
    const QString &params, const QString &texte, bool header)
{
    // A width attribute is written only when pos1 names a column and the summed width is positive.
    const int largeur = pos1 > 0 ? LargeurCols(pos1, colspan) : 0;
    QString att;
    if (!nomclasse.isEmpty())
        att += Attribut(QStringLiteral("class"), nomclasse);
    if (rowspan > 1)
        att += Attribut(QStringLiteral("rowspan"), QString::number(rowspan));
    if (colspan > 1)
        att += Attribut(QStringLiteral("colspan"), QString::number(colspan));
    if (largeur > 0)
        att += Attribut(QStringLiteral("width"), QString::number(largeur) + QLatin1Char('%'));
    if (GCD1 != 0)
        att += Attribut(QStringLiteral("align"), MotAlignement(GCD1));
    att += params;
    const QString lettre = header ? QStringLiteral("H") : QStringLiteral("D");
    // A cell whose text is blank after Rogner receives a non-breaking space, so it is never empty.
    const QString contenu = Rogner(texte).isEmpty() ? QStringLiteral("&nbsp;") : texte;
    Flig += QStringLiteral("<T") + lettre + QLatin1Char(' ') + att + QLatin1Char('>') + contenu
        + QStringLiteral("</T") + lettre + QLatin1Char('>') + CrLf;
}

void THtmlTable::FinLigne()
{
    // Each stored row ends with a blank line. FLigLibre counts the finished rows, which is what
    // LigOdd reads.
    lignesHtml.append(Flig + QStringLiteral("</TR>") + CrLf + CrLf);
    ++FLigLibre;
}

QString THtmlTable::FinTable() const
{
    // Nothing is cleared here, so calling FinTable twice returns the same text.
    return EnTete + lignesHtml.join(QString()) + QStringLiteral("</TABLE>");
}

} // namespace orvane
