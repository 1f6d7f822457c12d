#include "app/views/chart_hover.h"

#include "app/views/custom_plot.h"
#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace dc {

namespace {

// Lives as a child of its chart, so it goes with it.
class HoverReader : public QObject {
public:
    HoverReader(QCustomPlot& plot, HoverReadout readout) : QObject(&plot), plot_(plot), readout_(std::move(readout)) {
        // Moves without a button pressed reach the chart only while it tracks the mouse.
        plot.setMouseTracking(true);
        plot.installEventFilter(this);
        connect(&plot, &QCustomPlot::mouseMove, this, &HoverReader::read_at);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave)
            QToolTip::hideText();
        return QObject::eventFilter(watched, event);
    }

private:
    void read_at(QMouseEvent* event) {
        const QPointF at = event->position();
        const QCPAbstractPlottable* under = plot_.plottableAt(at);
        const QString text = under != nullptr ? readout_(*under, under->keyAxis()->pixelToCoord(at.x())) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(event->globalPosition().toPoint(), text, &plot_);
    }

    QCustomPlot& plot_;
    HoverReadout readout_;
};

}  // namespace

void show_hover_readouts(QCustomPlot& plot, HoverReadout readout) {
    new HoverReader(plot, std::move(readout));
}

}  // namespace dc
