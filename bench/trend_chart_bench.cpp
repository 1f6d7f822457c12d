// Painting the trend chart of "遗漏走势": a 1000-draw P5 range (59 columns) in a view of
// the zoom window's size, rendered to an image of the viewport once per iteration at one
// of four scroll positions, beside a plain table over the same model (goal: under 16 ms a
// paint, one frame, so the chart scrolls smoothly).

#include "app/statistics/omission_models.h"
#include "app/statistics/trend_chart_view.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "gui_application.h"
#include "stats/omission.h"

#include <QCoreApplication>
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
        const dc::DrawTable table = dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
        return std::make_shared<const dc::OmissionView>(dc::compute_omission(table, 1000));
    }();
    return view;
}

// One paint per iteration, going round four scroll positions: top left, a third down at
// the right, two thirds down at the left, the bottom at the right.
void paint_at_scroll_positions(benchmark::State& state, QTableView& view) {
    view.resize(1200, 800);
    view.show();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* rows = view.verticalScrollBar();
    QScrollBar* columns = view.horizontalScrollBar();
    int i = 0;
    for (auto _ : state) {
        rows->setValue(rows->maximum() * i / (scroll_positions - 1));
        columns->setValue(columns->maximum() * (i % 2));
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        i = (i + 1) % scroll_positions;
    }
}

void trend_chart_paint_1000_p5_draws(benchmark::State& state) {
    bench::application();
    dc::TrendTableModel model;
    model.show_view(thousand_p5_draws());
    dc::TrendChartView chart(&model);
    paint_at_scroll_positions(state, chart);
}
BENCHMARK(trend_chart_paint_1000_p5_draws)->Unit(benchmark::kMillisecond);

// A wheel notch in the shown view: three rows on, and the paint of the rows brought into
// view; down to the bottom and back up.
void trend_chart_wheel_step_1000_p5_draws(benchmark::State& state) {
    bench::application();
    dc::TrendTableModel model;
    model.show_view(thousand_p5_draws());
    dc::TrendChartView chart(&model);
    chart.resize(1200, 800);
    chart.show();
    QCoreApplication::processEvents();
    QScrollBar* rows = chart.verticalScrollBar();
    rows->setValue(0);
    int step = 3 * rows->singleStep();
    for (auto _ : state) {
        if (rows->value() + step > rows->maximum() || rows->value() + step < 0)
            step = -step;
        rows->setValue(rows->value() + step);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(trend_chart_wheel_step_1000_p5_draws)->Unit(benchmark::kMillisecond);

// The first paint of a chart just made, before it has painted any of its cells' looks:
// what opening the zoom window costs, the view's making included.
void trend_chart_first_paint_1000_p5_draws(benchmark::State& state) {
    bench::application();
    dc::TrendTableModel model;
    model.show_view(thousand_p5_draws());
    for (auto _ : state) {
        dc::TrendChartView chart(&model);
        chart.resize(1200, 800);
        chart.show();
        QImage image(chart.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        chart.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(trend_chart_first_paint_1000_p5_draws)->Unit(benchmark::kMillisecond);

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
