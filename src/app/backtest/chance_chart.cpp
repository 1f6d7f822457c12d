/*
 * Draws, for each analysis window, the moving hit rate and the chance rate as two lines in one
 * colour, and answers a hover with the draw behind the pointer. show_comparison rebuilds the lines
 * and keeps its own copy of the points, which readout_at later uses to turn a line and a key back
 * into a draw. The two agree only through order: graphs are added in pairs, and a point's key is
 * its index in the window.
 */
#include "app/backtest/chance_chart.h"

#include "app/support/app_fonts.h"
#include "app/views/chart_hover.h"
#include "app/views/chart_style.h"
#include "common/decimal_format.h"

#include <QPen>
#include <algorithm>

namespace dc {

namespace {

constexpr int chart_height = 320;
constexpr double line_width = 1.5;
// Each window's pair of lines in a colour no other window has.
static_assert(analysis_periods.size() <= series_colour_count, "two windows would share a colour");

// A line of `rates` (the hit rates, or chance's when `chance`), its place the draw's index.
void add_line(QCustomPlot& plot, const QString& name, const std::vector<MovingRatePoint>& rates, bool chance,
              const QColor& colour) {
    QCPGraph* line = plot.addGraph();
    line->setName(name);
    QPen pen(colour, line_width);
    if (chance)
        pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    // Handed over whole: adding point by point sorts the data every time.
    QVector<double> keys, values;
    keys.reserve(static_cast<qsizetype>(rates.size()));
    values.reserve(static_cast<qsizetype>(rates.size()));
    for (std::size_t i = 0; i < rates.size(); ++i) {
        keys.append(static_cast<double>(i));
        values.append(chance ? rates[i].expected_rate : rates[i].hit_rate);
    }
    // The keys run 0, 1, 2 and so on, so they are already ascending and the true flag lets the
    // plot skip its sort.
    line->setData(keys, values, true);
}

double highest_rate(const std::vector<std::vector<MovingRatePoint>>& rates) {
    // Starting at 1 keeps the rate axis from collapsing to zero height when there are no points or
    // every rate is 0.
    double top = 1.0;
    for (const std::vector<MovingRatePoint>& points : rates)
        for (const MovingRatePoint& point : points)
            top = std::max({top, point.hit_rate, point.expected_rate});
    return top;
}

std::size_t longest_window(const std::vector<std::vector<MovingRatePoint>>& rates) {
    // Starting at 1 keeps the caller's unsigned subtraction of 1 from wrapping when no window has
    // points; 250 points give a last key of 249.
    std::size_t longest = 1;
    for (const std::vector<MovingRatePoint>& points : rates)
        longest = std::max(longest, points.size());
    return longest;
}

}  // namespace

ChanceChart::ChanceChart(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("chance_chart"));
    setMinimumHeight(chart_height);
    // Takes whatever room the tab leaves it, both ways.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    style_chart(*this, yahei_font(10, true));
    place_legend(*this, false, yahei_font(8));
    style_axis(*xAxis, QStringLiteral("计入统计的开奖（由旧到新）"), yahei_font(9), yahei_font(8));
    style_axis(*yAxis, QStringLiteral("命中率（%）"), yahei_font(9), yahei_font(8));
    show_grid(*xAxis);
    show_grid(*yAxis);
    show_hover_readouts(*this, [this](const QCPAbstractPlottable& line, double key) { return readout_at(line, key); });
}

void ChanceChart::show_comparison(const ChanceComparison& comparison) {
    // The chart owns its lines: clearing them deletes them and their legend entries.
    clearGraphs();
    rates = comparison.moving_rates;
    set_chart_title(*this, QStringLiteral("热码3码最近%1期滚动命中率与随机期望").arg(moving_window));
    // Needs no more windows than analysis_periods has entries, since w indexes both.
    for (std::size_t w = 0; w < rates.size(); ++w) {
        const QString window = QStringLiteral("%1期").arg(analysis_periods[w]);
        const QColor colour = series_colour(static_cast<int>(w));
        add_line(*this, window + QStringLiteral("命中率"), rates[w], false, colour);
        add_line(*this, window + QStringLiteral("随机期望"), rates[w], true, colour);
    }
    apply_nice_scale(*xAxis, 0, static_cast<double>(longest_window(rates) - 1), 'f', 0);
    // A tenth of headroom above the top line: a highest rate of 35 asks for an axis up to 38.5.
    apply_nice_scale(*yAxis, 0, highest_rate(rates) * 1.1, 'f', 1);
    show_plot_area(*this);
    replot(rpQueuedReplot);
}

// Finds the line's position among the graphs; halving it gives the window, so graphs 4 and 5 both
// give window 2. An unknown line stops at graphCount(), whose half equals rates.size(), and reads
// out nothing.
QString ChanceChart::readout_at(const QCPAbstractPlottable& line, double key) const {
    int drawn = 0;
    while (drawn < graphCount() && graph(drawn) != &line)
        ++drawn;
    const auto window = static_cast<std::size_t>(drawn / 2);
    // An empty window must leave here, as the clamp below would get an upper bound of -1.
    if (window >= rates.size() || rates[window].empty())
        return QString();
    const std::vector<MovingRatePoint>& points = rates[window];
    // The point under the pointer names its draw and rate.
    const auto index =
        static_cast<std::size_t>(std::clamp<qint64>(qRound64(key), 0, static_cast<qint64>(points.size()) - 1));
    // With 250 points a key of 41.6 reads point 42, and a key of 260 reads point 249.
    const MovingRatePoint& point = points[index];
    return QStringLiteral("%1\n期号：%2\n命中率：%3%\n随机期望：%4%")
        .arg(line.name())
        .arg(point.issue)
        .arg(format_fixed(point.hit_rate, 2))
        .arg(format_fixed(point.expected_rate, 2));
}

}  // namespace dc
