#pragma once

// The one application object of the benchmarks that make widgets.

#include <QApplication>

namespace bench {

// Times every event the GUI thread handles; nested events count in their outer one.
class StepTimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    qint64 longest_ns = 0;

private:
    int depth_ = 0;
};

// Made on first use, on the offscreen platform unless another is set, and never destroyed,
// as in the program: detached workers may outlive everything.
StepTimingApplication& application();

}  // namespace bench
