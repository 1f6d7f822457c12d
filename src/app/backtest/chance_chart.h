#pragma once

#include "validation/chance_comparison.h"

#include "app/views/custom_plot.h"
#include <vector>

namespace dc {

// The moving hit rate of the three hot codes beside chance: per window a solid line of
// the hit rate over the last 100 counted draws and a dashed line of what a random pick of
// the same size would hit on the same draws, oldest draw on the left. Hovering a line
// reads out the draw's issue and the rate.
class ChanceChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit ChanceChart(QWidget* parent = nullptr);

    // Replaces the lines with those of `comparison`.
    void show_comparison(const ChanceComparison& comparison);

private:
    QString readout_at(const QCPAbstractPlottable& line, double key) const;

    // Per window its points; the window's two lines are graphs 2w and 2w + 1.
    std::vector<std::vector<MovingRatePoint>> rates;
};

}  // namespace dc
