/*
 * Implements the evaluator's typed value. Every factory and resize goes through allouer, which
 * checks the shape, fills only the vector of the value's storage kind and resets the active
 * element to 0. The scalar readers and writers all act on eltactif0, the one piece of state shared
 * across calls. The indexed accessors move eltactif0 to the element they name. If the access
 * fails, they put the previous active element back; if it succeeds, the named element stays
 * active. Writers turn an undefined value into a scalar of the written type; readers never change
 * the type.
 */
#include "evaluator/Tvaleur.h"

#include "evaluator/Arithmetique.h"
#include "evaluator/ErreursValeur.h"
#include "shared/Nombres.h"

#include <algorithm>
#include <limits>

namespace orvane {

Tvaleur Tvaleur::CreateTyp(std::uint8_t type_)
{
    Tvaleur v;
    // A scalar is shape {1,1,1} with no dimensions, so it holds exactly one element, numbered 0.
    v.allouer(type_, 0, {1, 1, 1});
    return v;
}

Tvaleur Tvaleur::CreateTbl(std::uint8_t type_, std::int32_t ndim, const TIndTbl &ind)
{
    Tvaleur v;
    v.allouer(type_, ndim, ind);
    return v;
}

Tvaleur Tvaleur::CreateFrom(const Tvaleur &V_)
{
    return V_;
}

Tvaleur Tvaleur::CreateValX(long double X_)
{
    // The long double is narrowed to double, the only real storage.
    return CreateValD(static_cast<double>(X_));
}

Tvaleur Tvaleur::CreateValD(double D_)
{
    Tvaleur v = CreateTyp(tvReel);
    v.FReels[0] = D_;
    return v;
}

Tvaleur Tvaleur::CreateValI(std::int32_t I_)
{
    Tvaleur v = CreateTyp(tvEntier);
    v.FEntiers[0] = I_;
    return v;
}

Tvaleur Tvaleur::CreateVal(bool B_)
{
    Tvaleur v = CreateTyp(tvBooleen);
    v.FBooleens[0] = B_ ? 1 : 0;
    return v;
}

Tvaleur Tvaleur::CreateVal(const QString &S_)
{
    Tvaleur v = CreateTyp(tvChaine);
    v.FTextes[0] = S_;
    return v;
}

Tvaleur::TStockage Tvaleur::stockage() const
{
    switch (Ftypval) {
    case tvEntier: return TStockage::Entier;
    case tvReel: return TStockage::Reel;
    case tvBooleen: return TStockage::Booleen;
    case tvChaine:
    case tvChaineConst: return TStockage::Texte;
    default: return TStockage::Aucun;
    }
}

void Tvaleur::allouer(std::uint8_t type_, std::int32_t ndim, const TIndTbl &ind)
{
    // Only the dimension count is checked here; ind is used as given, so a scalar passes ndim 0
    // with sizes {1,1,1}.
    if (ndim < 0 || ndim > 3)
        throw EErrIndice::NombreIndices();
    // Sizes come from host code; a negative size or a count beyond 32 bits
    // would address outside the storage.
    std::int64_t n = 1;
    // The element count is the product of all three sizes, e.g. {2,3,1} gives 6; a size of 0 gives
    // an empty value whose every element access fails.
    for (std::int32_t s : ind) {
        if (s < 0)
            throw EErrIndice::Depassement();
        n *= s;
        if (n > std::numeric_limits<std::int32_t>::max())
            throw EErrIndice::Depassement();
    }
    // Building a fresh value and moving it in empties the vectors of the former type, so only the
    // new type's vector holds elements. A throw above leaves the object untouched.
    Tvaleur v;
    v.Ftypval = type_;
    v.nbdim = ndim;
    v.indices1 = ind;
    v.nbeltsdata = static_cast<std::int32_t>(n);
    v.eltactif0 = 0;
    const auto taille = static_cast<std::size_t>(n);
    switch (v.stockage()) {
    case TStockage::Entier: v.sizdataE = 8; v.FEntiers.assign(taille, 0); break;
    case TStockage::Reel: v.sizdataE = 8; v.FReels.assign(taille, 0.0); break;
    case TStockage::Booleen: v.sizdataE = 1; v.FBooleens.assign(taille, 0); break;
    case TStockage::Texte: v.sizdataE = 4; v.FTextes.assign(taille, QString()); break;
    case TStockage::Aucun: v.sizdataE = 0; break;
    }
    // The byte size is the element size times the count, e.g. 6 integers give 48. It is capped at
    // the 32-bit maximum, since the count alone is bounded, not this product.
    v.sizdata = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t(v.sizdataE) * n, std::numeric_limits<std::int32_t>::max()));
    *this = std::move(v);
}

void Tvaleur::devenirScalaire(std::uint8_t type_)
{
    allouer(type_, 0, {1, 1, 1});
}

void Tvaleur::exigerActif() const
{
    if (!actifValide())
        throw EErrIndice::AuDelaDesLimites();
}

std::int64_t Tvaleur::val_I() const
{
    // An active element outside the storage, as in an undefined value with no elements, is
    // reported as an assignment error by the numeric readers.
    if (!actifValide())
        throw EErrAffectation();
    switch (stockage()) {
    case TStockage::Entier: return FEntiers[eltactif0];
    case TStockage::Reel: return ReelVersEntier64(FReels[eltactif0]);
    case TStockage::Booleen: return FBooleens[eltactif0] != 0 ? 1 : 0;
    default: throw EErrAffectation();
    }
}

double Tvaleur::val_D() const
{
    if (!actifValide())
        throw EErrAffectation();
    switch (stockage()) {
    case TStockage::Entier: return static_cast<double>(FEntiers[eltactif0]);
    case TStockage::Reel: return FReels[eltactif0];
    case TStockage::Booleen: return FBooleens[eltactif0] != 0 ? 1.0 : 0.0;
    default: throw EErrAffectation();
    }
}

bool Tvaleur::val_B() const
{
    if (!actifValide())
        throw EErrAffectation();
    switch (stockage()) {
    case TStockage::Entier: return FEntiers[eltactif0] != 0;
    case TStockage::Reel: return FReels[eltactif0] != 0.0;
    case TStockage::Booleen: return FBooleens[eltactif0] != 0;
    default: throw EErrAffectation();
    }
}

QString Tvaleur::val_S() const
{
    // The type is checked before the active element, so a string read of a non-string fails as an
    // assignment error and a bad index as out of bounds.
    if (stockage() != TStockage::Texte)
        throw EErrAffectation();
    exigerActif();
    return FTextes[eltactif0];
}

void Tvaleur::val_I(std::int64_t v)
{
    // Only an undefined value changes type on write; a defined value keeps its type and refuses a
    // write it cannot store.
    if (valna())
        devenirScalaire(tvEntier);
    switch (stockage()) {
    case TStockage::Entier: exigerActif(); FEntiers[eltactif0] = v; break;
    // An integer written into a real value is stored converted to double; Boolean and string
    // values refuse it.
    case TStockage::Reel: exigerActif(); FReels[eltactif0] = static_cast<double>(v); break;
    default: throw EErrAffectation();
    }
}

void Tvaleur::val_D(double v)
{
    if (valna())
        devenirScalaire(tvReel);
    if (stockage() != TStockage::Reel)
        throw EErrAffectation();
    exigerActif();
    FReels[eltactif0] = v;
}

void Tvaleur::val_B(bool v)
{
    if (valna())
        devenirScalaire(tvBooleen);
    if (stockage() != TStockage::Booleen)
        throw EErrAffectation();
    exigerActif();
    FBooleens[eltactif0] = v ? 1 : 0;
}

void Tvaleur::val_S(const QString &v)
{
    if (valna())
        devenirScalaire(tvChaine);
    if (stockage() != TStockage::Texte)
        throw EErrAffectation();
    exigerActif();
    FTextes[eltactif0] = v;
}

void Tvaleur::AffecterScalaire(const Tvaleur &V_)
{
    // The target keeps its own type and converts the source to it; an undefined target does not
    // take the source's type.
    if (valtableau())
        throw EErrIndice::NombreIndices();
    switch (Ftypval) {
    case tvEntier: val_I(V_.val_I()); break;
    case tvReel: val_D(V_.val_D()); break;
    case tvBooleen: val_B(V_.val_B()); break;
    case tvChaine: val_S(V_.val_S()); break;
    // Any other type code, undefined and constant string included, leaves the value unchanged.
    default: break;
    }
}

std::int32_t Tvaleur::numeroElement(std::int32_t i1, std::int32_t i2, std::int32_t i3) const
{
    const std::int32_t ind[3] = {i1, i2, i3};
    for (int d = 0; d < 3; ++d) {
        // An index below 1 would address before the storage: refused as out
        // of range like one above the size.
        if (ind[d] > indices1[d] || ind[d] < 1)
            throw EErrIndice::Depassement();
    }
    // The first index varies fastest. For sizes {2,3,1}, indices (2,3,1) give (0*3+2)*2+1 = 5, the
    // last of 6 elements.
    const std::int64_t k = (std::int64_t(i3 - 1) * indices1[1] + (i2 - 1)) * indices1[0] + (i1 - 1);
    return static_cast<std::int32_t>(k);
}

void Tvaleur::Select(std::int32_t ndim, const TIndTbl &ind, bool checkdim)
{
    // With checkdim false, any count is accepted, but all three indices are still checked against
    // the sizes, so unused dimensions must be given as 1.
    if (checkdim && ndim != nbdim)
        throw EErrIndice::NombreIndices();
    eltactif0 = numeroElement(ind[0], ind[1], ind[2]);
}

void Tvaleur::SelectSuivant()
{
    // The increment stops at the 32-bit maximum so it cannot overflow. Stepping past the end
    // throws and leaves eltactif0 past the end, so callers test FinDuTableau first; with 6
    // elements, 5 becomes 6 and throws.
    if (eltactif0 < std::numeric_limits<std::int32_t>::max())
        ++eltactif0;
    if (eltactif0 >= nbeltsdata)
        throw EErrIndice::AuDelaDesLimites();
}

std::int32_t Tvaleur::NbElts(std::int32_t ixdim1) const
{
    // Dimensions are numbered 1 to 3; any other number has 0 elements rather than failing.
    if (ixdim1 < 1 || ixdim1 > 3)
        return 0;
    return indices1[ixdim1 - 1];
}

bool Tvaleur::SameSize(const Tvaleur &V) const
{
    // sizdata includes the element byte size, so a Boolean and an integer array of one shape
    // compare unequal.
    return sizdata == V.sizdata && nbdim == V.nbdim && indices1 == V.indices1;
}

void Tvaleur::SetSize(std::int32_t ndim, const TIndTbl &ind)
{
    // Resizing reallocates with the same type, so every element is reset to zero or empty and
    // element 0 becomes active.
    allouer(Ftypval, ndim, ind);
}

// The indexed accessors number elements as Select does; an index of 0 or
// below ends the list, the dimensions left out counting as index 1.
std::int32_t Tvaleur::numeroIndexe(std::int32_t i1, std::int32_t i2, std::int32_t i3) const
{
    TIndTbl ind{1, 1, 1};
    // Indices (3,0,7) give {3,1,1}: i3 is ignored once i2 ends the list.
    if (i1 > 0) {
        ind[0] = i1;
        if (i2 > 0) {
            ind[1] = i2;
            if (i3 > 0)
                ind[2] = i3;
        }
    }
    return numeroElement(ind[0], ind[1], ind[2]);
}

std::int64_t Tvaleur::GetVal_I(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1)
{
    // The active element is moved only after numeroIndexe succeeds, and it is restored if the
    // access throws.
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        return val_I();
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

double Tvaleur::GetVal_D(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        return val_D();
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

bool Tvaleur::GetVal_B(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        return val_B();
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

QString Tvaleur::GetVal_S(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        return val_S();
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

void Tvaleur::SetVal_I(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, std::int64_t value)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        val_I(value);
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

void Tvaleur::SetVal_D(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, double value)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        val_D(value);
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

void Tvaleur::SetVal_B(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, bool value)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        val_B(value);
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

void Tvaleur::SetVal_S(std::int32_t i1_1, std::int32_t i2_1, std::int32_t i3_1, const QString &value)
{
    const std::int32_t ancien = eltactif0;
    eltactif0 = numeroIndexe(i1_1, i2_1, i3_1);
    try {
        val_S(value);
    } catch (...) {
        eltactif0 = ancien;
        throw;
    }
}

QString Tvaleur::texteElement(std::int32_t k) const
{
    switch (stockage()) {
    case TStockage::Entier: return QString::number(FEntiers[k]);
    case TStockage::Reel: return ReelVersTexte(FReels[k]);
    case TStockage::Booleen: return FBooleens[k] != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TStockage::Texte: return FTextes[k];
    case TStockage::Aucun: break;
    }
    // An undefined value has no elements, so this text is returned for it in place of an element.
    return QStringLiteral("**indéfini**");
}

QString Tvaleur::formattxt()
{
    QString s;
    bool premier = true;
    // The loops run with i3 innermost, which is not storage order. For sizes {2,3,1}, the elements
    // are listed as numbers 0,2,4,1,3,5. An undefined value has sizes {0,0,0} and gives an empty
    // text.
    for (std::int32_t i1 = 1; i1 <= indices1[0]; ++i1)
        for (std::int32_t i2 = 1; i2 <= indices1[1]; ++i2)
            for (std::int32_t i3 = 1; i3 <= indices1[2]; ++i3) {
                eltactif0 = numeroElement(i1, i2, i3);
                if (!premier)
                    s += QLatin1Char(',');
                premier = false;
                s += texteElement(eltactif0);
            }
    return s;
}

} // namespace orvane
