// Writing, reading and painting the drawing of a case, in all-lines mode:
// an arch of 21 joints with 357 recorded lines (7 start points x 51 thrusts)
// and one of 101 joints with 25,551 lines (501 x 51). Painting goes into an
// image of the frame's paint box (575 x 376); a pan repaints without reading.
#include "model/TDonneesAppli.h"
#include "output/CouleurQt.h"
#include "output/TPeintreTrace.h"
#include "output/TScriptTrace.h"
#include "output/TVueTrace.h"
#include "output/TraceDonnees.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace orvane;

namespace {

void Application()
{
    static std::unique_ptr<QGuiApplication> app;
    if (!app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "DessinBench";
        static char *argv[] = { nom, nullptr };
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

// A semicircular arch of radius 5 m and 0.8 m deep under a level at 7 m,
// with lines that wander across the joints; about one line in five leaves a
// joint and is marked as not reaching the later ones.
std::unique_ptr<TDonneesAppli> Cas(int nbJoints, int nbLignes)
{
    constexpr double MaxD = std::numeric_limits<double>::max();
    auto da = std::make_unique<TDonneesAppli>();
    TData &d = da->Data;
    d.NivSolFini = 7;
    d.PoiVolRempl = 1800;
    d.Joints.resize(size_t(nbJoints));
    for (int j = 0; j < nbJoints; ++j) {
        const double a = M_PI * (1 - double(j) / (nbJoints - 1));
        TJoint &J = d.Joints[size_t(j)];
        J.intrados = { 5 * std::cos(a), 5 * std::sin(a) };
        J.extrados = { 5.8 * std::cos(a), 5.8 * std::sin(a) };
        J.JTcoo = { 5.4 * std::cos(a), 5.4 * std::sin(a) };
        J.Claveau.CoCtrClav = J.JTcoo;
        J.Claveau.Gtot = 1000 + 50 * j;
        J.CdPs.resize(size_t(nbLignes));
    }
    d.HiJointsCal = nbJoints - 1;
    d.HiClaveauxCal = nbJoints - 2;
    d.IndexJtCle0 = nbJoints / 2;
    TChargeRempl c;
    c.PU = true;
    c.abs1 = -2;
    c.abs2 = 2;
    c.chargetot = 4000;
    c.absg = -3;
    c.absd = 3;
    d.ChargesRempl.push_back(c);
    for (int k = 0; k < nbLignes; ++k) {
        bool sortie = false;
        for (int j = 0; j < nbJoints; ++j) {
            TJoint &J = d.Joints[size_t(j)];
            const double t = 0.5 + 0.6 * std::sin(0.37 * k + 6.0 * j / nbJoints);
            if (sortie) {
                J.CdPs[size_t(k)] = { MaxD, 0 };
                continue;
            }
            J.CdPs[size_t(k)] = { J.intrados.x + t * (J.extrados.x - J.intrados.x),
                                  J.intrados.y + t * (J.extrados.y - J.intrados.y) };
            sortie = t < -0.05 && k % 5 == 0;
        }
    }
    return da;
}

struct Dessin
{
    QString script;
    TVueTrace vue;
};

Dessin Tracer(int nbJoints, int nbLignes)
{
    const auto da = Cas(nbJoints, nbLignes);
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
    const auto da = Cas(int(st.range(0)), int(st.range(1)));
    for (auto _ : st) {
        double xmin, ymin, xmax, ymax;
        QString s;
        TraceDonnees(*da, xmin, ymin, xmax, ymax, s, -1, 0, CouleursTraceDefaut);
        benchmark::DoNotOptimize(s);
    }
}

void BM_LireEtPeindre(benchmark::State &st)
{
    Application();
    const Dessin d = Tracer(int(st.range(0)), int(st.range(1)));
    QImage im(575, 376, QImage::Format_RGB32);
    for (auto _ : st) {
        const TScriptTrace s(d.script);
        Peindre(s, d.vue, im);
    }
}

// A repaint of the frame (pan, zoom, exposure): the script is read already.
void BM_Repeindre(benchmark::State &st)
{
    Application();
    const Dessin d = Tracer(int(st.range(0)), int(st.range(1)));
    const TScriptTrace s(d.script);
    QImage im(575, 376, QImage::Format_RGB32);
    for (auto _ : st)
        Peindre(s, d.vue, im);
}

} // namespace

BENCHMARK(BM_Ecrire)->Args({ 21, 357 })->Args({ 101, 25551 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LireEtPeindre)->Args({ 21, 357 })->Args({ 101, 25551 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repeindre)->Args({ 21, 357 })->Args({ 101, 25551 })->Unit(benchmark::kMillisecond);
