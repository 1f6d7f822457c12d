#pragma once

#include <functional>

namespace dc {

// Queues `task` to run on the GUI thread once the event loop is free. Tasks posted from
// one thread run one at a time, in the order posted. Safe to call from any thread while
// the application object exists.
void run_on_ui_thread(std::function<void()> task);

}  // namespace dc
