/*
 * Draws the rolling hit rate of each window against its chance expectation, as a solid and a
 * dashed line of one colour. Each call to show_comparison clears the previous series and axes,
 * builds a pair of lines per window while tracking the highest rate and longest run, then sizes
 * one shared pair of axes from those two. Hovering a line reads its own copy of the points, so the
 * comparison need not outlive the call.
 */
#include "app/views/chance_chart.h"

#include "app/support/app_fonts.h"
#include "common/decimal_format.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace dc {

namespace {

constexpr int chart_height = 320;
const std::array<QColor, 3> window_colours{QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4),
                                           QColor(0x2c, 0xa0, 0x2c)};

// Returns an axis without a parent; the chart takes ownership in addAxis. Nice numbers widen the
// range to round ticks, so the bounds passed in are a minimum extent.
QValueAxis* make_axis(const QString& title, double minimum, double maximum, const QString& format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(yahei_font(9));
    axis->setLabelsFont(yahei_font(8));
    axis->setRange(minimum, maximum);
    axis->setLabelFormat(format);
    axis->applyNiceNumbers();
    return axis;
}

}  // namespace

ChanceChart::ChanceChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chance_chart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(chart_height);
    chart()->legend()->setFont(yahei_font(8));
    chart()->setTitleFont(yahei_font(10, true));
}

void ChanceChart::show_comparison(const ChanceComparison& comparison) {
    QChart* shown = chart();
    // Deletes the old lines, and their hover connections go with them.
    shown->removeAllSeries();
    // The chart hands a removed axis back instead of deleting it.
    for (QAbstractAxis* axis : shown->axes()) {
        shown->removeAxis(axis);
        delete axis;
    }
    shown->setTitle(QStringLiteral("热码3码最近%1期滚动命中率与随机期望").arg(moving_window));

    // Starting at 1 keeps some height on the rate axis when every rate is zero.
    double top = 1.0;
    // Starting at 1 keeps the unsigned `longest - 1` below from wrapping round when no window has
    // points.
    std::size_t longest = 1;
    std::vector<QLineSeries*> lines;
    for (std::size_t w = 0; w < comparison.moving_rates.size(); ++w) {
        const std::vector<MovingRatePoint>& points = comparison.moving_rates[w];
        // Windows pair with periods by index, so analysis_periods needs an entry for every element
        // of moving_rates.
        const QString window = QStringLiteral("%1期").arg(analysis_periods[w]);
        auto* hits = new QLineSeries;
        hits->setName(window + QStringLiteral("命中率"));
        auto* chance = new QLineSeries;
        chance->setName(window + QStringLiteral("随机期望"));
        // Handed over whole: appending point by point redraws the series every time.
        QList<QPointF> hit_points, chance_points;
        hit_points.reserve(static_cast<qsizetype>(points.size()));
        chance_points.reserve(static_cast<qsizetype>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            hit_points.append(QPointF(static_cast<double>(i), points[i].hit_rate));
            chance_points.append(QPointF(static_cast<double>(i), points[i].expected_rate));
            top = std::max({top, points[i].hit_rate, points[i].expected_rate});
        }
        hits->replace(hit_points);
        chance->replace(chance_points);
        longest = std::max(longest, points.size());
        // Colours repeat after the third window: index 3 is red again.
        QPen solid(window_colours[w % window_colours.size()], 1.5);
        hits->setPen(solid);
        QPen dashed = solid;
        dashed.setStyle(Qt::DashLine);
        chance->setPen(dashed);
        for (QLineSeries* line : {hits, chance}) {
            // The point under the pointer names its draw and rate.
            connect(line, &QLineSeries::hovered, this, [line, points](const QPointF& at, bool entered) {
                // An empty series must stop here, since the clamp below would get an upper bound
                // of -1.
                if (!entered || points.empty()) {
                    QToolTip::hideText();
                    return;
                }
                // A point's x is its index, so rounding finds the nearest draw: with 3 points, 1.6
                // gives 2, and 2.7 rounds to 3 and is clamped to 2.
                const auto index = static_cast<std::size_t>(
                    std::clamp<qint64>(qRound64(at.x()), 0, static_cast<qint64>(points.size()) - 1));
                const MovingRatePoint& point = points[index];
                // Rates are already percentages and are not scaled here.
                QToolTip::showText(QCursor::pos(), QStringLiteral("%1\n期号：%2\n命中率：%3%\n随机期望：%4%")
                                                       .arg(line->name())
                                                       .arg(point.issue)
                                                       .arg(format_fixed(point.hit_rate, 2))
                                                       .arg(format_fixed(point.expected_rate, 2)));
            });
            shown->addSeries(line);
            lines.push_back(line);
        }
    }
    auto* x_axis = make_axis(QStringLiteral("计入统计的开奖（由旧到新）"), 0, static_cast<double>(longest - 1),
                             QStringLiteral("%.0f"));
    // A tenth of headroom keeps the highest point off the top edge: a top of 30 asks for 33.
    auto* y_axis = make_axis(QStringLiteral("命中率（%）"), 0, top * 1.1, QStringLiteral("%.1f"));
    shown->addAxis(x_axis, Qt::AlignBottom);
    shown->addAxis(y_axis, Qt::AlignLeft);
    // Attaching works only once both the series and the axes belong to the chart, hence this
    // separate last pass.
    for (QLineSeries* line : lines) {
        line->attachAxis(x_axis);
        line->attachAxis(y_axis);
    }
}

}  // namespace dc
