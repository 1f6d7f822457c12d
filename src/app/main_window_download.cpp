/*
 * Downloads draw tables on detached threads and reports back to the window. A worker publishes its
 * table straight into the shared slots, while each status change, button update and box is posted
 * to the window. Success and failure each post a status first and a box last.
 */
#include "app/main_window.h"

#include "app/dialogs.h"
#include "common/compass_error.h"
#include "app/post_to_window.h"

#include <exception>
#include <functional>
#include <thread>

namespace dc {

// The address and limits are copied at the call, so later changes to them do not reach a running
// worker.
void MainWindow::update_data(LotteryKind kind) {
    DownloadSettings settings{app_settings.draw_server_base_url, fetch_limits};
    // Detached: nothing waits for a download, and closing the window abandons it.
    std::thread(&MainWindow::update_thread, QPointer<MainWindow>(this), data_slots,
                std::move(settings), kind)
        .detach();
}

void MainWindow::update_all_data() {
    for (LotteryKind kind : all_lottery_kinds) {
        update_data(kind);
    }
}

void MainWindow::update_thread(QPointer<MainWindow> window, std::shared_ptr<DrawSlots> slots,
                               DownloadSettings settings, LotteryKind kind) {
    post_to_window(window, [kind](MainWindow& w) {
        w.set_status(download_started_status(kind), StatusColour::Blue);
    });

    QString failure;
    try {
        DrawTablePtr table = download_draw_table(settings, kind);
        // Counted before the table is moved into the slots; after that the pointer must not be
        // used here.
        const std::size_t rows = table->row_count();
        slots->publish(kind, std::move(table));
        // Posted in this order, so the status changes before the buttons and the box.
        post_to_window(window, [kind, rows](MainWindow& w) {
            w.set_status(download_succeeded_status(kind, rows), StatusColour::Green);
        });
        post_to_window(window, [](MainWindow& w) { w.check_data_available(); });
        post_to_window(window, [kind, rows](MainWindow& w) {
            w.dialogs.info(&w, QStringLiteral("成功"), download_succeeded_message(kind, rows));
        });
        return;
    } catch (...) {
        // Every exception has to be caught, because one that leaves a thread's function ends the
        // program. The description is taken inside the handler, while the exception is still
        // current.
        failure = current_failure_description();
    }

    post_to_window(window, [kind](MainWindow& w) {
        w.set_status(download_failed_status(kind), StatusColour::Red);
    });
    post_to_window(window, [kind, failure](MainWindow& w) {
        w.dialogs.error(&w, QStringLiteral("错误"), download_failed_message(kind, failure));
    });
}

}  // namespace dc
