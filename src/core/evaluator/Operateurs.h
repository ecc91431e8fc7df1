#pragma once

#include "evaluator/Tvaleur.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Operator codes; the high four bits give the family.
namespace codeop {
constexpr std::uint8_t Fin = 0x00;
constexpr std::uint8_t Plus = 0x10;
constexpr std::uint8_t Moins = 0x11;
constexpr std::uint8_t Fois = 0x12;
constexpr std::uint8_t Divise = 0x13;
constexpr std::uint8_t Div = 0x14;
constexpr std::uint8_t Mod = 0x15;
constexpr std::uint8_t Puiss = 0x16;
constexpr std::uint8_t Egal = 0x20;
constexpr std::uint8_t Different = 0x21;
constexpr std::uint8_t Inferieur = 0x22;
constexpr std::uint8_t Superieur = 0x23;
constexpr std::uint8_t InferieurEgal = 0x24;
constexpr std::uint8_t SuperieurEgal = 0x25;
constexpr std::uint8_t Ou = 0x30;
constexpr std::uint8_t Ouex = 0x31;
constexpr std::uint8_t Et = 0x32;
constexpr std::uint8_t Non = 0x33;
constexpr std::uint8_t Concat = 0x40;

constexpr std::uint8_t FamArith = 0x10;
constexpr std::uint8_t FamComparaison = 0x20;
constexpr std::uint8_t FamLogique = 0x30;
constexpr std::uint8_t FamConcat = 0x40;
} // namespace codeop

// Node of a singly linked stack; a stack is a pointer to its top node.
class TTD
{
public:
    virtual ~TTD() = default;
    TTD *chn = nullptr;

    // Pushes this node on TDs, which takes ownership of it.
    void inserer(TTD *&TDs);
    // Unlinks this node from TDs wherever it stands, and destroys it.
    void oter(TTD *&TDs);
};

// Owner of one stack: whatever is left on it is destroyed with it, so that a
// fault in the middle of an evaluation leaks nothing.
class TPileTD
{
public:
    TPileTD() = default;
    TPileTD(const TPileTD &) = delete;
    TPileTD &operator=(const TPileTD &) = delete;
    ~TPileTD();

    void empiler(std::unique_ptr<TTD> noeud);
    TTD *sommet = nullptr;
};

class Toperateur : public TTD
{
public:
    explicit Toperateur(std::uint16_t op_, bool posUnaire_ = false)
        : op(op_)
        , posUnaire(posUnaire_)
    {
    }

    std::uint16_t op; // priority * 256 + operator code
    bool posUnaire;   // used as a prefix operator

    bool unaire() const;
    int priorite() const { return posUnaire ? 255 : op / 256; }
    std::uint8_t codeop() const { return static_cast<std::uint8_t>(op % 256); }

    // Prefix: changes ODr (which is OD1) in place. Infix: ODr becomes OD1 op
    // OD2. False, nothing changed, when the operand types do not fit.
    bool resultat(Tvaleur &ODr, const Tvaleur &OD1, const Tvaleur &OD2) const;

private:
    bool prefixe(Tvaleur &v) const;
    bool infixe(const Tvaleur &a, const Tvaleur &b, Tvaleur &r) const;
};

class Toperande : public TTD
{
public:
    explicit Toperande(Tvaleur v)
        : Valopd(std::move(v))
    {
    }

    static std::unique_ptr<Toperande> CreateOpdD(double d);
    static std::unique_ptr<Toperande> CreateOpdI(std::int32_t i);
    static std::unique_ptr<Toperande> CreateOpdB(bool b);
    static std::unique_ptr<Toperande> CreateOpdS(const QString &s);
    static std::unique_ptr<Toperande> CreateFrom(const Tvaleur &v);

    Tvaleur Valopd;

    // Applies op with this operand (the top of ODs) as the right one, or the
    // only one for a prefix op; on success op leaves OTs and, for an infix op,
    // the left operand below this one leaves ODs.
    bool execop(Toperateur *op, TTD *&OTs, TTD *&ODs);
};

} // namespace orvane
