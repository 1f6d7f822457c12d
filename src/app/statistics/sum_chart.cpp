#include "app/statistics/sum_chart.h"

#include "app/support/app_fonts.h"
#include "app/views/chart_hover.h"
#include "app/views/chart_style.h"
#include "stats/indicators/sum_distribution.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace dc {

namespace {

constexpr int chart_height = 320;
constexpr double bar_width = 0.8;
constexpr double sum_label_step = 5.0;
constexpr double expected_line_width = 2.0;
// Twice the line's width, as the line's points were first drawn.
constexpr double expected_point_size = 4.0;
// The palette's first two, as the other charts of the window begin with them.
const QColor observed_colour = series_colour(1);
const QColor expected_colour = series_colour(0);

// The sums run from 0 up, one bar each, so a bar's place on the axis is its sum; a label
// every fifth sum stays readable however narrow the chart.
void set_sum_axis(QCPAxis& axis, std::size_t sums) {
    axis.setRange(-0.5, static_cast<double>(std::max<std::size_t>(sums, 1)) - 0.5);
    set_fixed_ticks(axis, 0.0, sum_label_step, 'f', 0);
}

void set_count_axis(QCPAxis& axis, const std::vector<ValueCount>& sums) {
    double highest = 1.0;
    for (const ValueCount& sum : sums)
        highest = std::max({highest, static_cast<double>(sum.observed), sum.expected});
    apply_nice_scale(axis, 0.0, highest * 1.1, 'g', 6);
}

QCPBars* make_observed_bars(QCustomPlot& plot) {
    auto* observed = new QCPBars(plot.xAxis, plot.yAxis);
    observed->setName(QStringLiteral("出现次数"));
    observed->setWidth(bar_width);
    observed->setPen(QPen(observed_colour));
    observed->setBrush(observed_colour);
    return observed;
}

QCPGraph* make_expected_line(QCustomPlot& plot) {
    QCPGraph* expected = plot.addGraph();
    expected->setName(QStringLiteral("期望次数"));
    expected->setPen(QPen(expected_colour, expected_line_width));
    expected->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, expected_colour, expected_point_size));
    return expected;
}

}  // namespace

SumChart::SumChart(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("sum_chart"));
    setMinimumHeight(chart_height);
    // Takes whatever room the tab leaves it, both ways.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    style_chart(*this, yahei_font(10, true));
    set_chart_title(*this, QStringLiteral("和值分布：出现次数与期望次数"));
    place_legend(*this, true, yahei_font(8));
    style_axis(*xAxis, QStringLiteral("和值"), yahei_font(9), yahei_font(8));
    style_axis(*yAxis, QStringLiteral("次数"), yahei_font(9), yahei_font(8));
    // Only the counts get grid lines; the sums' labels are enough along the bottom.
    show_grid(*yAxis);
    show_hover_readouts(*this, [this](const QCPAbstractPlottable&, double key) { return readout_at(key); });
}

SumChart::~SumChart() = default;

void SumChart::show_sums(std::vector<ValueCount> sums) {
    shown = std::move(sums);
    // The chart owns its bars and line: clearing them deletes them and their legend entries.
    clearPlottables();
    QCPBars* observed = make_observed_bars(*this);
    QCPGraph* expected = make_expected_line(*this);
    // Handed over whole: adding one by one sorts the data every time.
    QVector<double> places, counts, expectations;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        places.append(static_cast<double>(i));
        counts.append(static_cast<double>(shown[i].observed));
        expectations.append(shown[i].expected);
    }
    observed->setData(places, counts, true);
    expected->setData(places, expectations, true);
    set_sum_axis(*xAxis, shown.size());
    set_count_axis(*yAxis, shown);
    show_plot_area(*this);
    replot(rpQueuedReplot);
}

QString SumChart::readout_at(double key) const {
    const double index = std::round(key);
    if (index < 0 || index >= static_cast<double>(shown.size()))
        return QString();
    return sum_readout(shown[static_cast<std::size_t>(index)]);
}

}  // namespace dc
