#include "common/ui_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <deque>
#include <mutex>
#include <utility>

namespace dc {
namespace {

// The tasks wait here, not inside Qt's event queue: Qt's queue locks inside the Qt
// library, where ThreadSanitizer cannot see it, and a task's captured data would then
// read as raced. This mutex shows the hand-over to the checker as it really happens.
struct TaskQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

// Never destroyed: a detached worker may still post while the program exits.
TaskQueue& task_queue() {
    static auto* queue = new TaskQueue;
    return *queue;
}

// On the GUI thread, once per posted task: runs the oldest waiting task.
void run_next_task() {
    TaskQueue& queue = task_queue();
    std::function<void()> task;
    {
        std::lock_guard lock(queue.mutex);
        task = std::move(queue.tasks.front());
        queue.tasks.pop_front();
    }
    task();
}

}  // namespace

void run_on_ui_thread(std::function<void()> task) {
    TaskQueue& queue = task_queue();
    // Queueing the task and its wake-up under one lock keeps them in the same order;
    // queued events to one receiver are delivered in posting order, so tasks run in
    // the order posted. The wake-up carries no data of its own.
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
    if (!QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { run_next_task(); }, Qt::QueuedConnection))
        queue.tasks.pop_back();  // no application object: nothing would ever run it
}

}  // namespace dc
