// The back-test of the whole P5 history in the main window, every draw examined, cold
// digits on (about 134,000 report lines), from the click to the run's last step. The
// figure that matters is longest_gui_step_ms, the longest single event the GUI thread
// handled meanwhile (goal: under 100 ms; one setPlainText of the same report, timed
// below for comparison, blocks it for most of a second).

#include "app/backtest/backtest_state.h"
#include "app/backtest/validation_panel.h"
#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/indicator_tab.h"
#include "app/statistics/statistics_panel.h"
#include "app/statistics/statistics_state.h"
#include "app/views/result_tabs.h"
#include "app/window/main_window.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "gui_application.h"
#include "stats/indicators/indicator_report.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::shared_ptr<const dc::DrawTable> whole_p5_history() {
    static const auto table = std::make_shared<const dc::DrawTable>(
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5));
    return table;
}

// Silent, except that it answers the save picker with `target` (a cancel while empty)
// and counts the boxes, which come once a workbook is written.
class ExportDialogs : public dc::SilentDialogs {
public:
    QString target;
    int infos = 0;
    int errors = 0;

    void info(QWidget*, const QString&, const QString&) override { ++infos; }
    void error(QWidget*, const QString&, const QString&) override { ++errors; }
    QString choose_save_file(QWidget*, const QString&, const QString&, const QString&) override { return target; }
};

// A shown main window over the whole P5 history, set up for a back-test of every draw.
struct ShownWindow {
    QTemporaryDir data_dir;
    ExportDialogs dialogs;
    dc::MainWindow window{dc::AppSettings{QStringLiteral("http://127.0.0.1:9"), {}, {}}, data_dir.path(), dialogs};

    ShownWindow() {
        window.session().draws().publish(dc::LotteryKind::P5, whole_p5_history());
        child<QRadioButton>("kind_p5_radio")->click();
        child<QLineEdit>("validation_period_entry")->setText(QString::number(whole_p5_history()->row_count()));
        child<QCheckBox>("validate_cold_check")->setChecked(true);
        window.show();
        pump_until([&] { return window.isVisible(); });
        // The window's first paint is a long step of its own; it belongs to showing the
        // window, not to what a case measures, so it is over before a case starts.
        pump_until([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); });
        settle();
    }

    // Handles whatever comes for a moment (the paint that follows the exposure).
    static void settle() {
        QElapsedTimer moment;
        moment.start();
        while (moment.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    template <typename T>
    T* child(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    bool run_over() const {
        return child<QPushButton>("validation_button")->isEnabled() &&
               child<QLabel>("status_label")->text().startsWith(QStringLiteral("历史验证完成"));
    }

    template <typename Condition>
    static void pump_until(Condition condition) {
        while (!condition()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
    }
};

void validation_whole_p5_history_in_window(benchmark::State& state) {
    bench::StepTimingApplication& app = bench::application();
    ShownWindow shown;
    qint64 longest_ns = 0;
    for (auto _ : state) {
        // Every run after the first also replaces the previous run's report and run.
        shown.window.session().set_status(QString(), dc::StatusColour::Gray);
        QCoreApplication::processEvents();
        app.longest_ns = 0;
        shown.child<QPushButton>("validation_button")->click();
        ShownWindow::pump_until([&] { return shown.run_over(); });
        longest_ns = std::max(longest_ns, app.longest_ns);
    }
    state.counters["longest_gui_step_ms"] = static_cast<double>(longest_ns) / 1e6;
    state.counters["lines"] =
        static_cast<double>(shown.child<QPlainTextEdit>("result_area")->document()->blockCount() - 1);
}
BENCHMARK(validation_whole_p5_history_in_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// "导出验证结果" of the whole-history back-test above, from the click to its success box.
// longest_gui_step_ms is the longest single event the GUI thread handled meanwhile (goal:
// under 50 ms; the workbook is written on a worker).
void validation_export_whole_p5_history_in_window(benchmark::State& state) {
    bench::StepTimingApplication& app = bench::application();
    ShownWindow shown;
    QTemporaryDir target_dir;
    ExportDialogs& dialogs = shown.dialogs;
    dialogs.target = target_dir.filePath(QStringLiteral("验证.xlsx"));
    shown.child<QPushButton>("validation_button")->click();
    ShownWindow::pump_until([&] { return shown.run_over(); });
    qint64 longest_ns = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        app.longest_ns = 0;
        const int boxes = dialogs.infos + dialogs.errors;
        // Called directly, the click is no event of its own: timed here, as one step.
        QElapsedTimer click;
        click.start();
        shown.child<QPushButton>("export_validation_button")->click();
        const qint64 click_ns = click.nsecsElapsed();
        ShownWindow::pump_until([&] { return dialogs.infos + dialogs.errors > boxes; });
        longest_ns = std::max({longest_ns, app.longest_ns, click_ns});
    }
    if (dialogs.errors > 0) {
        state.SkipWithError("the workbook could not be written");
    }
    state.counters["longest_gui_step_ms"] = static_cast<double>(longest_ns) / 1e6;
}
BENCHMARK(validation_export_whole_p5_history_in_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A statistics run over the whole P5 history in the shown window (custom period: every
// draw, the standard periods off), from the click until the tab "指标检验" shows the run's
// report; the argument says which tab is in front, the report (0) or "指标检验" (1, whose
// tables and chart are then laid out and painted too). longest_gui_step_ms is the longest
// single GUI-thread step meanwhile (goal: under 30 ms): the click, which runs the statistics,
// the refill of "遗漏走势" and the report on the GUI thread (click_ms), or any event after it
// (longest_event_ms), the run's views arriving from their worker among them. refill_ms is
// what the tabs do on the GUI thread when a run's views arrive, timed on its own.
void statistics_whole_p5_history_in_window(benchmark::State& state) {
    bench::StepTimingApplication& app = bench::application();
    ShownWindow shown;
    shown.child<QCheckBox>("period_30_check")->setChecked(false);
    shown.child<QCheckBox>("period_100_check")->setChecked(false);
    shown.child<QCheckBox>("period_300_check")->setChecked(false);
    shown.child<QCheckBox>("period_1000_check")->setChecked(false);
    shown.child<QCheckBox>("custom_period_check")->setChecked(true);
    shown.child<QLineEdit>("custom_period_entry")->setText(QString::number(whole_p5_history()->row_count()));
    auto* tab = shown.window.findChild<dc::IndicatorTab*>();
    if (state.range(0) == 1) {
        shown.child<QTabWidget>("result_tabs")->setCurrentWidget(tab);
    }
    ShownWindow::settle();
    qint64 click_longest_ns = 0;
    qint64 event_longest_ns = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        app.longest_ns = 0;
        // Called directly, the click is no event of its own: timed here, as one step.
        QElapsedTimer click;
        click.start();
        shown.child<QPushButton>("statistics_button")->click();
        click_longest_ns = std::max(click_longest_ns, click.nsecsElapsed());
        ShownWindow::pump_until([&] { return !shown.window.session().statistics().counting(); });
        // The layout and painting of what just came in, outside the time of the run.
        state.PauseTiming();
        ShownWindow::settle();
        state.ResumeTiming();
        event_longest_ns = std::max(event_longest_ns, app.longest_ns);
    }
    if (tab->report() == nullptr ||
        tab->report()->draws != static_cast<std::int64_t>(whole_p5_history()->row_count())) {
        state.SkipWithError("the tab does not show the whole history");
    }
    QElapsedTimer refill;
    refill.start();
    Q_EMIT shown.window.session().statistics().views_changed();
    const qint64 refill_ns = refill.nsecsElapsed();
    ShownWindow::pump_until([&] { return !shown.window.session().statistics().counting(); });
    state.counters["longest_gui_step_ms"] = static_cast<double>(std::max(click_longest_ns, event_longest_ns)) / 1e6;
    state.counters["click_ms"] = static_cast<double>(click_longest_ns) / 1e6;
    state.counters["longest_event_ms"] = static_cast<double>(event_longest_ns) / 1e6;
    state.counters["refill_ms"] = static_cast<double>(refill_ns) / 1e6;
}
BENCHMARK(statistics_whole_p5_history_in_window)
    ->ArgName("indicator_tab_in_front")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// For comparison: the same report set in one call, as a single GUI step would do it.
void validation_report_set_whole(benchmark::State& state) {
    bench::application();
    ShownWindow shown;
    shown.child<QPushButton>("validation_button")->click();
    ShownWindow::pump_until([&] { return shown.run_over(); });
    auto* area = shown.child<QPlainTextEdit>("result_area");
    const QString report = area->toPlainText();
    for (auto _ : state) {
        area->setPlainText(report);
        QCoreApplication::processEvents();  // the layout and painting that follow
    }
}
BENCHMARK(validation_report_set_whole)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
