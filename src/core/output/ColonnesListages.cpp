/*
 * Parses column layouts from lines of text into fixed-size records, kept byte for byte in one
 * table shared by the whole program, and lays the TAB fields of a line across the character
 * positions those records hold. ChargerColonnesListages must run before FormaterLigneColonnes,
 * which reads layout n without checking that the table holds it. Widths are percentages of a
 * 132-character line, turned into first and last positions once, when the layout is read.
 */
#include "output/ColonnesListages.h"

#include "shared/Nombres.h"
#include "shared/StringUtils.h"
#include "shared/TTableau.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace orvane {

// The table copies each record as raw bytes, which is only sound for a trivially copyable type.
static_assert(std::is_trivially_copyable_v<TColonnesListage>);

namespace {

std::uint16_t Mot16(long long v)
{
    // Clamped into 0..65535 so that a negative or huge width or position still fits the 16-bit
    // fields.
    return std::uint16_t(std::clamp<long long>(v, 0, 65535));
}

// Nearest integer, an exact half going to the even neighbour.
long long ArrondiPair(double q)
{
    // Under the default rounding mode nearbyint rounds to nearest, ties to even; a non-finite
    // result gives 0, and others are clamped to ±1e9 before conversion.
    const double r = std::nearbyint(q);
    return std::isfinite(r) ? static_cast<long long>(std::clamp(r, -1e9, 1e9)) : 0;
}

TColonnesListage LireLayout(QString ligne)
{
    TColonnesListage c;
    // Zeroed byte for byte, padding included, because the whole record is stored as raw bytes.
    std::memset(&c, 0, sizeof c);
    c.NumStyle = LireEntierMot(ligne, 0);
    const QString spec = ligne.left(LongSpecListage);
    c.LongSpec = std::int32_t(spec.size());
    std::copy_n(spec.utf16(), spec.size(), c.Spec);

    int largeurs[MaxColonnesListage] = {};
    for (;;) {
        const QString mot = ExtraireMot(ligne);
        if (mot.isEmpty())
            break;
        // Words beyond the twelve columns of a layout are ignored.
        if (c.NbCols >= MaxColonnesListage)
            continue;
        TColonneListage &col = c.Cols[c.NbCols];
        col.Lettre = mot.at(0).unicode();
        // A word whose text after the letter is not a valid integer gets width 10; a negative
        // width is kept in Largeur as 0 (clamped) and counts as 0 in the split below.
        int w = 10;
        if (!TexteVersEntier(Rogner(mot.mid(1)), w))
            w = 10;
        largeurs[c.NbCols] = std::max(0, w);
        col.Largeur = Mot16(w);
        ++c.NbCols;
    }

    // The 132 positions, less one separator between each pair of columns, are shared in proportion
    // to the widths, each share taken from what remains so rounding errors do not add up. Example
    // "00 G70 D30": avail 131, rem 100; column 1 gets round(70 × 131 / 100) = 92, positions 1..92;
    // the separator takes 93; the last column takes 94..132 whatever the widths sum to.
    long long avail = LargeurLigneListage + 1 - c.NbCols;
    long long rem = 100;
    long long debut = 1;
    for (int i = 0; i < c.NbCols; ++i) {
        TColonneListage &col = c.Cols[i];
        if (i == c.NbCols - 1) {
            col.Premier = Mot16(debut);
            col.Dernier = LargeurLigneListage;
            break;
        }
        const long long w = largeurs[i];
        // Once the widths reach 100 (rem at 0), every column before the last gets no positions.
        const long long nb = rem != 0 ? ArrondiPair(double(w * avail) / double(rem)) : 0;
        rem = std::max(0LL, rem - w);
        avail -= nb;
        const long long dernier = debut + nb - 1;
        col.Premier = Mot16(debut);
        col.Dernier = Mot16(dernier);
        // One position is skipped for the "|" written between columns.
        debut = dernier + 2;
    }
    return c;
}

} // namespace

QString TColonnesListage::SpecTexte() const
{
    // The length is clamped so a record never reads past the end of Spec.
    return QString::fromUtf16(Spec, std::clamp(LongSpec, 0, LongSpecListage));
}

TTableau &TableColonnesListages()
{
    // Made on first use and shared by every caller; each entry is one whole TColonnesListage.
    static TTableau table(sizeof(TColonnesListage), 8);
    return table;
}

void ChargerColonnesListages(const QString &text)
{
    TTableau &table = TableColonnesListages();
    // Cleared first, so the text replaces every earlier layout; empty lines are skipped, so layout
    // numbers count the non-empty lines only.
    table.Clear();
    QString reste = text;
    while (!reste.isEmpty()) {
        const QString ligne = ExtraireLigne(reste);
        if (ligne.isEmpty())
            continue;
        const TColonnesListage c = LireLayout(ligne);
        table.Add(&c);
    }
}

const TColonnesListage *ColonnesListage(int n)
{
    TTableau &table = TableColonnesListages();
    if (table.Count() == 0)
        return nullptr;
    return static_cast<const TColonnesListage *>(table.GetPtr(n));
}

QString FormaterLigneColonnes(const QString &text, bool titre, int n)
{
    const auto *c = static_cast<const TColonnesListage *>(TableColonnesListages().GetPtr(n));
    QString reste = text;
    QString r;
    for (int i = 0; i < c->NbCols; ++i) {
        const TColonneListage &col = c->Cols[i];
        // pos is the position, from 1, where this field starts, just after its "|"; pad fills up
        // to the column's Dernier. Example with "00 G70 D30" and "abc" in column 1: pos 1, pad 92
        // − 1 + 1 − 3 = 89 spaces after it; r then holds 93 characters, so column 2 starts at 94,
        // its Premier.
        const qsizetype pos = r.size() + 1;
        const QChar lettre = titre ? QLatin1Char('C') : QChar(col.Lettre);
        QString champ = ExtraireChampTab(reste);
        const qsizetype pad = qsizetype(col.Dernier) - pos + 1 - champ.size();
        // A field longer than its column is kept whole and pushes the following columns right; a
        // letter other than C, D or G leaves it unpadded. C puts the odd extra space on the right.
        if (pad > 0) {
            if (lettre == QLatin1Char('C'))
                champ = QString(pad / 2, QLatin1Char(' ')) + champ
                    + QString(pad - pad / 2, QLatin1Char(' '));
            else if (lettre == QLatin1Char('D'))
                champ = QString(pad, QLatin1Char(' ')) + champ;
            else if (lettre == QLatin1Char('G'))
                champ += QString(pad, QLatin1Char(' '));
        }
        r += QLatin1Char('|');
        r += champ;
    }
    // Drops the "|" written before the first column.
    return r.mid(1);
}

} // namespace orvane
