// Reading the leading integer of a damaged window-placement text: a run of n
// digits (leading zeros, so the whole run is read), then the other bounds.
#include "shared/Placement.h"
#include "shared/Valeurs.h"

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

void BM_ExtraireEntier(benchmark::State &st)
{
    const QString texte = QString(st.range(0), u'0') + QStringLiteral("7 2 3 4");
    for (auto _ : st) {
        QString s = texte;
        int v = 0;
        benchmark::DoNotOptimize(ExtraireEntier(s, v));
        benchmark::DoNotOptimize(v);
    }
}

void BM_LireWinLTWH(benchmark::State &st)
{
    const QString texte = QStringLiteral("A") + QString(st.range(0), u'1') + QStringLiteral(" 2 3 4");
    for (auto _ : st) {
        QRect bornes;
        benchmark::DoNotOptimize(LireBornes(LireWinLTWH(texte).Bornes, bornes));
        benchmark::DoNotOptimize(bornes);
    }
}

} // namespace

BENCHMARK(BM_ExtraireEntier)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LireWinLTWH)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
