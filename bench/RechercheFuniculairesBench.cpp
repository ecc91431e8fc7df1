// Speed of the thrust-line search on semicircular arches.
#include "ArcsEssai.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "model/TRechercheFuniculaires.h"
#include "shared/DialoguesScript.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace orvane;

namespace {

// Semicircular arch, intrados radius 5 m, 1 m thick, fill 0.5 m over the key,
// a point and a uniform load.
void ArcPleinCintre(TDonneesAppli &da, int n, int nbPts, int nbPas)
{
    ArcPleinCintreEssai(da, n);
    TData &d = da.Data;
    d.NbPtsPassage = nbPts;
    d.NbPasEffort = nbPas;
    d.ChargesTxt = QStringLiteral("R Q P 1 5000 30\r\nR G U -6 500 6");
}

void Recherche(benchmark::State &state, int n, int nbPts, int nbPas, bool tous, bool blocs = true)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    ArcPleinCintre(da, n, nbPts, nbPas);
    // Geometry and loads once; each iteration is one whole search. The
    // joints keep the memory of their recorded lines from one iteration to the
    // next: first touches of fresh memory are left out of the figures.
    CalculerCas(da, tous ? mfTentes : mfRetenu);
    std::uint64_t essais = 0;
    std::uint64_t verifs = 0;
    std::uint64_t positions = 0;
    for (auto _ : state) {
        TRechercheFuniculaires r(da, tous);
        r.DefinirParBlocs(blocs);
        r.Rechercher();
        essais += std::uint64_t(da.Data.NbFuniTentes);
        verifs += r.NbVerifications();
        positions += std::uint64_t(da.Data.NbFuniTentes) * std::uint64_t(da.Data.NbJointsCal);
        benchmark::DoNotOptimize(da.Data.EnerFuniOptim);
    }
    state.counters["essais/s"] = benchmark::Counter(double(essais), benchmark::Counter::kIsRate);
    // Seconds per joint check, shown with its SI prefix ("2.5n" = 2.5 ns).
    state.counters["s/joint"] = benchmark::Counter(double(verifs), benchmark::Counter::kIsRate
                                                                       | benchmark::Counter::kInvert);
    // Seconds per trial and used joint, whether the trial reached it or not.
    state.counters["s/essai-joint"] = benchmark::Counter(double(positions), benchmark::Counter::kIsRate
                                                                                 | benchmark::Counter::kInvert);
    state.counters["admissibles"] = da.Data.NbFuniOk;
}

void BM_Arc37Defauts(benchmark::State &s) { Recherche(s, 37, 7, 50, false); }
void BM_Arc201Fin(benchmark::State &s) { Recherche(s, 201, 101, 1000, false); }
// The same, trials one by one (the reference order).
void BM_Arc201FinUnParUn(benchmark::State &s) { Recherche(s, 201, 101, 1000, false, false); }
void BM_Arc201FinTousLesFuniculaires(benchmark::State &s) { Recherche(s, 201, 101, 1000, true); }

} // namespace

BENCHMARK(BM_Arc37Defauts);
BENCHMARK(BM_Arc201Fin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201FinUnParUn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201FinTousLesFuniculaires)->Unit(benchmark::kMillisecond);
