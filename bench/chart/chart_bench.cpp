// Painting a diagram whose series lie far outside its axes: y = +-2.56e21 on an axis up to 4e18, so every
// point is some 100,000 px above or below the plot. Only what is inside the plot reaches the painter;
// the antialiased stroke of the whole polyline took minutes. For comparison a smooth curve of as many points
// inside the plot.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "app/diagram/ChartModel.h"
#include "platform/chart/ChartRenderer.h"

namespace mixtherm {
namespace {

void Diagramm(ChartModel& c, bool weitAusserhalb) {
    c.xAxis.min = 0, c.xAxis.max = 1;
    c.yAxis.min = 0, c.yAxis.max = 4e18;
    c.SetSeriesCount(1, 1);
    const int n = 400;
    for (int k = 1; k <= n; ++k)
        c.SetPoint(1, 1, k, static_cast<double>(k) / n,
                   weitAusserhalb ? (k % 2 ? 2.56e21 : -2.56e21) : 2e18 + 1.5e18 * std::sin(6.283 * k / n));
    c.Series(1, 1).linePattern = kLinieVoll;
    c.Series(1, 1).lineWidth = 2;
}

void Zeichnen(benchmark::State& state, bool weitAusserhalb) {
    ChartModel c;
    Diagramm(c, weitAusserhalb);
    QImage bild(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&bild);
        RenderChart(p, c, bild.rect());
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void BM_ZeichnenWeitAusserhalb(benchmark::State& state) {
    Zeichnen(state, true);
}
void BM_ZeichnenInnerhalb(benchmark::State& state) {
    Zeichnen(state, false);
}

BENCHMARK(BM_ZeichnenWeitAusserhalb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZeichnenInnerhalb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mixtherm

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
