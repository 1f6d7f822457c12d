/*
 * Waits for the first real exposure by means of an event filter on the native window, which the
 * widget owns as the filter's parent.
 */
#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace dc {

namespace {

long long monotonic_nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 5 ns, for example, give 2000000005.
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class FirstExposure : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        // Qt also sends Expose when a window stops being visible, so the window's state is checked
        // too.
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            std::printf("window shown at %lld\n", monotonic_nanoseconds());
            // Output to a pipe is buffered, so it is flushed at once.
            std::fflush(stdout);
            watched->removeEventFilter(this);
            QCoreApplication::quit();
        }
        // Passes the event on, so the window still paints.
        return false;
    }
};

}  // namespace

void install_startup_probe(QWidget& window) {
    if (!qEnvironmentVariableIsSet("DIGIT_COMPASS_STARTUP_PROBE")) {
        return;
    }
    window.winId();  // makes the native window, so its exposure can be watched
    window.windowHandle()->installEventFilter(new FirstExposure(&window));
}

}  // namespace dc
