// "选号缩水" in a shown main window over the whole P5 demo history: one change of 杀号
// refilters the 100,000 tuples, refills the list and back-tests the set over every draw,
// all on the GUI thread. longest_gui_step_ms is the longest single event it handled
// meanwhile (goal: under 30 ms).

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/tickets/tickets_tab.h"
#include "app/views/result_tabs.h"
#include "app/window/main_window.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "gui_application.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The condition is tested before any event is processed and there is no time limit, so it must be
// something the event loop can bring about.
template <typename Condition>
void pump_until(Condition condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

void tickets_tab_p5_condition_change_in_window(benchmark::State& state) {
    bench::StepTimingApplication& app = bench::application();
    QTemporaryDir data_dir;
    // Declared before the window, like the directory, so that both are destroyed after it.
    dc::SilentDialogs dialogs;
    dc::MainWindow window{dc::AppSettings{QStringLiteral("http://127.0.0.1:9"), {}, {}}, data_dir.path(), dialogs};
    const auto table = std::make_shared<const dc::DrawTable>(
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5));
    window.session().draws().publish(dc::LotteryKind::P5, table);
    window.session().select_kind(dc::LotteryKind::P5);
    auto* tab = window.findChild<dc::TicketsTab*>(QStringLiteral("tickets_tab"));
    window.findChild<QTabWidget*>(QStringLiteral("result_tabs"))->setCurrentWidget(tab);
    window.findChild<QSpinBox*>(QStringLiteral("backtest_draws_spin"))->setValue(static_cast<int>(table->row_count()));
    window.show();
    // windowHandle() is null until the native window exists, hence the test before isExposed().
    pump_until([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); });
    // Work started by the set-up has to end here, or it would run into the first iteration.
    pump_until([&] { return !tab->result_pending(); });
    auto* kill = window.findChild<QLineEdit*>(QStringLiteral("kill_entry"));
    qint64 longest_ns = 0;
    bool killed = false;
    for (auto _ : state) {
        // Events left from the previous round are handled before the maximum is reset, so they
        // cannot count as this change's longest step.
        QCoreApplication::processEvents();
        app.longest_ns = 0;
        // Odd iterations enter "4" and even ones clear the field. The text must differ each time,
        // because QLineEdit emits no textChanged for an equal text.
        killed = !killed;
        kill->setText(killed ? QStringLiteral("4") : QString());
        pump_until([&] { return !tab->result_pending(); });
        longest_ns = std::max(longest_ns, app.longest_ns);
    }
    state.counters["longest_gui_step_ms"] = static_cast<double>(longest_ns) / 1e6;
    state.counters["draws"] = static_cast<double>(table->row_count());
}
// Real time also covers waiting that the thread's CPU time would miss, and the fixed count takes
// the maximum over 20 changes, ten of each direction.
BENCHMARK(tickets_tab_p5_condition_change_in_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
