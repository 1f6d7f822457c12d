/*
 * Plots the cumulative net result of settled bets beside the result expected at random, one key
 * per ledger point. show_points replaces both lines, the title and the scales, and keeps a copy of
 * the points for readout_at, which the hover callback calls.
 */
#include "app/tracking/ledger_chart.h"

#include "app/support/app_fonts.h"
#include "app/views/chart_hover.h"
#include "app/views/chart_style.h"
#include "draws/issue_calendar.h"

#include <QPen>
#include <algorithm>

namespace dc {

namespace {

constexpr int chart_height = 260;
constexpr double line_width = 1.5;

// Both lines use the same keys, 1 for the first point, so readout_at can serve either; `expected`
// picks the value, the colour and the dashes.
void add_line(QCustomPlot& plot, const QString& name, const std::vector<LedgerPoint>& points, bool expected) {
    QCPGraph* line = plot.addGraph();
    line->setName(name);
    QPen pen(series_colour(expected ? 1 : 0), line_width);
    if (expected)
        pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    QVector<double> keys, values;
    keys.reserve(static_cast<qsizetype>(points.size()));
    values.reserve(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        keys.append(static_cast<double>(i + 1));
        values.append(expected ? points[i].expected_net_yuan : points[i].net_yuan);
    }
    line->setData(keys, values, true);
}

}  // namespace

LedgerChart::LedgerChart(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("ledger_chart"));
    setMinimumHeight(chart_height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    style_chart(*this, yahei_font(10, true));
    place_legend(*this, false, yahei_font(8));
    style_axis(*xAxis, QStringLiteral("已开奖的投注（按期号由旧到新）"), yahei_font(9), yahei_font(8));
    style_axis(*yAxis, QStringLiteral("累计净收益（元）"), yahei_font(9), yahei_font(8));
    show_grid(*xAxis);
    show_grid(*yAxis);
    show_hover_readouts(*this, [this](const QCPAbstractPlottable& line, double key) { return readout_at(line, key); });
    show_points({});
}

void LedgerChart::show_points(const std::vector<LedgerPoint>& cumulative) {
    clearGraphs();
    points = cumulative;
    set_chart_title(*this, points.empty() ? QStringLiteral("累计净收益：还没有已开奖的投注")
                                          : QStringLiteral("累计净收益与随机期望"));
    add_line(*this, QStringLiteral("累计净收益"), points, false);
    add_line(*this, QStringLiteral("按随机期望"), points, true);
    // Starting at 0 keeps the zero line on the scale even when all values are gains or all are
    // losses.
    double low = 0, high = 0;
    for (const LedgerPoint& point : points) {
        low = std::min({low, point.net_yuan, point.expected_net_yuan});
        high = std::max({high, point.net_yuan, point.expected_net_yuan});
    }
    // An empty ledger still gets an axis from 0 to 1.
    apply_nice_scale(*xAxis, 0, static_cast<double>(std::max<std::size_t>(points.size(), 1)), 'f', 0);
    // The two are equal only when every value is 0; a span from 0 to 1 is then asked for, instead
    // of one with no height.
    apply_nice_scale(*yAxis, low, high == low ? low + 1 : high, 'f', 0);
    show_plot_area(*this);
    replot(rpQueuedReplot);
}

QString LedgerChart::readout_at(const QCPAbstractPlottable& line, double key) const {
    // Needed before the clamp, whose upper bound would be -1 with no points.
    if (points.empty())
        return QString();
    // With three points, key 3.4 rounds to 3 and gives index 2, and anything past the end stays at
    // 2.
    const auto index =
        static_cast<std::size_t>(std::clamp<qint64>(qRound64(key) - 1, 0, static_cast<qint64>(points.size()) - 1));
    const LedgerPoint& point = points[index];
    return QStringLiteral("%1\n期号：%2\n累计净收益：%3元\n按随机期望：%4元")
        .arg(line.name(), issue_text(point.issue), yuan_text(point.net_yuan), yuan_text(point.expected_net_yuan));
}

}  // namespace dc
