/*
 * Stores records of sizelt bytes in one heap block of siztbl slots, of which nbelts are in use.
 * Only Reallouer and Clear replace the block: Reallouer copies the kept records into a fresh one.
 * Add and Insert grow the block by increment when it is full, and indexed access throws EErrTbl
 * outside 0..nbelts-1.
 */
#include "shared/TTableau.h"

#include "shared/Erreur.h"

#include <algorithm>
#include <cstring>

namespace orvane {

// A negative size becomes 0, so every byte copy is skipped. The increment is at least 1, so
// FaireDeLaPlace always adds room.
TTableau::TTableau(int sizelt_, int increment_)
    : sizelt(std::max(0, sizelt_))
    , increment(std::max(1, increment_))
{ }

TTableau::~TTableau()
{
    // Only our own Clear: a derived one is already gone at this point.
    TTableau::Clear();
}

void TTableau::Reallouer(int nouvelleCapacite)
{
    if (nouvelleCapacite <= 0) {
        data.reset();
        siztbl = 0;
        return;
    }
    std::unique_ptr<std::byte[]> bloc(
        new std::byte[std::size_t(nouvelleCapacite) * std::size_t(sizelt)]);
    // When shrinking, only the first nouvelleCapacite records survive; nbelts is the caller's to
    // adjust.
    const int garder = std::min(siztbl, nouvelleCapacite);
    if (garder > 0 && sizelt > 0)
        std::memcpy(bloc.get(), data.get(), std::size_t(garder) * std::size_t(sizelt));
    data = std::move(bloc);
    siztbl = nouvelleCapacite;
}

void TTableau::FaireDeLaPlace()
{
    // For example, with increment 10 and all 10 slots full, the block grows to 20 slots.
    if (nbelts >= siztbl)
        Reallouer(nbelts + increment);
}

int TTableau::Add(const void *value)
{
    FaireDeLaPlace();
    if (sizelt > 0)
        std::memcpy(Elt(nbelts), value, std::size_t(sizelt));
    // Returns the new record's index, then counts it.
    return nbelts++;
}

int TTableau::Insert(int ix0, const void *value)
{
    // Any index outside the records, including -1 and nbelts, appends instead and returns the new
    // last index.
    if (ix0 < 0 || ix0 >= nbelts)
        return Add(value);
    FaireDeLaPlace();
    if (sizelt > 0) {
        // memmove because the ranges overlap: the nbelts - ix0 records from ix0 on shift up one
        // slot, into room that FaireDeLaPlace ensured.
        std::memmove(Elt(ix0 + 1), Elt(ix0), std::size_t(nbelts - ix0) * std::size_t(sizelt));
        std::memcpy(Elt(ix0), value, std::size_t(sizelt));
    }
    ++nbelts;
    return ix0;
}

void *TTableau::GetPtr(int ix0) const
{
    if (ix0 < 0 || ix0 >= nbelts)
        throw EErrTbl(QStringLiteral("lecture hors tableau"));
    return Elt(ix0);
}

void TTableau::SetVal(int ix0, const void *value)
{
    if (ix0 < 0 || ix0 >= nbelts)
        throw EErrTbl(QStringLiteral("écriture hors tableau"));
    if (sizelt > 0)
        std::memcpy(Elt(ix0), value, std::size_t(sizelt));
}

void TTableau::Clear()
{
    data.reset();
    nbelts = 0;
    siztbl = 0;
}

void TTableau::SetLength(int nbelts_)
{
    // A negative length empties the array rather than reaching outside it.
    if (nbelts_ <= 0) {
        nbelts = 0;
        return;
    }
    if (nbelts_ > siztbl)
        Reallouer(nbelts_);
    nbelts = nbelts_;
}

void TTableau::InitData(int nbelts_)
{
    Reallouer(nbelts_);
    // nbelts follows the capacity, so a count of zero or less leaves the array empty.
    nbelts = siztbl;
    if (siztbl > 0 && sizelt > 0)
        std::memset(data.get(), 0, std::size_t(siztbl) * std::size_t(sizelt));
}

void TTableau::CopyData(const void *data_, int nbelts_)
{
    // Clearing first means Reallouer has no old records to copy.
    Clear();
    Reallouer(nbelts_);
    nbelts = siztbl;
    if (siztbl > 0 && sizelt > 0)
        std::memcpy(data.get(), data_, std::size_t(siztbl) * std::size_t(sizelt));
}

void TTableau::CheckCompat(const TTableau &TT) const
{
    if (TT.sizelt != sizelt)
        throw EErrTbl(QStringLiteral("tailles incompatibles pour le cumul"));
}

void TTableau::CopieDepuis(const TTableau &TT)
{
    CheckCompat(TT);
    if (&TT == this)
        return;
    Clear();
    increment = TT.increment;
    // The source's capacity is copied too, not only its count.
    Reallouer(TT.siztbl);
    nbelts = TT.nbelts;
    if (nbelts > 0 && sizelt > 0)
        std::memcpy(data.get(), TT.data.get(), std::size_t(nbelts) * std::size_t(sizelt));
}

std::unique_ptr<TTableau> TTableau::Duplicata() const
{
    // The copy keeps sizelt and increment but is always a plain TTableau.
    auto t = std::make_unique<TTableau>(sizelt, increment);
    t->CopieDepuis(*this);
    return t;
}

} // namespace orvane
