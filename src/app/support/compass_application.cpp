#include "app/support/compass_application.h"

#include "common/compass_error.h"

#include <cstdio>

namespace dc {

CompassApplication::CompassApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Docks and task bars find the installed menu entry, its name and its icon, by this
    // name; without it the window shows up as an unknown program beside its own launcher.
    setDesktopFileName(QStringLiteral("io.github.digit_compass"));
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
