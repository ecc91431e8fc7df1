#pragma once

#include <QList>
#include <QString>

namespace orvane {

class TCalcul;

// The summary of the cases of a document, one row per case in the order of
// the tabs: trial counts, range of the greatest stress and of the thrust
// over the accepted trials. A case that accepted no trial has no range: it
// shows "-" there. A case whose last calculation was not made on the data it
// holds now (refused, stopped, or never made) shows "-" in every column.

// Boxed fixed-width text, lines ended by CR LF: 101 characters wide, more
// when a tab name has 16 characters or more (its column widens, so that a
// blank stands before every name).
QString TexteSynthese(const QList<TCalcul *> &cas);
// TAB-separated table for a spreadsheet, lines ended by CR LF.
QString TableauSynthese(const QList<TCalcul *> &cas);

} // namespace orvane
