#pragma once

#include <QString>

namespace orvane {

// Recognising a document body: its version line and its line ends.

// Two readers of the version line, on purpose: the body reader takes any
// line, as the format has always read it, while the recognition decides
// whether a file without the header is a document at all, where a lenient
// rule would take any text file for a document of the oldest layout.

// Layout number and case-data version as the body reader takes them from
// the first line of a body.
struct TLigneVersion
{
    int vbase = 0;
    int via = 0;
};

// Any line reads: without "_", or with a field that is not a number, as
// layout 0 and version 0 (field by field); trailing blanks are nothing.
TLigneVersion LireLigneVersion(const QString &ligne);

// Digits, optionally "_" and digits, trailing blanks ignored: the first line
// that makes a file without the document header a document.
bool EstLigneVersion(const QString &ligne);

// The first line of texte, up to its first CR or LF.
QString PremiereLigne(const QString &texte);

// texte has LF line ends and no CR LF at all, and with CR LF it would begin
// as a document does: after the header (enteteLue), or with the magic line
// (after a UTF-8 byte-order mark read as ANSI) or a version line.
bool FinsDeLigneLF(const QString &texte, bool enteteLue);

} // namespace orvane
