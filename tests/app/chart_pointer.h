#pragma once

// Pointing at a chart's bars and points, as the user's mouse does.

#include "app/views/custom_plot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

namespace dc::test {

// Where (`key`, `value`) of the bottom and left axes lies in `chart`, as its last replot
// laid it out.
inline QPointF pixel_at(const QCustomPlot& chart, double key, double value) {
    return {chart.xAxis->coordToPixel(key), chart.yAxis->coordToPixel(value)};
}

// The pointer moved to `at` inside `chart`, no button held.
inline void move_pointer(QCustomPlot& chart, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
}

// A hidden tool tip fades out within a fraction of a second, but one left alone also
// goes by itself after some seconds: a test that waits for it to go waits no longer.
inline constexpr int tooltip_fade_ms = 2000;

inline bool tooltip_gone() {
    return !QToolTip::isVisible();
}

}  // namespace dc::test
