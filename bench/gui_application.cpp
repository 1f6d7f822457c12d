/*
 * Holds the benchmarks' single application object and records its longest outermost event, using a
 * nesting depth to tell which events to time.
 */
#include "gui_application.h"

#include "app/support/allocator_policy.h"

#include <QElapsedTimer>
#include <algorithm>
#include <clocale>

namespace bench {

bool StepTimingApplication::notify(QObject* receiver, QEvent* event) {
    if (depth_++ > 0) {
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        return handled;
    }
    QElapsedTimer clock;
    clock.start();
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    longest_ns = std::max(longest_ns, clock.nsecsElapsed());
    return handled;
}

StepTimingApplication& application() {
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "compass_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // The window's process runs with the program's allocator thresholds.
        dc::fix_allocator_thresholds();
        auto* created = new StepTimingApplication(argc, argv);
        // On Unix the QApplication constructor adopts the environment's locale, so the numeric one
        // is reset only afterwards.
        std::setlocale(LC_NUMERIC, "C");
        return created;
    }();
    return *app;
}

}  // namespace bench
