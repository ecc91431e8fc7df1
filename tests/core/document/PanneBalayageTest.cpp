// Memory running out in the middle of the sweep, while it records the lines
// found: the allocator of this test program (for all its tests) refuses, on
// demand only, any block from a given size up, which only the growing
// records of lines reach.
#include "ArcsEssai.h"
#include "DocumentFixtures.h"

#include "model/TDonneesAppli.h"
#include "shared/DialoguesScript.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

namespace {
// 0: every allocation as usual.
std::atomic<std::size_t> gRefusDes{0};

void *Allouer(std::size_t n)
{
    const std::size_t seuil = gRefusDes.load(std::memory_order_relaxed);
    if (seuil != 0 && n >= seuil)
        return nullptr;
    return std::malloc(n == 0 ? 1 : n);
}

void *AllouerOuLever(std::size_t n)
{
    if (void *p = Allouer(n))
        return p;
    throw std::bad_alloc();
}
} // namespace

// Every form that pairs with the ones below, so that no block crosses from
// one allocator to the other.
void *operator new(std::size_t n)
{
    return AllouerOuLever(n);
}
void *operator new[](std::size_t n)
{
    return AllouerOuLever(n);
}
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    return Allouer(n);
}
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept
{
    return Allouer(n);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

using namespace orvane;
using namespace orvane::test;

// The fault ends the sweep where it arose, the case keeps no result (not even
// those of the same data before), its tab shows a refusal and the message,
// under the tab's name, says why.
TEST(PanneBalayage, UnePanneDansUnEssaiArreteLeBalayageSansResultat)
{
    TDialoguesScriptPortee dlg;
    TDocTest d;
    TCalcul *c = d.Ajouter(QStringLiteral("Relevé"));
    TDonneesAppli &da = *c->DAP;
    ArcPleinCintreEssai(da, 13);
    da.Data.NbPtsPassage = 200;
    da.Data.NbPasEffort = 499;
    da.CalCRC();
    const std::int64_t essais = 200 * 500;

    // The lines of one joint in a block of 128 KiB: room for 8192 of them,
    // made once 4096 are recorded; no other block of the calculation comes
    // near that size.
    const std::size_t bloc = 128 * 1024;
    d.pb.CalculerTout();
    ASSERT_TRUE(da.ResultatsAJour());
    ASSERT_TRUE(dlg.Messages.isEmpty());
    ASSERT_GT(da.Data.NbFuniOk, 2 * 4096);
    ASSERT_EQ(da.Data.NbFuniTentes, essais);

    gRefusDes = bloc;
    d.pb.CalculerTout();
    gRefusDes = 0;

    EXPECT_GT(da.Data.NbFuniTentes, 0);
    EXPECT_LT(da.Data.NbFuniTentes, essais);
    EXPECT_EQ(da.IssuePresente(), TDonneesAppli::icRefus);
    EXPECT_FALSE(da.ResultatsAJour());
    EXPECT_EQ(c->EtatCalcul(), -1);
    EXPECT_EQ(da.ResultatCalcul(), 1); // the stored state stays, as after any stop
    EXPECT_EQ(da.RefusCalcul(), QStringLiteral("Mémoire insuffisante"));
    EXPECT_EQ(dlg.Messages, QStringList(QStringLiteral("Mémoire insuffisante")));
    EXPECT_EQ(dlg.Sujets, QStringList(QStringLiteral("Relevé")));
}
