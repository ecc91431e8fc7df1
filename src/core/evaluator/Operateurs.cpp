/*
 * Implements the operator and operand stacks of the precedence reader and the operators
 * themselves. Operators and operands are both TTD nodes owned by a TPileTD, and Toperande::execop
 * pops an operator together with its one or two operands, writing the result into the right
 * operand's node. Toperateur::resultat dispatches on the prefix flag and then on the family nibble
 * of the code to arithmetic, comparison, logic or concatenation, each of which refuses operand
 * kinds that do not fit.
 */
#include "evaluator/Operateurs.h"

#include "evaluator/Arithmetique.h"

#include <cmath>

namespace orvane {

void TTD::inserer(TTD *&TDs)
{
    chn = TDs;
    TDs = this;
}

void TTD::oter(TTD *&TDs)
{
    // Walking the links by address unlinks the top node and an inner node the same way; a node not
    // found on the stack is still destroyed.
    TTD **lien = &TDs;
    while (*lien != nullptr && *lien != this)
        lien = &(*lien)->chn;
    if (*lien == this)
        *lien = chn;
    chn = nullptr;
    // The node is deleted, so neither it nor any pointer to it may be used after this call.
    delete this;
}

TPileTD::~TPileTD()
{
    while (sommet != nullptr) {
        TTD *n = sommet;
        sommet = n->chn;
        delete n;
    }
}

void TPileTD::empiler(std::unique_ptr<TTD> noeud)
{
    // The raw list takes over the node, and TPileTD's destructor is what frees it.
    noeud.release()->inserer(sommet);
}

// Only NON, + and - can stand as prefixes; LirePrefixe relies on this test.
bool Toperateur::unaire() const
{
    const auto c = codeop();
    return c == codeop::Non || c == codeop::Plus || c == codeop::Moins;
}

bool Toperateur::resultat(Tvaleur &ODr, const Tvaleur &OD1, const Tvaleur &OD2) const
{
    if (posUnaire)
        return prefixe(ODr);
    // The infix result is built apart because ODr may be the same object as OD2, as in execop, and
    // must stay unchanged on failure.
    Tvaleur r;
    if (!infixe(OD1, OD2, r))
        return false;
    ODr = std::move(r);
    return true;
}

bool Toperateur::prefixe(Tvaleur &v) const
{
    switch (codeop()) {
    case codeop::Non:
        if (!v.valbool())
            return false;
        v.val_B(!v.val_B());
        return true;
    case codeop::Plus:
        // Unary plus leaves the value as it is and only checks that it is a number.
        return v.valnum();
    case codeop::Moins:
        if (v.valint())
            v.val_I(OpposeCirculaire(v.val_I()));
        else if (v.valdbl())
            v.val_D(-v.val_D());
        else
            return false;
        return true;
    default:
        return false;
    }
}

namespace {

Tvaleur entier(std::int64_t i)
{
    Tvaleur v = Tvaleur::CreateTyp(Tvaleur::tvEntier);
    v.val_I(i);
    return v;
}

// Code-unit order; a text comes before any longer text that begins with it.
int comparerTextes(const QString &a, const QString &b)
{
    // For example "AB" comes before "ABC", and "Z" before "a" since 0x5A is below 0x61.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a.at(i).unicode();
        const char16_t cb = b.at(i).unicode();
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool selonSigne(std::uint8_t code, int c)
{
    switch (code) {
    case codeop::Egal: return c == 0;
    case codeop::Different: return c != 0;
    case codeop::Inferieur: return c < 0;
    case codeop::Superieur: return c > 0;
    case codeop::InferieurEgal: return c <= 0;
    // SuperieurEgal, and any other code, falls here.
    default: return c >= 0;
    }
}

bool arithmetique(std::uint8_t code, const Tvaleur &a, const Tvaleur &b, Tvaleur &r)
{
    if (!a.valnum() || !b.valnum())
        return false;
    const bool entiers = a.valint() && b.valint();
    switch (code) {
    case codeop::Plus:
        // Two integers give a wrapping integer result; any real operand makes the result real.
        r = entiers ? entier(AdditionCirculaire(a.val_I(), b.val_I())) : Tvaleur::CreateValD(a.val_D() + b.val_D());
        return true;
    case codeop::Moins:
        r = entiers ? entier(SoustractionCirculaire(a.val_I(), b.val_I())) : Tvaleur::CreateValD(a.val_D() - b.val_D());
        return true;
    case codeop::Fois:
        r = entiers ? entier(ProduitCirculaire(a.val_I(), b.val_I())) : Tvaleur::CreateValD(a.val_D() * b.val_D());
        return true;
    case codeop::Divise:
        // Integer '/' divides in long double and returns an extended value, so 7 / 2 gives 3.5
        // rather than 3.
        if (entiers)
            r = Tvaleur::CreateValX(static_cast<long double>(a.val_I()) / static_cast<long double>(b.val_I()));
        else
            r = Tvaleur::CreateValD(a.val_D() / b.val_D());
        return true;
    case codeop::Div:
    case codeop::Mod: {
        // DIV and MOD always read both operands with val_I; the integer result is handed back as a
        // real when either operand is real.
        const std::int64_t q = code == codeop::Div ? QuotientEntier(a.val_I(), b.val_I())
                                                   : ResteEntier(a.val_I(), b.val_I());
        r = entiers ? entier(q) : Tvaleur::CreateValD(static_cast<double>(q));
        return true;
    }
    case codeop::Puiss:
        // '^' always yields a real, so 2 ^ 3 is the real 8.
        r = Tvaleur::CreateValD(Puissance(a.val_D(), b.val_D()));
        return true;
    default:
        return false;
    }
}

bool comparaison(std::uint8_t code, const Tvaleur &a, const Tvaleur &b, Tvaleur &r)
{
    int c = 0;
    if (a.valnum() && b.valnum()) {
        if (a.valint() && b.valint()) {
            const std::int64_t x = a.val_I(), y = b.val_I();
            c = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            // Mixed and real operands compare by their difference; a NaN difference makes '='
            // false and every other comparison true, so even two equal infinities differ.
            const double d = a.val_D() - b.val_D();
            if (std::isnan(d)) {
                r = Tvaleur::CreateVal(code != codeop::Egal);
                return true;
            }
            c = d < 0 ? -1 : (d > 0 ? 1 : 0);
        }
    } else if (a.valbool() && b.valbool()) {
        // Booleans order false before true.
        c = int(a.val_B()) - int(b.val_B());
    } else if (a.valstr() && b.valstr()) {
        c = comparerTextes(a.val_S(), b.val_S());
    } else {
        return false;
    }
    r = Tvaleur::CreateVal(selonSigne(code, c));
    return true;
}

bool logique(std::uint8_t code, const Tvaleur &a, const Tvaleur &b, Tvaleur &r)
{
    if (!a.valbool() || !b.valbool())
        return false;
    const bool x = a.val_B(), y = b.val_B();
    switch (code) {
    case codeop::Ou: r = Tvaleur::CreateVal(x || y); return true;
    case codeop::Ouex: r = Tvaleur::CreateVal(x != y); return true;
    case codeop::Et: r = Tvaleur::CreateVal(x && y); return true;
    default: return false; // "NON" has no two-operand form
    }
}

} // namespace

bool Toperateur::infixe(const Tvaleur &a, const Tvaleur &b, Tvaleur &r) const
{
    const std::uint8_t code = codeop();
    // The high nibble selects the family; Fin (0x00) belongs to none and fails.
    switch (code & 0xF0) {
    case codeop::FamArith: return arithmetique(code, a, b, r);
    case codeop::FamComparaison: return comparaison(code, a, b, r);
    case codeop::FamLogique: return logique(code, a, b, r);
    case codeop::FamConcat:
        // '&' joins two texts only, so '1' & 2 fails.
        if (code != codeop::Concat || !a.valstr() || !b.valstr())
            return false;
        r = Tvaleur::CreateVal(a.val_S() + b.val_S());
        return true;
    default:
        return false;
    }
}

std::unique_ptr<Toperande> Toperande::CreateOpdD(double d)
{
    return std::make_unique<Toperande>(Tvaleur::CreateValD(d));
}

std::unique_ptr<Toperande> Toperande::CreateOpdI(std::int32_t i)
{
    return std::make_unique<Toperande>(Tvaleur::CreateValI(i));
}

std::unique_ptr<Toperande> Toperande::CreateOpdB(bool b)
{
    return std::make_unique<Toperande>(Tvaleur::CreateVal(b));
}

std::unique_ptr<Toperande> Toperande::CreateOpdS(const QString &s)
{
    return std::make_unique<Toperande>(Tvaleur::CreateVal(s));
}

std::unique_ptr<Toperande> Toperande::CreateFrom(const Tvaleur &v)
{
    return std::make_unique<Toperande>(v);
}

bool Toperande::execop(Toperateur *op, TTD *&OTs, TTD *&ODs)
{
    if (op->posUnaire) {
        // A prefix operator rewrites Valopd in place.
        if (!op->resultat(Valopd, Valopd, Valopd))
            return false;
    } else {
        auto *gauche = static_cast<Toperande *>(chn);
        // The left operand is the node below this one on ODs; with none there the step fails.
        if (gauche == nullptr || !op->resultat(Valopd, gauche->Valopd, Valopd))
            return false;
        // The result already sits in this node, so only the left node is unlinked; op is unlinked
        // last, once nothing reads it.
        gauche->oter(ODs);
    }
    op->oter(OTs);
    return true;
}

} // namespace orvane
