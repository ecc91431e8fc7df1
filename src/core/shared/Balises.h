#pragma once

#include <QString>

namespace orvane {

class IRichEdit;

// Inline markup of listing texts: "&&", a code character, an argument, "&".
// P plain (unbreakable blanks in HTML), \ Greek font, @ style and colour
// switches, # font, + superscript, - subscript; other codes vanish.

// Plain text: the text outside the codes and the arguments of P and \.
QString BalisesEnTexte(const QString &s);
// HTML fragment; ordinary text is copied as it stands (it may hold HTML).
QString BalisesEnHtml(const QString &s);
// Writes s at the control's caret with the attributes the codes give; the
// control is cleared first unless ajouter.
void BalisesEnRichEdit(IRichEdit &richEdit, const QString &s, bool ajouter);

} // namespace orvane
