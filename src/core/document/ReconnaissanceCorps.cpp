/*
 * Recognises a document body from its text. It has two readers of the version line: a lenient one
 * for the body reader, and a strict one that decides whether a file without the header is a
 * document. It also tests for LF-only line ends. Both readers first drop trailing spaces and tabs,
 * and the strict one relies on a digits test that refuses empty text.
 */
#include "document/ReconnaissanceCorps.h"

#include "document/TFileHeader.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

bool EstBlanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString SansBlancsFinaux(const QString &ligne)
{
    qsizetype fin = ligne.size();
    while (fin > 0 && EstBlanc(ligne[fin - 1]))
        --fin;
    return ligne.left(fin);
}

// Empty text is refused, so "", "12_" and "_3" all fail the strict test.
bool QueDesChiffres(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The UTF-8 byte-order mark as the ANSI decoding gives it.
const QString MarqueUtf8 = QStringLiteral("\u00EF\u00BB\u00BF");

} // namespace

TLigneVersion LireLigneVersion(const QString &ligne)
{
    TLigneVersion v;
    const QString l = SansBlancsFinaux(ligne);
    // Without "_" the result stays 0 and 0, even for "12"; "12_3  " gives 12 and 3, and a field
    // that is not a number gives 0 for that field alone.
    if (l.contains(u'_')) {
        v.vbase = EntierDef(ChampNumCar(0, l, u'_'), 0);
        v.via = EntierDef(ChampNumCar(1, l, u'_'), 0);
    }
    return v;
}

bool EstLigneVersion(const QString &ligne)
{
    const QString l = SansBlancsFinaux(ligne);
    const qsizetype souligne = l.indexOf(u'_');
    if (souligne < 0)
        return QueDesChiffres(l);
    return QueDesChiffres(QStringView(l).left(souligne))
        && QueDesChiffres(QStringView(l).mid(souligne + 1));
}

QString PremiereLigne(const QString &texte)
{
    qsizetype fin = 0;
    while (fin < texte.size() && texte[fin] != u'\r' && texte[fin] != u'\n')
        ++fin;
    return texte.left(fin);
}

bool FinsDeLigneLF(const QString &texte, bool enteteLue)
{
    // Any CR LF in the text, or no LF at all, means the line ends are not LF alone.
    if (!texte.contains(u'\n') || texte.contains(QStringLiteral("\r\n")))
        return false;
    if (enteteLue)
        return true;
    // The header may stand behind a byte-order mark; a body alone never does.
    const QString premiere = PremiereLigne(texte);
    // Only the magic line is looked for behind the mark; the version test gets the line as it
    // stands.
    const QStringView sansMarque = premiere.startsWith(MarqueUtf8)
        ? QStringView(premiere).mid(MarqueUtf8.size())
        : QStringView(premiere);
    return sansMarque == TFileHeader::LigneMagique || EstLigneVersion(premiere);
}

} // namespace orvane
