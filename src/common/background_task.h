#pragma once

#include "common/ui_thread.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

namespace dc {

// The one way work leaves the GUI thread: `task` runs on a detached worker thread and
// its one result is handed to `deliver` on the GUI thread, after everything the worker
// posted before it. When `context` has been destroyed by then, the result is dropped
// and `deliver` never runs, so a worker may outlive the window that started it.
//
// Nothing waits for a worker: closing the window abandons it. The task must therefore
// own everything it reads (copies, shared tables) and never touch a widget.
//
// Throws std::system_error on the GUI thread when no thread can be started.
template <typename Task, typename Deliver>
void run_in_background(Task task, QObject* context, Deliver deliver) {
    using Result = std::invoke_result_t<Task&>;
    std::thread([task = std::move(task), context = QPointer<QObject>(context), deliver = std::move(deliver)]() mutable {
        Result result = task();
        run_on_ui_thread([context, deliver = std::move(deliver), result = std::move(result)]() mutable {
            if (context) {
                deliver(std::move(result));
            }
        });
    }).detach();
}

}  // namespace dc
