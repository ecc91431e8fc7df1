#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace orvane {

// Names the document component derives from a document's path.

// p as a full native path, relative parts resolved against the current folder
// (links are not followed); "" for a blank text.
QString CheminComplet(const QString &p);

// Extension of the file-name part, from its last dot on ("" when none).
QString ExtensionNom(const QString &chemin);

// Backup name of document chemin under the rule extBak: with a leading "+" the
// backup extension follows the whole name ("+bak": "pont.OVR.bak"), without it
// it replaces the extension ("bak": "pont.bak"); leading dots and blanks of the
// extension are ignored.
QString NomBak(const QString &chemin, const QString &extBak);

// The name a save dialog's answer becomes under filtre (pairs of a description
// and a pattern separated by "|"), indexFiltre being the chosen entry counted
// from 1: an extension that a pattern of the filter lists is dropped and the
// extension of the chosen entry's first pattern is put in its place; the case
// the user typed is kept when the extension stays the same, and a pattern
// without a plain extension ("*.*") leaves the name as typed.
QString NomEnregistrerSous(const QString &choisi, const QString &filtre, int indexFiltre);

// filtre in the form the file dialogs read: "description (patterns)" entries
// separated by ";;"; a description without its patterns gets them.
QString FiltreDialogue(const QString &filtre);

// Name of the autosave copy of a document; a document never written gets
// "non enregistré.<ext>.SVG" in the current folder.
QString NomCopieSvgAuto(const QString &pathF, const QString &extension);

// Whether a and b name one file: the same full path, or one existing file
// however written.
bool MemeChemin(const QString &a, const QString &b);

// Name proposed for what was read of a damaged document, beside it and with
// the documents' extension: "pont (récupéré).OVR", else "pont (récupéré
// 2).OVR"... the first free one; a copy "pont.OVR.bak" gives "pont.OVR
// (récupéré).OVR".
QString NomRecupere(const QString &chemin, const QString &extension);

// Whether a copy may go to nom, pris telling whether a file is there.
using TChoixNom = std::function<bool(const QString &nom, bool pris)>;

// The name a backup or autosave copy takes instead of chemin, which it may
// not replace: the first " (n)" before its extension, n from 2 ("pont.OVR
// (2).bak"), that choix accepts (by default one that names no file); "" when
// none of the first 999 is accepted.
QString NomCopieAutre(const QString &chemin, const TChoixNom &choix = {});

// chemin when choix accepts it (by default when it names no file), else
// NomCopieAutre.
QString NomCopieLibre(const QString &chemin, const TChoixNom &choix);

// chemin and those of its " (n)" names that name files, in that order.
QStringList NomsCopiesPresentes(const QString &chemin);

// Comma text: entries separated by ",", an entry holding a blank, a control
// character, a comma or a double quote is written between double quotes
// (inner quotes doubled).
QString TexteVirgule(const QStringList &entrees);
// Reads comma text back; unquoted blanks also separate entries.
QStringList ListeVirgule(const QString &texte);

} // namespace orvane
