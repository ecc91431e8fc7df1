// One repaint of the tracing viewport (1280 x 900) over a 10,000 x 8,000 scan
// with 40 traced joints, at the fitted zoom (argument 0) and at 1, 8 and 64
// display pixels per picture pixel. The counter rss_MB is the resident memory
// after the repaints: it must not grow with the zoom, the picture being
// scaled only where it shows.
#include "app/TModeleDecalq.h"
#include "app/TPBxDecalq.h"
#include "app/TVueDecalq.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace orvane;

namespace {

const QImage &Scan()
{
    static QImage img;
    if (img.isNull()) {
        img = QImage(10000, 8000, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 3));
        for (int i = 0; i < 10000; i += 97)
            p.drawLine(i, 0, 10000 - i, 8000);
    }
    return img;
}

double RssMo()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> champs = f.readAll().split(' ');
    return champs.size() > 1 ? champs[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

void BM_RepeindreDecalq(benchmark::State &state)
{
    const QImage &scan = Scan();
    TDataCalq calq;
    calq.NbPixParM = 100;
    calq.XrefPix = 5000;
    calq.YrefPix = 4000;
    TModeleDecalq m;
    m.Calq = &calq;
    m.WImg = scan.width();
    m.HImg = scan.height();
    m.Page = TModeleDecalq::pgOrigine;
    for (int k = 0; k < 40; ++k)
        m.jtspix.push_back({250 * k, 6000 - 50 * k, 250 * k, 5500 - 50 * k});

    TVueDecalq v;
    v.WImg = scan.width();
    v.HImg = scan.height();
    v.Fenetre = QSize(1280, 900);
    v.Ajuster();
    const double zooms[] = {0.0, 1.0, 8.0, 64.0};
    const double z = zooms[state.range(0)];
    if (z > 0) {
        // centred on the middle of the scan
        v.coefzoom = z;
        const int w = int(scan.width() * z), h = int(scan.height() * z);
        v.Panneau = QRect(-(w - 1280) / 2, -(h - 900) / 2, w, h);
    }

    QImage ecran(1280, 900, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&ecran);
        TPBxDecalq::PeindreImage(p, ecran.rect(), scan, v);
        TPBxDecalq::PeindreTrace(p, m, v);
        p.end();
        benchmark::DoNotOptimize(ecran.constBits());
    }
    state.counters["rss_MB"] = RssMo();
    state.counters["zoom"] = v.coefzoom;
}
BENCHMARK(BM_RepeindreDecalq)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
