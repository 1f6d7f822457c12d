#pragma once

#include "stats/tracking/ledger.h"

#include "app/views/custom_plot.h"
#include <vector>

namespace dc {

// The net of the scored tickets so far, entry after entry by draw, as a solid line beside
// the dashed line of what chance expected of the same tickets. Hovering reads out the
// draw's issue and both figures.
class LedgerChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit LedgerChart(QWidget* parent = nullptr);

    void show_points(const std::vector<LedgerPoint>& cumulative);

private:
    QString readout_at(const QCPAbstractPlottable& line, double key) const;

    std::vector<LedgerPoint> points;
};

}  // namespace dc
