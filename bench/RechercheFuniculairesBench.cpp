// Speed of the thrust-line search on semicircular arches.
#include "ArcsEssai.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "model/TRechercheFuniculaires.h"
#include "shared/DialoguesScript.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <time.h>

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

// Processor time of this thread: the machine may be shared.
double SecondesProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct TMesure
{
    double secondes = 0;
    std::uint64_t essais = 0;
    std::uint64_t verifs = 0;
};

void Chercher(TDonneesAppli &da, bool tous, bool blocs, TMesure &m)
{
    TRechercheFuniculaires r(da, tous);
    r.DefinirParBlocs(blocs);
    r.Rechercher();
    m.essais += std::uint64_t(da.Data.NbFuniTentes);
    m.verifs += r.NbVerifications();
    benchmark::DoNotOptimize(da.Data.EnerFuniOptim);
}

void Preparer(TDonneesAppli &da, int n, int nbPts, int nbPas, bool tous)
{
    ArcPleinCintre(da, n, nbPts, nbPas);
    // Geometry and loads once; each iteration is one whole search. The
    // joints keep the memory of their recorded lines from one iteration to the
    // next: first touches of fresh memory are left out of the figures.
    CalculerCas(da, tous ? mfTentes : mfRetenu);
}

// Searches timed together, so that reading the clock weighs nothing on a
// short search.
int Serie(const TDonneesAppli &da)
{
    const double taille = double(da.Data.NbPtsPassage) * (da.Data.NbPasEffort + 1.0) * da.Data.NbJointsCal;
    return taille < 1e6 ? 16 : 1;
}

void Recherche(benchmark::State &state, int n, int nbPts, int nbPas, bool tous, bool blocs = true)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    Preparer(da, n, nbPts, nbPas, tous);
    TMesure m;
    const double t0 = SecondesProcesseur();
    for (auto _ : state)
        Chercher(da, tous, blocs, m);
    m.secondes = SecondesProcesseur() - t0;
    state.counters["essais/s"] = m.secondes > 0 ? double(m.essais) / m.secondes : 0.0;
    // A trial stops at its first failing joint: per joint actually checked.
    state.counters["ns/joint"] = m.verifs ? m.secondes * 1e9 / double(m.verifs) : 0.0;
    // Per trial and used joint, whether the trial reached it or not.
    state.counters["ns/essai-joint"] = m.essais ? m.secondes * 1e9 / double(m.essais) / da.Data.NbJointsCal : 0.0;
    state.counters["joints/essai"] = m.essais ? double(m.verifs) / double(m.essais) : 0.0;
    state.counters["admissibles"] = da.Data.NbFuniOk;
}

// Side by side against one by one, in turn within each iteration so that the
// load of a shared machine weighs on both alike: "rapport" is the one-by-one
// time over the side-by-side time.
void Comparaison(benchmark::State &state, int n, int nbPts, int nbPas, bool tous)
{
    TDialoguesScriptPortee dlg;
    TDonneesAppli da;
    Preparer(da, n, nbPts, nbPas, tous);
    const int serie = Serie(da);
    TMesure blocs, un;
    for (auto _ : state) {
        for (TMesure *m : {&blocs, &un}) {
            const double t0 = SecondesProcesseur();
            for (int i = 0; i < serie; ++i)
                Chercher(da, tous, m == &blocs, *m);
            m->secondes += SecondesProcesseur() - t0;
        }
    }
    state.counters["rapport"] = blocs.secondes > 0 ? un.secondes / blocs.secondes : 0.0;
    state.counters["ns/joint"] = blocs.verifs ? blocs.secondes * 1e9 / double(blocs.verifs) : 0.0;
    state.counters["ns/joint un par un"] = un.verifs ? un.secondes * 1e9 / double(un.verifs) : 0.0;
    state.counters["admissibles"] = da.Data.NbFuniOk;
}

void BM_Arc37Defauts(benchmark::State &s) { Recherche(s, 37, 7, 50, false); }
// The same, trials one by one (the reference order).
void BM_Arc37DefautsUnParUn(benchmark::State &s) { Recherche(s, 37, 7, 50, false, false); }
void BM_Arc37Comparaison(benchmark::State &s) { Comparaison(s, 37, 7, 50, false); }
void BM_Arc201Fin(benchmark::State &s) { Recherche(s, 201, 101, 1000, false); }
void BM_Arc201FinUnParUn(benchmark::State &s) { Recherche(s, 201, 101, 1000, false, false); }
void BM_Arc201Comparaison(benchmark::State &s) { Comparaison(s, 201, 101, 1000, false); }
void BM_Arc201FinTousLesFuniculaires(benchmark::State &s) { Recherche(s, 201, 101, 1000, true); }
void BM_Arc201FinTousLesFuniculairesUnParUn(benchmark::State &s) { Recherche(s, 201, 101, 1000, true, false); }
void BM_Arc201TousComparaison(benchmark::State &s) { Comparaison(s, 201, 101, 1000, true); }

} // namespace

BENCHMARK(BM_Arc37Defauts);
BENCHMARK(BM_Arc37DefautsUnParUn);
BENCHMARK(BM_Arc37Comparaison);
BENCHMARK(BM_Arc201Fin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201FinUnParUn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201Comparaison)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201FinTousLesFuniculaires)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201FinTousLesFuniculairesUnParUn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arc201TousComparaison)->Unit(benchmark::kMillisecond);
