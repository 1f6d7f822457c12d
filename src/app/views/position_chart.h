#pragma once

#include "app/views/chart_bars.h"

#include <QChartView>
#include <QColor>
#include <QSize>
#include <vector>

namespace dc {

QColor bar_qcolor(BarColour colour);

// One position's bar chart: a bar per digit in ranking order, coloured by hot, cold or
// other. It asks for 8 × 4 inches at the screen's logical resolution and never gets
// shorter than 4 inches; its width follows the tab.
class PositionChartView : public QChartView {
public:
    PositionChartView(const QString& title, std::vector<ChartBar> bars, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    void show_tooltip(bool entered, int index);

    std::vector<ChartBar> bars_;
};

}  // namespace dc
