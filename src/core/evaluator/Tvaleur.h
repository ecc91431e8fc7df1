#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orvane {

// Sizes of the three dimensions of an array, or 1-based indices into it.
using TIndTbl = std::array<std::int32_t, 3>;

// Typed value of the evaluator: undefined, 64-bit integer, double, Boolean or
// string, optionally an array of up to three dimensions whose elements all
// have the one type. Every scalar read and write acts on the active element.
class Tvaleur
{
public:
    // Type codes; they are bits, and the tests below use them as masks.
    static constexpr std::uint8_t tvIndefini = 0;
    static constexpr std::uint8_t tvEntier = 1;
    static constexpr std::uint8_t tvReel = 2;
    static constexpr std::uint8_t tvBooleen = 4;
    static constexpr std::uint8_t tvChaine = 8;
    static constexpr std::uint8_t tvChaineConst = 16;

    // Undefined, without any shape or element.
    Tvaleur() = default;
    virtual ~Tvaleur() = default;
    Tvaleur(const Tvaleur &) = default;
    Tvaleur &operator=(const Tvaleur &) = default;
    Tvaleur(Tvaleur &&) noexcept = default;
    Tvaleur &operator=(Tvaleur &&) noexcept = default;

    static Tvaleur CreateTyp(std::uint8_t type_);
    static Tvaleur CreateTbl(std::uint8_t type_, std::int32_t ndim, const TIndTbl &ind);
    static Tvaleur CreateFrom(const Tvaleur &V_);
    static Tvaleur CreateValX(long double X_);
    static Tvaleur CreateValD(double D_);
    static Tvaleur CreateValI(std::int32_t I_);
    static Tvaleur CreateVal(long double X_) { return CreateValX(X_); }
    static Tvaleur CreateVal(double D_) { return CreateValD(D_); }
    static Tvaleur CreateVal(std::int32_t I_) { return CreateValI(I_); }
    static Tvaleur CreateVal(bool B_);
    static Tvaleur CreateVal(const QString &S_);
    // A character literal would otherwise silently become a Boolean.
    static Tvaleur CreateVal(const char *) = delete;

    bool valna() const { return Ftypval == 0; }
    bool valint() const { return (Ftypval & 1) != 0; }
    bool valdbl() const { return (Ftypval & 2) != 0; }
    bool valnum() const { return (Ftypval & 3) != 0; }
    bool valbool() const { return Ftypval == 4; }
    bool valalg() const { return (Ftypval & 7) != 0; }
    bool valstr() const { return (Ftypval & 24) != 0; }
    bool valconststr() const { return (Ftypval & 16) != 0; }
    bool valtableau() const { return nbdim > 0; }
    bool typOK(std::uint8_t typval_) const { return (Ftypval & typval_) != 0; }

    std::uint8_t TypeVal() const { return Ftypval; }
    std::int32_t NbDimTbl() const { return nbdim; }

    // Readers of the active element.
    std::int64_t val_I() const;
    double val_D() const;
    bool val_B() const;
    QString val_S() const;

    // Writers of the active element; an undefined value takes the written type.
    void val_I(std::int64_t v);
    void val_D(double v);
    void val_B(bool v);
    void val_S(const QString &v);

    void Assign(const Tvaleur &V_) { *this = V_; }
    void AffecterScalaire(const Tvaleur &V_);

    void Select(std::int32_t ndim, const TIndTbl &ind, bool checkdim);
    void SelectSuivant();
    bool FinDuTableau() const { return eltactif0 == nbeltsdata - 1; }
    std::int32_t NbElts(std::int32_t ixdim1) const;
    bool SameSize(const Tvaleur &V) const;
    void SetSize(std::int32_t ndim, const TIndTbl &ind);

    std::int64_t GetVal_I(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1);
    double GetVal_D(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1);
    bool GetVal_B(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1);
    QString GetVal_S(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1);
    void SetVal_I(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, std::int64_t value);
    void SetVal_D(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, double value);
    void SetVal_B(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, bool value);
    void SetVal_S(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, const QString &value);

    // Every element, separated by ","; the last element listed stays active.
    QString formattxt();

private:
    enum class TStockage { Aucun, Entier, Reel, Booleen, Texte };
    TStockage stockage() const;
    void allouer(std::uint8_t type_, std::int32_t ndim, const TIndTbl &ind);
    void devenirScalaire(std::uint8_t type_);
    bool actifValide() const { return eltactif0 >= 0 && eltactif0 < nbeltsdata; }
    void exigerActif() const;
    std::int32_t numeroElement(std::int32_t i1, std::int32_t i2, std::int32_t i3) const;
    std::int32_t numeroIndexe(std::int32_t i1, std::int32_t i2, std::int32_t i3) const;
    QString texteElement(std::int32_t k) const;

    std::uint8_t Ftypval = 0;
    std::int32_t nbdim = 0;
    std::int32_t sizdataE = 0;
    std::int32_t sizdata = 0;
    std::int32_t nbeltsdata = 0;
    std::int32_t eltactif0 = 0;
    TIndTbl indices1{0, 0, 0};
    // Only the vector of the value's own type holds elements.
    std::vector<std::int64_t> FEntiers;
    std::vector<double> FReels;
    std::vector<std::uint8_t> FBooleens;
    std::vector<QString> FTextes;
};

// Argument list of a function call.
using TValArray = std::vector<Tvaleur>;

} // namespace orvane
