#pragma once

#include "common/user_message.h"

#include <functional>

class QWidget;

namespace dc {

class Dialogs;

// Writes an export's files on a worker, so the window stays responsive through a large
// workbook. `write` runs there and returns the boxes to show; it must own everything it
// reads (the run taken at the click, copied texts), since a back-test or a statistics run
// may finish meanwhile, and must not throw.
//
// While it writes, `button` (the command that started it) is disabled and the cursor
// shows busy over the application. Both come back before the boxes open over `button`'s
// window, as they do when the window goes first (the boxes are then dropped). A run
// finishing meanwhile may enable the button again; a second export then simply writes
// its own files beside the first.
void run_export_in_background(Dialogs& dialogs, QWidget* button, const std::function<UserMessages()>& write);

}  // namespace dc
