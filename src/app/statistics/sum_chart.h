#pragma once

#include "app/views/custom_plot.h"
#include <vector>

namespace dc {

struct ValueCount;

// "和值分布": a bar per sum of the range, how often it came, and a line of how often
// chance would bring it. Hovering a bar or a point of the line reads out both figures.
class SumChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit SumChart(QWidget* parent = nullptr);
    ~SumChart() override;

    // Replaces the bars and the line with those of `sums` (the 和值 rows, in order).
    void show_sums(std::vector<ValueCount> sums);

private:
    QString readout_at(double key) const;

    std::vector<ValueCount> shown;
};

}  // namespace dc
