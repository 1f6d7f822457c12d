#include "common/ui_thread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace dc {
namespace {

// Workers post tasks that carry data they built themselves; each task must run on the
// GUI thread, see that data whole, and run after the tasks its worker posted before it.
// Under ThreadSanitizer this also checks that the hand-over is visible as a synchronisation.
TEST(RunOnUiThread, TasksFromManyWorkersRunOnTheGuiThreadInEachWorkersOrder) {
    int argc = 1;
    char name[] = "ui_thread_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const std::thread::id gui_thread = std::this_thread::get_id();

    constexpr int workers = 4, tasks_per_worker = 500;
    std::map<int, std::vector<int>> ran;  // worker -> sequence numbers, touched on the GUI thread only
    int off_thread = 0, garbled = 0;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < tasks_per_worker; ++i) {
                std::string payload = std::to_string(w) + ":" + std::to_string(i);
                run_on_ui_thread([&, w, i, payload = std::move(payload)] {
                    if (std::this_thread::get_id() != gui_thread)
                        ++off_thread;
                    if (payload != std::to_string(w) + ":" + std::to_string(i))
                        ++garbled;
                    ran[w].push_back(i);
                });
            }
        });
    }

    // The tasks are run while the workers are still posting, as in the program. The
    // deadline is a safety net for a lost task, not a speed check.
    const QDeadlineTimer deadline(60'000);
    auto total = [&] {
        std::size_t count = 0;
        for (const auto& [worker, sequence] : ran)
            count += sequence.size();
        return count;
    };
    while (total() < std::size_t{workers * tasks_per_worker} && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(off_thread, 0);
    EXPECT_EQ(garbled, 0);
    ASSERT_EQ(ran.size(), std::size_t{workers});
    for (const auto& [worker, sequence] : ran) {
        std::vector<int> expected(tasks_per_worker);
        for (int i = 0; i < tasks_per_worker; ++i)
            expected[i] = i;
        EXPECT_EQ(sequence, expected) << "worker " << worker;
    }
}

}  // namespace
}  // namespace dc
