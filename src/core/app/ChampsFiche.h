#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace orvane {

class TDonneesAppli;
class TEntreesCas;

// Kinds of the case frame's bound fields.
enum TTypeChampFiche { tcTexte, tcReel, tcEntier, tcMemo };

// Where a field's value lives in a case: read from any case, written only
// into its inputs open for change (TDonneesAppli::ModifierEntrees).
template <class T>
struct TAccesChamp
{
    const T *(*Lire)(const TDonneesAppli &) = nullptr;
    T *(*Ecrire)(TEntreesCas &) = nullptr;
};

// One bound field of the case frame: what it shows, where its value lives in
// a case and how it checks and formats it. Exactly one accessor is set, the
// one of its kind.
struct TChampFiche
{
    QString Nom;       // control name
    QString Libelle;   // caption of its label; empty for the memos
    QString Membre;    // the case value it edits
    TTypeChampFiche Type;
    QString Format;    // display format of decimals
    QString ValMin;    // limits as the typed field takes them (a text: its
                       // least length)
    QString ValMax;
    QString URtext;    // undo label of a change of the field
    QString Bulle;     // hint of its label
    TAccesChamp<QString> Texte {};
    TAccesChamp<double> Reel {};
    TAccesChamp<std::int32_t> Entier {};
    QString Partie {}; // which of the two fields under one caption ("G",
                       // "à droite"); empty for a field alone
};

// The field as the user sees it, for messages: its caption without the
// trailing colon, followed by its part when two fields share the caption.
QString LibelleAffiche(const TChampFiche &c);

// The case frame's 17 typed fields, then its two memos, in screen order.
const std::vector<TChampFiche> &ChampsFiche();
// The field of that control name, or null.
const TChampFiche *ChampFiche(const QString &nom);

// Characters a decimal or an integer field accepts (upper-cased, no blank).
extern const QString CaracteresReel;   // "-+.0123456789E"
extern const QString CaracteresEntier; // "-+0123456789"

} // namespace orvane
