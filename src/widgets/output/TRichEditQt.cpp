/*
 * Applies kept text attributes to a text edit: DefinirAttributs only stores them, and each later
 * InsererTexte writes text at the edit's cursor in that format, then moves the cursor past it and
 * scrolls it into view.
 */
#include "output/TRichEditQt.h"

#include <QTextCursor>
#include <QTextEdit>

namespace orvane {

TRichEditQt::TRichEditQt(QTextEdit *edit)
    : FEdit(edit)
{ }

void TRichEditQt::Effacer()
{
    FEdit->clear();
}

TAttributsTexte TRichEditQt::Attributs() const
{
    return FAttributs;
}

void TRichEditQt::DefinirAttributs(const TAttributsTexte &a)
{
    FAttributs = a;
}

void TRichEditQt::InsererTexte(const QString &texte)
{
    QTextCharFormat f;
    f.setFontWeight(FAttributs.Gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(FAttributs.Italique);
    f.setFontUnderline(FAttributs.Souligne);
    // Only the low 24 bits count as the colour, which is always opaque.
    f.setForeground(QColor::fromRgb(FAttributs.Couleur & 0xFFFFFF));
    if (!FAttributs.Police.isEmpty())
        f.setFontFamilies({ FAttributs.Police });
    if (FAttributs.TaillePt > 0)
        f.setFontPointSize(FAttributs.TaillePt);
    QTextCursor c = FEdit->textCursor();
    // CR LF pairs become single line breaks.
    c.insertText(QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), f);
    FEdit->setTextCursor(c);
    FEdit->ensureCursorVisible();
}

} // namespace orvane
