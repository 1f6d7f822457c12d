#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace dc::test {

// Runs the event loop one pass at a time until `condition` holds; the limit only stops a
// hung test. QTest's waiting may run every queued slice of a report in one go, or sleep
// between slices; a test that steps in between two slices needs single, quick passes.
template <typename Condition>
bool step_until(Condition condition, int limit_ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit_ms) {
            return false;
        }
        QCoreApplication::processEvents();
        // A worker's steps arrive from another thread; give it the core meanwhile.
        std::this_thread::yield();
    }
    return true;
}

}  // namespace dc::test
