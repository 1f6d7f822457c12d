// Painting the trend chart of "遗漏走势": a 1000-draw P5 range (59 columns) in a view of
// the zoom window's size, rendered to an image of the viewport at four scroll positions
// per iteration, beside a plain table over the same model (goal: under 16 ms a paint, one
// frame, so the chart scrolls smoothly).

#include "app/views/omission_models.h"
#include "app/views/trend_chart_view.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "gui_application.h"
#include "stats/omission.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int scroll_positions = 4;

std::shared_ptr<const dc::OmissionView> thousand_p5_draws() {
    static const auto view = [] {
        const dc::DrawTable table =
            dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
        return std::make_shared<const dc::OmissionView>(dc::compute_omission(table, 1000));
    }();
    return view;
}

void paint_at_scroll_positions(benchmark::State& state, QTableView& view) {
    view.resize(1200, 800);
    view.show();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* rows = view.verticalScrollBar();
    QScrollBar* columns = view.horizontalScrollBar();
    for (auto _ : state) {
        for (int i = 0; i < scroll_positions; ++i) {
            rows->setValue(rows->maximum() * i / (scroll_positions - 1));
            columns->setValue(columns->maximum() * (i % 2));
            view.viewport()->render(&image);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["paint_ms"] = benchmark::Counter(static_cast<double>(state.iterations() * scroll_positions),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["paint_ms"] = state.counters["paint_ms"] * 1e3;
}

void trend_chart_paint_1000_p5_draws(benchmark::State& state) {
    bench::application();
    dc::TrendTableModel model;
    model.show_view(thousand_p5_draws());
    dc::TrendChartView chart(&model);
    paint_at_scroll_positions(state, chart);
}
BENCHMARK(trend_chart_paint_1000_p5_draws)->Unit(benchmark::kMillisecond);

// For comparison: the same cells without the lines.
void trend_table_paint_1000_p5_draws(benchmark::State& state) {
    bench::application();
    dc::TrendTableModel model;
    model.show_view(thousand_p5_draws());
    QTableView table;
    table.setModel(&model);
    table.verticalHeader()->setVisible(false);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.horizontalHeader()->setDefaultSectionSize(34);
    paint_at_scroll_positions(state, table);
}
BENCHMARK(trend_table_paint_1000_p5_draws)->Unit(benchmark::kMillisecond);

}  // namespace
