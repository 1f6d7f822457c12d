// "投注跟踪" in a shown main window when the whole P5 demo history arrives, as after an
// import: 100 tickets spread over the history and four rules frozen 5,000 draws before its
// end are scored on the background helper, then the tables, totals and both charts are
// filled on the GUI thread. longest_gui_step_ms is the longest single event it handled
// meanwhile (goal: under 30 ms).

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/tracking/tracking_state.h"
#include "app/tracking/tracking_tab.h"
#include "app/window/main_window.h"
#include "common/data_folders.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "gui_application.h"
#include "history/tracking_file.h"

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int tracked_tickets = 100;
constexpr std::size_t draws_after_freeze = 5000;

template <typename Condition>
void pump_until(Condition condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Tickets on every fiftieth draw of the history and one rule of each kind of selection.
void write_book(const QString& path, const dc::DrawTable& table) {
    for (int i = 0; i < tracked_tickets; ++i) {
        dc::TrackedTicket ticket;
        ticket.kind = dc::LotteryKind::P5;
        ticket.issue = table.row(static_cast<std::size_t>(i) * 50).issue();
        ticket.play = i % 2 == 0 ? dc::TrackedPlay::DirectSingle : dc::TrackedPlay::DirectCompound;
        ticket.numbers = i % 2 == 0 ? QStringLiteral("12345") : QStringLiteral("13/57/9/02/468");
        ticket.added_at = QStringLiteral("2026-01-01 00:00:00");
        dc::add_tracked_ticket(path, ticket);
    }
    const std::int64_t frozen_issue = table.row(draws_after_freeze).issue();
    for (const dc::SelectionRule& selection :
         {dc::SelectionRule{30, dc::CodeMode::Three, false}, dc::SelectionRule{100, dc::CodeMode::Four, false},
          dc::SelectionRule{300, dc::CodeMode::Three, true}, dc::SelectionRule{30, dc::CodeMode::Four, true}}) {
        dc::FrozenRule rule;
        rule.kind = dc::LotteryKind::P5;
        rule.rule = selection;
        rule.frozen_issue = frozen_issue;
        rule.frozen_at = QStringLiteral("2026-01-01 00:00:00");
        dc::add_frozen_rule(path, rule);
    }
}

void tracking_tab_whole_p5_history_in_window(benchmark::State& state) {
    bench::StepTimingApplication& app = bench::application();
    QTemporaryDir data_dir;
    const QString feed = QString::fromStdString(demo::make_feed("P5"));
    const auto table = std::make_shared<const dc::DrawTable>(dc::parse_feed(feed, dc::LotteryKind::P5));
    write_book(QDir(data_dir.path()).filePath(dc::tracking_file_name()), *table);
    dc::SilentDialogs dialogs;
    dc::MainWindow window{dc::AppSettings{QStringLiteral("http://127.0.0.1:9"), {}, {}}, data_dir.path(), dialogs};
    dc::TrackingState& tracking = window.session().tracking();
    auto* tab = window.findChild<dc::TrackingTab*>(QStringLiteral("tracking_tab"));
    window.findChild<QTabWidget*>(QStringLiteral("result_tabs"))->setCurrentWidget(tab);
    window.show();
    pump_until([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); });
    pump_until([&] { return !tracking.scoring(); });
    qint64 longest_ns = 0;
    for (auto _ : state) {
        // A table of its own each time, as each import reads one.
        auto imported = std::make_shared<const dc::DrawTable>(dc::parse_feed(feed, dc::LotteryKind::P5));
        QCoreApplication::processEvents();
        app.longest_ns = 0;
        window.session().draws().publish(dc::LotteryKind::P5, std::move(imported));
        pump_until([&] { return !tracking.scoring(); });
        QCoreApplication::processEvents();
        longest_ns = std::max(longest_ns, app.longest_ns);
    }
    state.counters["longest_gui_step_ms"] = static_cast<double>(longest_ns) / 1e6;
}

}  // namespace

BENCHMARK(tracking_tab_whole_p5_history_in_window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
