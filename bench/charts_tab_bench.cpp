// The tab "图表分析" after a statistics run over the whole P5 history (30, 100, 300 and
// 1000 draws): its five charts built anew, laid out in a tab of the window's size and
// painted into an image, as when the run finishes with the tab in front.

#include "app/statistics/charts_tab.h"
#include "gui_application.h"
#include "p5_statistics_run.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void charts_tab_build_and_paint_p5_run(benchmark::State& state) {
    bench::application();
    const dc::StatisticsRun& run = bench::whole_p5_history_run();
    dc::ChartsTab tab;
    tab.resize(1000, 700);
    tab.show();
    for (auto _ : state) {
        tab.update_charts(run.period_results, run.kind);
        // The layout and whatever the charts left for the event loop.
        QCoreApplication::processEvents();
        QWidget* column = tab.widget();
        QImage image(column->size(), QImage::Format_ARGB32_Premultiplied);
        column->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["charts"] = static_cast<double>(tab.charts().size());
}
BENCHMARK(charts_tab_build_and_paint_p5_run)->Unit(benchmark::kMillisecond);

}  // namespace
