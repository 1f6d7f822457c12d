/*
 * Draws how often each sum occurred as bars and how often it was expected as a line over them.
 * show_sums keeps the values, clears the old drawing and builds new series on one shared pair of
 * axes. Hovering either series leads to show_readout, which looks the entry up in the kept values.
 * That works because an entry's index, its bar and its place on the axis are the same number.
 */
#include "app/views/sum_chart.h"

#include "app/support/app_fonts.h"
#include "stats/indicators/sum_distribution.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

namespace dc {

namespace {

constexpr int chart_height = 320;
constexpr qreal bar_width = 0.8;
constexpr double sum_label_step = 5.0;
const QColor observed_colour(0x1f, 0x77, 0xb4);
const QColor expected_colour(0xd6, 0x27, 0x28);

void style_axis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(yahei_font(9));
    axis->setLabelsFont(yahei_font(8));
}

// The sums run from 0 up, one bar each, so a bar's place on the axis is its sum; a label
// every fifth sum stays readable however narrow the chart.
QValueAxis* make_sum_axis(std::size_t sums) {
    auto* axis = new QValueAxis;
    // Bars are centred on whole numbers, so half a unit at each end leaves room for the outer
    // ones: 28 sums give -0.5 to 27.5. An empty list counts as one sum, since the range would
    // otherwise have no width.
    axis->setRange(-0.5, static_cast<double>(std::max<std::size_t>(sums, 1)) - 0.5);
    // Dynamic ticks are counted from the anchor, so labels fall on 0, 5, 10 and so on. Ticks
    // spread evenly over the range would start at -0.5 and miss the bars.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(sum_label_step);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setGridLineVisible(false);
    style_axis(axis, QStringLiteral("和值"));
    return axis;
}

QValueAxis* make_count_axis(const std::vector<ValueCount>& sums) {
    // Starting at 1 keeps the axis from collapsing when there are no sums or all counts are zero.
    double highest = 1.0;
    for (const ValueCount& sum : sums)
        highest = std::max({highest, static_cast<double>(sum.observed), sum.expected});
    auto* axis = new QValueAxis;
    // A tenth of headroom keeps the tallest bar off the top edge: a highest value of 50 asks for
    // 55, which applyNiceNumbers then rounds to an even scale.
    axis->setRange(0.0, highest * 1.1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

}  // namespace

SumChart::SumChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("sum_chart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(chart_height);
    // The theme resets colours, so it comes before any of them.
    chart()->setTheme(QChart::ChartThemeLight);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->setTitle(QStringLiteral("和值分布：出现次数与期望次数"));
    chart()->setTitleFont(yahei_font(10, true));
    chart()->legend()->setFont(yahei_font(8));
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

SumChart::~SumChart() = default;

void SumChart::show_sums(std::vector<ValueCount> sums) {
    // Kept in the member because the hover handlers read it long after this call.
    shown = std::move(sums);
    QChart* drawn = chart();
    // This deletes the old series too, and their hover connections go with them, so repeated calls
    // do not pile up handlers.
    drawn->removeAllSeries();
    // The chart hands a removed axis back instead of deleting it.
    for (QAbstractAxis* axis : drawn->axes()) {
        drawn->removeAxis(axis);
        delete axis;
    }

    auto* observed = new QBarSet(QStringLiteral("出现次数"));
    observed->setColor(observed_colour);
    observed->setBorderColor(observed_colour);
    auto* expected = new QLineSeries;
    expected->setName(QStringLiteral("期望次数"));
    expected->setPen(QPen(expected_colour, 2.0));
    expected->setPointsVisible(true);
    // Handed over whole: appending one by one redraws the series every time.
    QList<qreal> counts;
    QList<QPointF> points;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        counts.append(static_cast<qreal>(shown[i].observed));
        // The x value is the index, which puts each point over the middle of its bar.
        points.append(QPointF(static_cast<qreal>(i), shown[i].expected));
    }
    observed->append(counts);
    expected->replace(points);
    auto* bars = new QBarSeries;
    bars->setBarWidth(bar_width);
    bars->append(observed);

    QValueAxis* sum_axis = make_sum_axis(shown.size());
    QValueAxis* count_axis = make_count_axis(shown);
    style_axis(count_axis, QStringLiteral("次数"));
    // Series and axes must both belong to the chart before attachAxis can join them; the chart
    // also takes ownership of them here.
    drawn->addSeries(bars);
    drawn->addSeries(expected);
    drawn->addAxis(sum_axis, Qt::AlignBottom);
    drawn->addAxis(count_axis, Qt::AlignLeft);
    // Sharing both axes keeps bar heights and line points on one scale, so they can be compared
    // directly.
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(expected)}) {
        series->attachAxis(sum_axis);
        series->attachAxis(count_axis);
    }

    connect(observed, &QBarSet::hovered, this, &SumChart::show_readout);
    // The line reports a position, not an index, so it is rounded to the nearest sum: 12.4 reads
    // sum 12 and 12.6 reads sum 13.
    connect(expected, &QLineSeries::hovered, this,
            [this](const QPointF& at, bool entered) { show_readout(entered, qRound(at.x())); });
}

void SumChart::show_readout(bool entered, int index) {
    // An index outside the kept values hides the readout just as leaving does; with 28 entries, 0
    // to 27 have one.
    if (!entered || index < 0 || static_cast<std::size_t>(index) >= shown.size()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), sum_readout(shown[static_cast<std::size_t>(index)]), this);
}

}  // namespace dc
