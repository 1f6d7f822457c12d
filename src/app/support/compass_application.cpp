#include "app/support/compass_application.h"

#include "app/support/app_icon.h"
#include "common/compass_error.h"

#include <cstdio>

namespace dc {

CompassApplication::CompassApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Docks and task bars find the installed menu entry, its name and its icon, by this
    // name; without it the window shows up as an unknown program beside its own launcher.
    setDesktopFileName(QStringLiteral("io.github.digit_compass"));
    // Every window and box takes it; under X11 it becomes their _NET_WM_ICON, which task
    // bars show where they do not look the program up by its menu entry.
    setWindowIcon(app_icon());
}

bool CompassApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        std::fprintf(stderr, "事件处理失败：%s\n", qUtf8Printable(current_failure_description()));
        std::fflush(stderr);
        return false;
    }
}

}  // namespace dc
