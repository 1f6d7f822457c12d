#pragma once

class QWidget;

namespace dc {

// For measuring start-up from outside: when DIGIT_COMPASS_STARTUP_PROBE is set, prints
// "window shown at {ns}" (CLOCK_MONOTONIC nanoseconds, comparable across processes) the
// first time `window` is exposed on screen, then quits the application.
void install_startup_probe(QWidget& window);

}  // namespace dc
