#pragma once

#include "app/views/chart_bars.h"

#include "app/views/custom_plot.h"
#include <QColor>
#include <QSize>
#include <vector>

namespace dc {

QColor bar_qcolor(BarColour colour);

// One position's bar chart: a bar per digit in ranking order, coloured by hot, cold or
// other. It asks for 8 × 4 inches at the screen's logical resolution and never gets
// shorter than 4 inches; its width follows the tab.
class PositionChart : public QCustomPlot {
    Q_OBJECT

public:
    PositionChart(const QString& title, std::vector<ChartBar> bars, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    QString tooltip_at(double key) const;

    std::vector<ChartBar> bars_;
};

}  // namespace dc
