#pragma once

#include "evaluator/Operateurs.h"
#include "evaluator/Tvaleur.h"

#include <QString>

#include <memory>

namespace orvane {

// Outcome of every reading step of the evaluator.
enum : int {
    lecFin = 0,      // the text ended where more was needed
    lecOK = 1,
    lecErreur = 255, // any other failure
};

// Reads an expression text character by character and turns runs of it into
// operators and literals. Positions are 0-based here; the character past the
// end reads as 0.
class TLecteur
{
public:
    TLecteur(const QString &texte, qsizetype pos)
        : FTexte(texte)
        , pos(pos)
    {
    }

    const QString &texte() const { return FTexte; }
    char16_t courant() const { return pos < FTexte.size() ? FTexte.at(pos).unicode() : char16_t(0); }
    bool fin() const { return pos >= FTexte.size(); }
    char16_t prendre();
    void sauterBlancs();

    static char16_t majuscule(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
    static bool lettre(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
    static bool chiffre(char16_t c) { return c >= u'0' && c <= u'9'; }
    static bool carNom(char16_t c) { return lettre(c) || chiffre(c) || c == u'_'; }

    // Longest run of letters, digits and "_", upper-cased.
    QString lireNom();

    // An infix operator, or the end marker (code 0) with the position back
    // where it was when none follows.
    std::unique_ptr<Toperateur> LireOperateur(bool blancsFinissent);
    // "NON", "+" or "-" as a prefix operator, or none (position unchanged).
    std::unique_ptr<Toperateur> LirePrefixe(bool blancsFinissent);

    int LireChaine(Tvaleur &v);
    int LireNombre(Tvaleur &v);

private:
    const QString &FTexte;

public:
    qsizetype pos; // current position, 0-based
};

} // namespace orvane
