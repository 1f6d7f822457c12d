// Start-up as the user sees it, measured from outside the unchanged program: loaded into
// it with LD_PRELOAD, this library prints "window shown at {ns}" (CLOCK_MONOTONIC
// nanoseconds, comparable across processes) the first time one of its windows is exposed
// on screen, then quits the application. bench/startup_time.py times launches with it;
// the data directory test ends each program that started this way.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace {

long long monotonic_nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Watches every event of the application for the first exposure of a window.
class FirstExposure : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isExposed())
            return false;
        std::printf("window shown at %lld\n", monotonic_nanoseconds());
        std::fflush(stdout);
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::quit();
        return false;
    }
};

// Runs inside the application object's constructor, before the program builds its window.
void install_probe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstExposure(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_probe)
