/*
 * Reads a page's table rules once into TStyleTables, then collects every table of the document and
 * pairs each one with the cells that CellulesHtml reads from the HTML. When the counts agree, each
 * cell is styled by its class and by whether it is a TH or a TD; otherwise every cell of that
 * table is treated as a TD. All changes go into one edit block with undo turned off, and the
 * previous undo setting is restored afterwards.
 */
#include "output/StyleTablesVue.h"

#include "output/CellulesHtml.h"
#include "output/ReglesCss.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <utility>

namespace orvane {

namespace {

// Keywords are matched case-sensitively, and any keyword not listed, including an empty one, gives
// a solid line.
QTextFrameFormat::BorderStyle StyleTrait(const QString &trait)
{
    static const std::pair<const char *, QTextFrameFormat::BorderStyle> traits[] = {
        { "dotted", QTextFrameFormat::BorderStyle_Dotted },
        { "dashed", QTextFrameFormat::BorderStyle_Dashed },
        { "double", QTextFrameFormat::BorderStyle_Double },
        { "groove", QTextFrameFormat::BorderStyle_Groove },
        { "ridge", QTextFrameFormat::BorderStyle_Ridge },
        { "inset", QTextFrameFormat::BorderStyle_Inset },
        { "outset", QTextFrameFormat::BorderStyle_Outset },
    };
    for (const auto &[nom, style] : traits)
        if (trait == QLatin1String(nom))
            return style;
    return QTextFrameFormat::BorderStyle_Solid;
}

// Matching ignores case; for any other value it returns false and leaves a untouched, so the
// caller sets no alignment.
bool Alignement(const QString &valeur, Qt::Alignment &a)
{
    const QString v = valeur.toLower();
    if (v == QLatin1String("left"))
        a = Qt::AlignLeft;
    else if (v == QLatin1String("center"))
        a = Qt::AlignHCenter;
    else if (v == QLatin1String("right"))
        a = Qt::AlignRight;
    else if (v == QLatin1String("justify"))
        a = Qt::AlignJustify;
    else
        return false;
    return true;
}

class TStyleTables
{
public:
    explicit TStyleTables(const QString &style)
        : Style(style)
    {
        // A width is set later only when Largeur is not negative.
        Largeur = PourCentCss(Valeur(QStringLiteral("table"), QStringLiteral("width")));
        // Fusion is true only when the "table" rule's border-collapse is "collapse", in any case.
        Fusion = Valeur(QStringLiteral("table"), QStringLiteral("border-collapse"))
                     .compare(QLatin1String("collapse"), Qt::CaseInsensitive)
            == 0;
        // Browsers give cells one pixel of padding unless a rule says
        // otherwise; without it a shaded row's text covers the cell's border.
        LongueurCss(Valeur(QStringLiteral("td"), QStringLiteral("padding")), Marge);
    }

    void Appliquer(QTextTable *t, const QList<TCelluleHtml> *cellules) const
    {
        QTextTableFormat f = t->format();
        if (Largeur >= 0)
            f.setWidth(QTextLength(QTextLength::PercentageLength, Largeur));
        if (Fusion) {
            f.setBorderCollapse(true);
            f.setCellSpacing(0);
        }
        f.setCellPadding(Marge);
        t->setFormat(f);

        // n advances once per real cell in row-major order, the same order NbCellules counts in,
        // so it indexes the written cells one for one.
        qsizetype n = 0;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                QTextTableCell cell = t->cellAt(r, c);
                // For a covered position cellAt returns the spanning cell, so a cell spanning two
                // columns is styled once, at its own top-left position.
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a span
                // Without the cells as written, every cell is taken for a TD.
                const TCelluleHtml h = cellules ? cellules->at(n++) : TCelluleHtml();
                Cellule(cell, h);
            }
    }

private:
    QString Valeur(const QString &selecteur, const QString &propriete) const
    {
        return ValeurCss(Style, selecteur, propriete);
    }

    // A class rule beats the element rule, as it does in a browser.
    QString ValeurCellule(const TCelluleHtml &h, const QString &propriete) const
    {
        // For example, a cell of class "x" with no ".x" rule for the property falls back to the
        // "th" or "td" rule.
        QString v;
        if (!h.Classe.isEmpty())
            v = Valeur(QLatin1Char('.') + h.Classe, propriete);
        if (v.isEmpty())
            v = Valeur(h.Entete ? QStringLiteral("th") : QStringLiteral("td"), propriete);
        return v;
    }

    void Cellule(QTextTableCell &cell, const TCelluleHtml &h) const
    {
        const TBordureCss b = BordureCss(ValeurCellule(h, QStringLiteral("border")));
        // Only a border with a positive width is applied; otherwise the engine's own border stays.
        if (b.Largeur > 0) {
            // An empty or unreadable colour gives an invalid QColor, which falls back to black.
            QColor couleur = QColor::fromString(b.Couleur);
            if (!couleur.isValid())
                couleur = QColor(Qt::black); // a browser takes the text colour
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            cf.setBorder(b.Largeur);
            cf.setBorderStyle(StyleTrait(b.Trait));
            cf.setBorderBrush(couleur);
            cell.setFormat(cf);
        }
        // The engine lets the align attribute win over the class.
        Qt::Alignment a;
        // Only a class's text-align is applied here; the selection from the cell's first to its
        // last cursor position covers every block in the cell.
        if (!h.Classe.isEmpty()
            && Alignement(Valeur(QLatin1Char('.') + h.Classe, QStringLiteral("text-align")), a)) {
            QTextCursor cur = cell.firstCursorPosition();
            cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextBlockFormat bf;
            bf.setAlignment(a);
            cur.mergeBlockFormat(bf);
        }
    }

    QString Style;
    double Largeur = -1; // percent of the page; -1: left to the engine
    bool Fusion = false;
    double Marge = 1;
};

void Tables(QTextFrame *cadre, QList<QTextTable *> &liste)
{
    // The search is depth-first, so a table nested inside another is listed right after its
    // parent.
    for (QTextFrame *f : cadre->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(f))
            liste.append(t);
        Tables(f, liste);
    }
}

int NbCellules(QTextTable *t)
{
    int n = 0;
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // Adds one per cell at its own top-left position; for example, a 2×3 table with one
            // cell spanning two columns gives 5.
            n += cell.row() == r && cell.column() == c;
        }
    return n;
}

} // namespace

void AppliquerStyleTables(QTextDocument *doc, const QString &html, const QString &style)
{
    const TStyleTables s(style);
    QList<QTextTable *> tables;
    Tables(doc->rootFrame(), tables);
    const QList<QList<TCelluleHtml>> ecrites = CellulesHtml(html);
    // Not an edit of the user's: nothing to undo.
    const bool annulable = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    // One edit for the whole page: the view lays the document out once,
    // not after every cell.
    QTextCursor bloc(doc);
    bloc.beginEditBlock();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // For example, if the HTML gives three tables and the document holds two, no table uses
        // the written cells; if only one table's cell count differs, only that table falls back.
        const bool lues
            = ecrites.size() == tables.size() && ecrites[i].size() == NbCellules(tables[i]);
        s.Appliquer(tables[i], lues ? &ecrites[i] : nullptr);
    }
    bloc.endEditBlock();
    doc->setUndoRedoEnabled(annulable);
}

} // namespace orvane
