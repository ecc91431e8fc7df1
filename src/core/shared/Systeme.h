#pragma once

#include <QString>

namespace orvane {

// The logon user's and the computer's names in upper case; on failure the
// system's text of the error is shown and the result is empty.
QString NomUtilisateur();
QString NomPoste();

// The system's text of an error code (errno here), trimmed, then " (code)".
QString TexteErreurSysteme(int code);
// French text of a file-system error (errno): the common causes an engineer
// meets in a save; the system's text for the others.
QString TexteErreurFichier(int code);
// French text of a shell or file-operation error code; "" for 0; the system's
// text for a code outside the table.
QString TexteErreurShell(int code);

// True on a 64-bit x86 system.
bool EstWindows64();

// "Révision a.b.c.d" from a version text of up to four numbers (missing ones
// are 0); "informations de révision non accessibles" when it holds none.
QString TexteRevision(const QString &version);
// Of this build's version.
QString TexteRevision();

// Parameters for a shell open: trimmed and, unless empty or already beginning
// with a double quote, wrapped in double quotes.
QString ParametresShell(const QString &params);

} // namespace orvane
