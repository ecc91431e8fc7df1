#pragma once

#include <QStringList>

namespace orvane {

class TFBaseM2;

// Builds the application's windows in their start order (the main window,
// then the summary, generator, tracing, import and colour windows), starts
// the main window with arguments as the command line (the document to open,
// switches) and shows it. The caller owns the main window; the others are
// its children.
TFBaseM2 *DemarrerAppli(const QStringList &arguments);

} // namespace orvane
