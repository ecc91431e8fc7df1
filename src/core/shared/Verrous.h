#pragma once

#include <QByteArray>
#include <QString>

namespace orvane {

// Lock files that protect a document open for writing, shared between users
// and processes. The lock file lies beside the document; ownership is an
// advisory lock held on the open lock file, so a lock file that can be locked
// is stale (its owner ended) and is taken over.

// The document's full path with its file name (only) lower-cased (A-Z) and "~"
// inserted after the dot of its extension (".~" appended without one); "" for
// a blank name.
QString NomFichierVerrou(const QString &nom);

// The 65 bytes of a lock file: the length n (at most 64), the first n
// characters of the owner's name in the ANSI code page, then zero bytes.
QByteArray ContenuVerrou(const QString &proprietaire);

// Takes the access lock of document nom, writing the computer's name (mode 1)
// or the user's name (mode 2). True when this process holds it: a lock it
// already holds counts (each success wants its own release). A lock held by
// another process is retried for under two seconds, events served.
bool VerrouillerAccesAuFichier(const QString &nom, int mode);
// The same; on failure raison receives the French cause when the lock file
// could not be made at all (permission, missing folder...), and stays empty
// when another owner holds it.
bool VerrouillerAccesAuFichier(const QString &nom, int mode, QString &raison);
// Releases one hold of the lock of nom; the last one deletes the lock file,
// then closes it. Nothing when this process does not hold it.
void LibererAccesAuFichier(const QString &nom);
// Releases every lock of this process (at shutdown).
void LibererTousAccesFichiers();
// True when this process holds the lock of nom.
bool DetientAccesAuFichier(const QString &nom);
// True when another process holds the lock of nom; a lock of this process
// does not count, and nothing is taken or waited for.
bool AccesTenuAilleurs(const QString &nom);

} // namespace orvane
