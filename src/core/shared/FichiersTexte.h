#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

class QIODevice;

namespace orvane {

// Read access while other programs may read and write the file: the one mode
// every caller passes.
constexpr quint16 ModeOuvertureLecture = 0x40;

// Reads and decodes a whole text file. A missing or empty file gives "" and
// false. Permanent errors (no permission, a folder) raise at once; transient
// ones are retried within about two seconds, then raise (EErreur with the
// French reason). Returns the decoding flag of DecoderTexte.
bool ChargerFichierTexte(const QString &nom, QString &texte, int nbEssais, quint16 modeOuverture);
bool ChargerTexte(const QString &nom, QString &texte, quint16 modeOuverture = ModeOuvertureLecture);
bool ChargerTexteMode(const QString &nom, quint16 modeOuverture, QString &texte);

// Byte-order mark, else UTF-8 or Windows-1252 by content. True when decoded
// with a mark or from non-ASCII bytes.
bool DecoderTexte(const QByteArray &octets, QString &texte);
// 'A': Windows-1252 bytes; 'U': EF BB BF then UTF-8; any other mode: no bytes.
QByteArray EncoderTexte(const QString &texte, QChar mode);

// Replaces the file's whole content through a temporary file and an atomic
// rename; raises EErreur (the previous file intact) when it cannot.
void EcrireOctetsFichier(const QByteArray &octets, const QString &nom);
// The text in Windows-1252, no byte-order mark, line ends as they stand.
void RangerFichierTexte(const QString &texte, const QString &nom);

// The bytes up to the next CR; the byte after the CR is skipped too.
void LireLigneFlux(QIODevice &flux, QByteArray &ligne);
void LireFluxEnChaine(QIODevice &flux, QByteArray &s);
void EcrireChaineFlux(QIODevice &flux, const QByteArray &s);

} // namespace orvane
