/*
 * Reads and computes expressions by operator precedence, with one operator stack and one operand
 * stack per expression level. lireTermes alternates operands and operators, reducing while the
 * operator just read does not outrank the one below it; the end marker has priority 0, so reading
 * it reduces everything left and stops the loop. LireOperande dispatches on the first character to
 * parentheses, variables, texts, names or numbers, recursing into LireExpression for nested parts.
 */
#include "evaluator/TEvaluateur.h"

#include "evaluator/Arithmetique.h"
#include "evaluator/Fonctions.h"

#include <algorithm>

namespace orvane {

namespace {

// Nested parentheses, arguments and indices recurse; past this depth the
// expression is refused rather than exhausting the stack.
constexpr int kProfondeurMax = 200;

// OTs only ever holds Toperateur nodes and ODs only Toperande nodes, which is what these casts
// rely on.
Toperateur *operateurEnHaut(const TPileTD &OTs)
{
    return static_cast<Toperateur *>(OTs.sommet);
}

Toperande *operandeEnHaut(const TPileTD &ODs)
{
    return static_cast<Toperande *>(ODs.sommet);
}

} // namespace

int TEvaluateur::LireExpression(Tvaleur &resultat, bool blancsFinissent)
{
    // Depth counts nested LireExpression calls, so the 201st nested level fails.
    if (FProfondeur >= kProfondeurMax)
        return lecErreur;
    ++FProfondeur;
    struct Sortie {
        int &p;
        // Decrements on every return path, failures included.
        ~Sortie() { --p; }
    } sortie{FProfondeur};

    lecteur.sauterBlancs();
    const qsizetype P0 = lecteur.pos;
    TPileTD OTs, ODs;
    const int code = lireTermes(OTs, ODs, blancsFinissent);
    if (code != lecOK) {
        // On failure the reader goes back to the first non-blank character of this expression.
        lecteur.pos = P0;
        return code;
    }
    // After the end marker's reductions the top operand holds the value.
    resultat = operandeEnHaut(ODs)->Valopd;
    lecteur.sauterBlancs();
    return lecOK;
}

int TEvaluateur::lireTermes(TPileTD &OTs, TPileTD &ODs, bool blancsFinissent)
{
    if (auto prefixe = lecteur.LirePrefixe(blancsFinissent))
        OTs.empiler(std::move(prefixe));
    for (;;) {
        Tvaleur v;
        const int code = LireOperande(v, blancsFinissent);
        if (code != lecOK)
            return code;
        // Trace "1+2*3": '+' then '*' are pushed since 5 outranks 4; the end marker then reduces
        // 2*3 to 6 and 1+6 to 7.
        ODs.empiler(std::make_unique<Toperande>(std::move(v)));

        // A prefix operator binds tighter than any infix one.
        if (Toperateur *haut = operateurEnHaut(OTs); haut != nullptr && haut->posUnaire) {
            if (!operandeEnHaut(ODs)->execop(haut, OTs.sommet, ODs.sommet))
                return lecErreur;
        }

        auto infixe = lecteur.LireOperateur(blancsFinissent);
        Toperateur *pousse = infixe.get();
        OTs.empiler(std::move(infixe));
        // Equal priorities group from the left.
        while (pousse->chn != nullptr) {
            auto *dessous = static_cast<Toperateur *>(pousse->chn);
            // "8-3-2" reduces 8-3 when the second '-' arrives, giving 3; "2^3^2" likewise computes
            // (2^3)^2.
            if (pousse->priorite() > dessous->priorite())
                break;
            if (!operandeEnHaut(ODs)->execop(dessous, OTs.sommet, ODs.sommet))
                return lecErreur;
        }

        if (auto prefixe = lecteur.LirePrefixe(blancsFinissent))
            OTs.empiler(std::move(prefixe));
        // The top is the infix operator or end marker just pushed, or a prefix of priority 255
        // still waiting for its operand.
        if (operateurEnHaut(OTs)->priorite() == 0)
            return lecOK;
    }
}

int TEvaluateur::LireOperande(Tvaleur &operande, bool blancsFinissent)
{
    // With blancsFinissent no blank is skipped here, so a blank where an operand is due fails the
    // reading.
    if (!blancsFinissent)
        lecteur.sauterBlancs();
    if (lecteur.fin())
        return lecFin;
    const char16_t c = TLecteur::majuscule(lecteur.courant());
    if (c == u'(') {
        ++lecteur.pos;
        Tvaleur interieur;
        const int code = LireExpression(interieur, false);
        if (code != lecOK)
            return code;
        if (lecteur.courant() != u')')
            return lecteur.fin() ? lecFin : lecErreur;
        ++lecteur.pos;
        operande = std::move(interieur);
        return lecOK;
    }
    if (c == u'%')
        return LireVariable(operande);
    if (c == u'\'')
        return lecteur.LireChaine(operande);
    // Names try functions first and only lecErreur falls back to a variable, so lecFin from a
    // cut-off argument list is passed on.
    if (c == u'?' || TLecteur::lettre(c) || c == u'_') {
        const qsizetype debut = lecteur.pos;
        const int code = LireFonction(*this, operande);
        if (code != lecErreur)
            return code;
        lecteur.pos = debut;
        return LireVariable(operande);
    }
    // Anything else must begin a number.
    return lecteur.LireNombre(operande);
}

int TEvaluateur::LireVariable(Tvaleur &operande)
{
    if (!rappelVariable)
        return lecErreur;
    lecteur.sauterBlancs();
    QString nom;
    const char16_t c = lecteur.courant();
    // A "%" name keeps the "%", an optional second marker among %, #, & and :, then the
    // upper-cased name, so "%#abc" becomes "%#ABC".
    if (c == u'%') {
        nom += QChar(lecteur.prendre());
        const char16_t suivant = lecteur.courant();
        if (suivant == u'%' || suivant == u'#' || suivant == u'&' || suivant == u':')
            nom += QChar(lecteur.prendre());
        nom += lecteur.lireNom();
    } else if (TLecteur::lettre(c) || c == u'_') {
        nom = lecteur.lireNom();
    } else {
        return lecErreur;
    }

    std::int32_t nbIndices = 0;
    // Unwritten indices stay 1, and nbIndices is 0 when no brackets follow.
    TIndTbl indices{1, 1, 1};
    if (lecteur.courant() == u'[') {
        ++lecteur.pos;
        for (;;) {
            Tvaleur indice;
            if (LireExpression(indice, false) != lecOK)
                return lecErreur;
            // Each index is the val_I of its expression passed through Garder32Bits, so a real
            // index is accepted as an integer.
            indices[nbIndices++] = Garder32Bits(indice.val_I());
            const char16_t sep = lecteur.prendre();
            if (sep == u']')
                break;
            // After three indices a "," is refused, so a fourth index fails.
            if (sep != u',' || nbIndices == 3)
                return lecErreur;
        }
    }

    // The hook is asked only once the indices are read, so a failing index never calls it.
    std::unique_ptr<Tvaleur> valeur = rappelVariable(nom);
    if (!valeur)
        return lecErreur;
    valeur->Select(nbIndices, indices, true);
    operande = std::move(*valeur);
    return lecOK;
}

} // namespace orvane
