#pragma once

#include <QString>

namespace orvane {

// The text of an HTML page as a reader pastes it into a spreadsheet: table
// cells separated by TAB, rows and line breaks as CR LF, character
// references decoded, style elements and comments left out.
QString TexteDePageHtml(const QString &html);

} // namespace orvane
