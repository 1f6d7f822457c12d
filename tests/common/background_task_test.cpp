#include "common/background_task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace dc {
namespace {

class BackgroundTaskTest : public ::testing::Test {
protected:
    // Runs the event loop until `condition` holds; the deadline only stops a lost result.
    template <typename Condition>
    bool spin_until(Condition condition) {
        const QDeadlineTimer deadline(30'000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    }

    int argc = 1;
    char name[16] = "background_test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    const std::thread::id gui_thread = std::this_thread::get_id();
};

// Each task builds its result off the GUI thread; each result arrives once, whole, on
// the GUI thread. Under ThreadSanitizer this also checks the hand-over of the result.
TEST_F(BackgroundTaskTest, EveryResultArrivesOnceOnTheGuiThread) {
    QObject context;
    constexpr int tasks = 50;
    std::vector<int> delivered(tasks, 0);
    int off_thread = 0, wrong = 0;
    std::atomic<int> ran_on_gui{0};
    for (int i = 0; i < tasks; ++i) {
        run_in_background(
            [this, i, &ran_on_gui] {
                if (std::this_thread::get_id() == gui_thread)
                    ++ran_on_gui;
                return std::make_shared<const std::string>(std::to_string(i) + std::string(1000, 'x'));
            },
            &context,
            [&, i](const std::shared_ptr<const std::string>& result) {
                if (std::this_thread::get_id() != gui_thread)
                    ++off_thread;
                if (*result != std::to_string(i) + std::string(1000, 'x'))
                    ++wrong;
                ++delivered[i];
            });
    }
    auto total = [&] {
        int sum = 0;
        for (int count : delivered)
            sum += count;
        return sum;
    };
    ASSERT_TRUE(spin_until([&] { return total() == tasks; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran_on_gui.load(), 0) << "a task ran on the GUI thread";
    EXPECT_EQ(off_thread, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(delivered, std::vector<int>(tasks, 1));
}

// A worker's own earlier steps on the GUI thread come before its result.
TEST_F(BackgroundTaskTest, TheResultComesAfterTheStepsTheTaskPostedBeforeIt) {
    QObject context;
    std::vector<std::string> order;
    run_in_background(
        [&order] {
            for (int step = 0; step < 3; ++step)
                run_on_ui_thread([&order, step] { order.push_back("step " + std::to_string(step)); });
            return std::string("result");
        },
        &context, [&order](const std::string& result) { order.push_back(result); });
    ASSERT_TRUE(spin_until([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"step 0", "step 1", "step 2", "result"}));
}

// Closing the window while its worker runs: the worker finishes, its result is dropped.
TEST_F(BackgroundTaskTest, AResultForADestroyedContextIsDropped) {
    auto context = std::make_unique<QObject>();
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> finished{false};
    bool delivered = false;
    run_in_background(
        [opened, &finished] {
            opened.wait();
            finished = true;
            return 42;
        },
        context.get(), [&delivered](int) { delivered = true; });

    context.reset();
    gate.set_value();
    ASSERT_TRUE(spin_until([&] { return finished.load(); }));
    // The delivery is queued just after the task returns; a wrong one would run within
    // these passes of the event loop.
    const QDeadlineTimer settle(300);
    while (!delivered && !settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace dc
