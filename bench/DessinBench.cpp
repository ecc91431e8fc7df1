// Writing, reading and painting the drawing of a case with every tried line:
// the example bridge (19 joints, 357 lines: 7 start points x 51 thrusts) as
// argument 0, an arch of 101 joints with 25,551 lines (501 x 51) as argument
// 1. Painting goes into an image of the frame's paint box (575 x 376); a pan
// repaints without reading the script again.
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/CalculCas.h"
#include "model/TDonneesAppli.h"
#include "output/CouleurQt.h"
#include "output/TPeintreTrace.h"
#include "output/TScriptTrace.h"
#include "output/TVueTrace.h"
#include "output/TraceDonnees.h"
#include "shared/DialoguesScript.h"
#include "shared/Format.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace orvane;

namespace {

// The semicircular bridge of the examples with the default search (7 start
// points, 51 thrusts), every tried line recorded.
std::unique_ptr<TDonneesAppli> Exemple()
{
    TDialoguesScriptPortee dlg;
    TFichPb pb;
    bool ok = false, modif = false;
    pb.Lire(QStringLiteral(ORVANE_EXAMPLES "/PontPleinCintre.OVR"), ok, modif);
    auto da = std::make_unique<TDonneesAppli>();
    if (ok && !pb.Calculs.isEmpty())
        da->CopierDA(*pb.Calculs[0]->DAP);
    qDeleteAll(pb.Calculs);
    da->Data.NbPtsPassage = 7;
    da->Data.NbPasEffort = 50;
    CalculerCas(*da, mfTentes);
    return da;
}

// A semicircular arch of 101 joints, radius 5 m, 1 m thick, under 0.5 m of
// fill, with 501 start points and 51 thrusts, every tried line recorded.
std::unique_ptr<TDonneesAppli> GrandArc()
{
    TDialoguesScriptPortee dlg;
    auto da = std::make_unique<TDonneesAppli>();
    da->InitDA();
    da->Repere = QStringLiteral("Grand arc");
    TData &d = da->Data;
    d.LargeurArc = 4;
    d.PoiVolArc = 2200;
    d.PoiVolRempl = 1800;
    d.NivSolFini = 6.5;
    d.SigMacoELUMPa = 2;
    d.NbJointsMin = 3;
    d.NbPtsPassage = 501;
    d.NbPasEffort = 50;
    d.ChargesTxt = QStringLiteral("R Q P 1 5000 30\r\nR G U -6 500 6");
    QString t;
    const int n = 101;
    for (int i = 0; i < n; ++i) {
        const double a = M_PI * (1 - double(i) / (n - 1));
        t += Formater(QStringLiteral("%.6f %.6f %.6f %.6f\r\n"), 5 * std::cos(a), 5 * std::sin(a),
            6 * std::cos(a), 6 * std::sin(a));
    }
    d.JointsTxt = t;
    CalculerCas(*da, mfTentes);
    return da;
}

std::unique_ptr<TDonneesAppli> Cas(int grand)
{
    return grand ? GrandArc() : Exemple();
}

struct Dessin
{
    QString script;
    TVueTrace vue;
};

Dessin Tracer(benchmark::State &st)
{
    const auto da = Cas(int(st.range(0)));
    st.counters["lignes"] = da->Data.NbFuniTentes;
    st.counters["joints"] = double(da->Data.Joints.size());
    Dessin r;
    double xmin, ymin, xmax, ymax;
    TraceDonnees(*da, xmin, ymin, xmax, ymax, r.script, -1, 0, CouleursTraceDefaut);
    r.vue.Init(xmin, ymin, xmax, ymax);
    r.vue.Ajuster(575, 399, 575, 376);
    return r;
}

void Peindre(const TScriptTrace &s, const TVueTrace &vue, QImage &im)
{
    TParamsPeinture params;
    params.Fond = Qt::white;
    params.Police = QFont(QStringLiteral("Arial"));
    params.Police.setPixelSize(12);
    PeindreScript(im, s, vue, params);
}

void BM_Ecrire(benchmark::State &st)
{
    const auto da = Cas(int(st.range(0)));
    st.counters["lignes"] = da->Data.NbFuniTentes;
    for (auto _ : st) {
        double xmin, ymin, xmax, ymax;
        QString s;
        TraceDonnees(*da, xmin, ymin, xmax, ymax, s, -1, 0, CouleursTraceDefaut);
        benchmark::DoNotOptimize(s);
    }
}

void BM_LireEtPeindre(benchmark::State &st)
{
    const Dessin d = Tracer(st);
    QImage im(575, 376, QImage::Format_RGB32);
    for (auto _ : st) {
        const TScriptTrace s(d.script);
        Peindre(s, d.vue, im);
    }
}

// A repaint of the frame (pan, zoom, exposure): the script is read already.
void BM_Repeindre(benchmark::State &st)
{
    const Dessin d = Tracer(st);
    const TScriptTrace s(d.script);
    QImage im(575, 376, QImage::Format_RGB32);
    for (auto _ : st)
        Peindre(s, d.vue, im);
}

} // namespace

BENCHMARK(BM_Ecrire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LireEtPeindre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repeindre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
