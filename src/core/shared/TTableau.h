#pragma once

#include <cstddef>
#include <memory>

namespace orvane {

// Growable array of fixed-size records, copied in and out byte for byte. The
// capacity grows by a fixed increment, never by doubling, so that a table of
// a few records stays a few records long.
class TTableau
{
public:
    TTableau(int sizelt_, int increment_);
    virtual ~TTableau();

    TTableau(const TTableau &) = delete;
    TTableau &operator=(const TTableau &) = delete;

    int Add(const void *value);
    int Insert(int ix0, const void *value);
    // Address of element ix0 inside the block; "lecture hors tableau" outside.
    void *GetPtr(int ix0) const;
    void SetVal(int ix0, const void *value);
    int High() const { return nbelts - 1; }
    virtual void Clear();
    void SetLength(int nbelts_);
    void InitData(int nbelts_);
    void CopyData(const void *data_, int nbelts_);
    void CheckCompat(const TTableau &TT) const;
    void CopieDepuis(const TTableau &TT);
    std::unique_ptr<TTableau> Duplicata() const;

    int Sizelt() const { return sizelt; }
    int Increment() const { return increment; }
    int Count() const { return nbelts; }
    int Capacite() const { return siztbl; }

private:
    void Reallouer(int nouvelleCapacite);
    void FaireDeLaPlace();
    std::byte *Elt(int ix0) const { return data.get() + std::size_t(ix0) * std::size_t(sizelt); }

    int sizelt;
    int increment;
    int nbelts = 0;
    int siztbl = 0;
    std::unique_ptr<std::byte[]> data;
};

} // namespace orvane
