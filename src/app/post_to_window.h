#pragma once

#include "common/ui_thread.h"

#include <QPointer>
#include <functional>
#include <type_traits>
#include <utility>

namespace dc {

// For worker threads: runs `step` on the GUI thread if `window` still exists by then.
// Workers hold no reference to the window's memory, so closing it mid-run is safe.
template <typename Window>
void post_to_window(const QPointer<Window>& window,
                    std::type_identity_t<std::function<void(Window&)>> step) {
    run_on_ui_thread([window, step = std::move(step)] {
        if (window) {
            step(*window);
        }
    });
}

}  // namespace dc
