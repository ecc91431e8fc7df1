#pragma once

#include <QString>

namespace orvane {

class TDonneesAppli;
struct TData;
struct TDataCalq;

// The numeric inputs of a case exactly as its text image writes and reads
// them: the line of general data and the tracing line, without line ends.
// Reading applies no replacement.
QString LigneEntrees(const TData &d);
void LireLigneEntrees(QString l, TData &d);
QString LigneCalque(const TDataCalq &c);
void LireLigneCalque(QString l, TDataCalq &c);

// Makes a case's inputs exactly what its text image stores, so that what is
// calculated is what is saved and reopened: every number rounded as the image
// writes it, then a zero friction angle or zero search parameter replaced by
// its default. Call it wherever values enter a case (image reader, copy, the
// frame's read-back). Idempotent; the CRC is left to the caller.
void NormaliserEntrees(TDonneesAppli &DA);

} // namespace orvane
