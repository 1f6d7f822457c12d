#pragma once

#include <QApplication>

namespace dc {

// The application object. A failure that escapes an event handler is written to standard
// error as one line and the event loop goes on: one broken command must not take the
// window, and the user's unsaved work in it, down with it.
class CompassApplication : public QApplication {
public:
    CompassApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace dc
