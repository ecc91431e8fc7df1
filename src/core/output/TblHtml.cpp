/*
 * Builds listing rows into one shared THtmlTable. TblDebut opens the table, TblAjouterLigne and
 * TblLigneGen add rows, and TblFin closes it and returns the HTML. Every row helper wraps its
 * cells between DebutLigne and FinLigne. Cell text is taken field by field from TAB-separated
 * input with ExtraireChampTab. Column counts come either from listing layout n through
 * ColonnesListage or from the table itself.
 */
#include "output/TblHtml.h"

#include "output/ColonnesListages.h"
#include "output/THtmlTable.h"
#include "shared/Balises.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

QString StyleListage;

namespace {

int NbColsLayout(int n)
{
    // An unknown layout n gives 0 columns.
    const TColonnesListage *c = ColonnesListage(n);
    return c ? c->NbCols : 0;
}

void LigneTravers(THtmlTable &t, const QString &classe, const QString &text)
{
    t.DebutLigne(classe, QString());
    // The whole text goes into one cell as wide as the table.
    t.Cellule(classe, 1, t.NbCols(), 0, 1, QString(), text, false);
    t.FinLigne();
}

void LigneParColonne(THtmlTable &t, const QString &classe, QString text, int n, bool header)
{
    t.DebutLigne(classe, QString());
    const int nb = NbColsLayout(n);
    for (int i = 1; i <= nb; ++i)
        t.Cellule(classe, 1, 1, t.AlignementCol(i), i, QString(), ExtraireChampTab(text), header);
    t.FinLigne();
}

void LigneDeuxCellules(THtmlTable &t, const QString &classe, QString text, int n)
{
    t.DebutLigne(classe, QString());
    const QString premier = ExtraireChampTab(text);
    t.Cellule(classe, 1, 1, t.AlignementCol(1), 1, QString(), premier, false);
    // The first field fills column 1. The rest of the text, TABs included, fills one cell spanning
    // the remaining columns.
    t.Cellule(classe, 1, NbColsLayout(n) - 1, t.AlignementCol(2), 2, QString(), text, false);
    t.FinLigne();
}

void LigneImage(THtmlTable &t, QString text, int wpix, int hpix)
{
    const QString legende = ExtraireChampTab(text);
    t.DebutLigne(QString(), QString());
    // One pass: a '%' in the path or the caption stays as it is.
    const QString contenu = QStringLiteral(
        "<DIV class=\"stylimg\" ><IMG src=\"%1\" width=\"%2\" height=\"%3\" > <br> %4</DIV>")
                                .arg(text, QString::number(wpix), QString::number(hpix), legende);
    t.Cellule(QStringLiteral("stylimg"), 1, t.NbCols(), 0, 0, QString(), contenu, false);
    t.FinLigne();
}

// Cells from column 1 that span as the words of spans say, up to the last
// column; a missing or bad span counts as 1.
void CellulesEtendues(THtmlTable &t, const QString &classe, QString spans, QString text, int nbCols,
    const QString &prmscell, bool header)
{
    int col = 1;
    while (col <= nbCols) {
        // Each call takes one word of spans, with 1 as the default. The max turns 0 or a negative
        // span into 1.
        const int span = std::max(1, LireEntierMot(spans, 1));
        t.Cellule(
            classe, 1, span, t.AlignementCol(col), col, prmscell, ExtraireChampTab(text), header);
        // The loop stops once the cell reaches the last column. With nbCols 5 and spans "2 2",
        // cells start at columns 1, 3 and 5; the last uses the default span 1, and 1 > 5 - 5 ends
        // the loop.
        if (span > nbCols - col)
            break;
        col += span;
    }
}

void LigneControlee(THtmlTable &t, QString text, int n)
{
    // The first line of text controls the row, and the remaining text gives the cells.
    QString controle = ExtraireLigne(text);
    QString classe = QStringLiteral("stylcol");
    bool header = false;
    // "S" is followed by a class word, and the remainder gives the spans. Otherwise an optional
    // "T" makes header cells with the title class, and an optional "A" converts the text with
    // BalisesEnHtml. So "TA2 1" makes a converted header row with spans "2 1".
    if (controle.startsWith(QLatin1Char('S'))) {
        controle.remove(0, 1);
        classe = ExtraireMot(controle);
    } else {
        if (controle.startsWith(QLatin1Char('T'))) {
            controle.remove(0, 1);
            header = true;
            classe = QStringLiteral("styltitcol");
        }
        if (controle.startsWith(QLatin1Char('A'))) {
            controle.remove(0, 1);
            text = BalisesEnHtml(text);
        }
    }
    t.DebutLigne(classe, QString());
    CellulesEtendues(t, classe, controle, text, NbColsLayout(n), QString(), header);
    t.FinLigne();
}

} // namespace

THtmlTable &TableHtml()
{
    // A function-local static, so every caller shares the same table, built on first use.
    static THtmlTable table;
    return table;
}

void TblDebut(const QString &classe, const QString &params, const QString &spec, int nlig)
{
    TableHtml().DebutTable(classe, params, spec, nlig);
}

void TblAjouterLigne(const QString &text, int style, int n, int wpix, int hpix)
{
    QString texte = text;
    // Style 13 is a blank line: it is drawn as style 6 with a non-breaking space, so the
    // blank-text check below keeps it.
    if (style == 13) {
        style = 6;
        texte = QStringLiteral("&nbsp;");
    }
    // Blank text adds nothing, and neither do style 14 or styles outside 1..16.
    if (Rogner(texte).isEmpty() || style <= 0 || style == 14 || style > 16)
        return;
    THtmlTable &t = TableHtml();
    switch (style) {
    case 1:
        LigneTravers(t, QStringLiteral("styltit1"), texte);
        break;
    case 2:
        LigneTravers(t, QStringLiteral("styltit2"), texte);
        break;
    case 3:
        LigneTravers(t, QStringLiteral("styltit3"), texte);
        break;
    case 6:
    case 11:
        LigneTravers(t, QStringLiteral("styllig"), texte);
        break;
    case 7:
        LigneTravers(t, QStringLiteral("stylligg"), texte);
        break;
    case 8:
        LigneTravers(t, QStringLiteral("stylliggi"), texte);
        break;
    case 4:
        LigneParColonne(t, QStringLiteral("styltitcol"), texte, n, true);
        break;
    case 5:
        // The class depends on the table's LigOdd.
        LigneParColonne(t, t.LigOdd() ? QStringLiteral("stylcolodd") : QStringLiteral("stylcol"),
            texte, n, false);
        break;
    case 9:
        LigneParColonne(t, QStringLiteral("stylcol"), texte, n, false);
        break;
    case 10: {
        const QString html = BalisesEnHtml(texte);
        // After BalisesEnHtml, text holding a TAB is split into columns; otherwise it fills one
        // full-width cell.
        if (html.contains(QLatin1Char('\t')))
            LigneParColonne(t, QStringLiteral("stylcol"), html, n, false);
        else
            LigneTravers(t, QStringLiteral("stylcolg"), html);
        break;
    }
    case 12:
        LigneImage(t, texte, wpix, hpix);
        break;
    case 15:
        LigneDeuxCellules(
            t, t.LigOdd() ? QStringLiteral("stylcolodd") : QStringLiteral("stylcol"), texte, n);
        break;
    case 16:
        LigneControlee(t, texte, n);
        break;
    default:
        break;
    }
}

void TblLigneGen(const QString &text, int n, const QString &classe, const QString &spans,
    const QString &prmslig, const QString &prmscell, bool header)
{
    // n is not used here; the column count comes from the table itself.
    Q_UNUSED(n);
    THtmlTable &t = TableHtml();
    t.DebutLigne(classe, prmslig);
    CellulesEtendues(t, classe, spans, text, t.NbCols(), prmscell, header);
    t.FinLigne();
}

QString TblFin()
{
    return TableHtml().FinTable() + QStringLiteral("<p>&nbsp;</p>");
}

} // namespace orvane
