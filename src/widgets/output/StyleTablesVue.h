#pragma once

#include <QString>

class QTextDocument;

namespace orvane {

// Gives the rich-text engine the table rules of a page's style sheet that its
// HTML reader leaves aside or misreads, so that the tables look as a browser
// draws them: the width and collapsed borders of the "table" rule, the border
// of the "td" / "th" rules and of each cell's class, a class's text-align
// over the cell's align attribute, and the browsers' one-pixel cell padding.
// doc holds html as the engine read it; only the document changes, so an
// edited page is copied as shown.
void AppliquerStyleTables(QTextDocument *doc, const QString &html, const QString &style);

} // namespace orvane
