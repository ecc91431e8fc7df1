#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace orvane {

// The text layer every stored format is built and read with. Positions are
// 0-based QString indices inside, but PosNum answers 1-based positions as the
// formats count them; fields and lines are numbered from 0. Lines are
// separated by CR LF only (an LF alone is no line end).

// --- Locating and counting ---------------------------------------------------

// Non-overlapping occurrences of sub starting at or before 1-based position
// limite (0: the whole of s); an empty sub gives 0.
int NbOccurrences(const QString &s, const QString &sub, int limite = 0);
// 0 for an empty s, else the number of delimiters + 1.
int NbChamps(const QString &s, const QString &delim);
int NbLignes(const QString &s);
// 1-based start of field n; 0 when s is empty or has no field n.
// Raises "PosNum : index négatif" for n < 0.
int PosNum(int n, const QString &s, const QString &delim);
// Index of the first field equal to item (case-sensitive), -1 when none.
int IndexChamp(const QString &item, const QString &liste, const QString &delim);

// --- Reading one field ---------------------------------------------------------

// Field n, or "" when there is none. Raises "PosNum : index négatif" for n < 0.
QString ChampNum(int n, const QString &s, const QString &delim);
QString ChampNumCar(int n, const QString &s, QChar c);
QString LigneNum(int n, const QString &s);

// --- Editing a list (the list argument is left unchanged) ----------------------

// Inserts (or replaces) field n, extending the list with empty fields when it
// is shorter. Raises "StrInserer : index négatif" for n < 0.
QString StrInserer(int n, const QString &valeur, const QString &liste, const QString &delim,
                   bool remplacer);
QString StrInsererCar(int n, const QString &valeur, const QString &liste, QChar c);
QString StrRemplacerCar(int n, const QString &valeur, const QString &liste, QChar c);
QString LigneInserer(int n, const QString &valeur, const QString &texte);
QString LigneRemplacer(int n, const QString &valeur, const QString &texte);
// liste + delim + item (item alone for an empty list); with unique, the list is
// returned unchanged when a field already equals item.
QString AjouterChamp(const QString &item, const QString &liste, const QString &delim, bool unique);
QString AjouterChampCar(const QString &item, const QString &liste, QChar c, bool unique);
QString AjouterLigneTexte(const QString &ligne, const QString &texte, bool unique);
// Deletes field n and one adjoining delimiter. Raises "StrSupp : index négatif"
// for n < 0 and "StrSupp:index après la fin" past the end.
QString StrSupp(int n, const QString &liste, const QString &delim);
QString StrSuppCar(int n, const QString &liste, QChar c);
QString LigneSupp(int n, const QString &texte);

// --- Keys and values -----------------------------------------------------------

// The rest of the first field that begins with cle + sep (not trimmed), "" when
// none; ignorerCasse compares with A-Z lower-cased.
QString ValeurCle(const QString &cle, const QString &liste, const QString &delim,
                  bool ignorerCasse, QChar sep);
QString ValeurCleLigne(const QString &cle, const QString &texte, bool ignorerCasse, QChar sep);
// "cle=valeur" lines, key case-insensitive; defaut when absent or not a number.
int ValeurCleEntier(const QString &cle, const QString &texte, int defaut);
double ValeurCleReel(const QString &cle, const QString &texte, double defaut);

// --- Token readers: each removes what it returns from the front of s ----------

QString ExtrairePremier(QString &s, const QString &delim);
QString ExtrairePremierCar(QString &s, QChar c);
QString ExtraireLigne(QString &s);
QString ExtraireChampTab(QString &s);
QString ExtraireChampBlanc(QString &s);
// Text up to the first blank; what remains is then trimmed on the left.
QString ExtraireMot(QString &s);
QString ExtraireDebut(QString &s, int n);
double LireReelTab(QString &s);
double LireReelMot(QString &s);
int LireEntierTab(QString &s, int defaut);
int LireEntierMot(QString &s, int defaut);
// Read as a 32-bit integer; on failure the low 32 bits of defaut, sign-extended.
qint64 LireEntier64Tab(QString &s, qint64 defaut);
// True only for a field reading "T" (trimmed, any case).
bool LireBoolTab(QString &s);
// From the other end: the text after the last delimiter; s is cut before it.
QString ExtraireDernier(QString &s, const QString &delim);
QString ExtraireDernierCar(QString &s, QChar c);

// --- Small conversions -----------------------------------------------------------

// Every line end (CR LF, LF or CR alone) made CR LF, as the line readers
// expect; for texts from the clipboard or a window.
QString LignesCRLF(const QString &s);
// Removes every U+0020 and U+00A0.
QString SupprimerEspaces(const QString &s);
// Lower case for A-Z only.
QChar MinusculeCar(QChar c);
// Exactly 8 upper-case hexadecimal digits (two's complement).
QString EntierVersHex(int v);
// Hexadecimal digits of either case fitting 32 bits; 0 otherwise.
int HexVersEntier(const QString &s);

// --- Comment lines (";" as the first non-blank character) ----------------------

// Takes lines off texte until a significant one, returned as read in ligne;
// "" when texte runs out.
void LigneSignificative(QString &texte, bool sauterBlancs, QString &ligne);
// Every significant line, each followed by CR LF.
QString SansCommentaires(const QString &texte, bool sauterBlancs);

// --- Framed blocks ("< délimstr X >" markers) ------------------------------------

QString DelimiterTexte(const QString &texte, bool enLigne);
// Takes the framed block at the front of s off s and returns its text.
QString ExtraireTexteDelimite(QString &s, bool enLigne);
// The same; ferme tells whether the block had its closing marker (false also
// when s held nothing).
QString ExtraireTexteDelimite(QString &s, bool enLigne, bool &ferme);

// --- Byte coder: each byte as two letters A-P ----------------------------------

// mode 'C': lettres from octets; 'D': octets from lettres. Any other mode raises
// "paramètre CD faux dans l'appel à CoderDecoderTexte".
void CoderDecoderTexte(QByteArray &octets, QByteArray &lettres, QChar mode);
QByteArray CoderDecoderChaine(const QByteArray &s, QChar mode);

} // namespace orvane
