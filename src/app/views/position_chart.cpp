/*
 * Draws a list of bars as a stacked bar chart and shows a tooltip for the bar under the mouse.
 * make_chart builds the series, its axes and their styling from the bars; PositionChartView keeps
 * the same list in bars_. The order of that list is the shared key: position i is category i on
 * the axis, value i in each bar set and bars_[i] in show_tooltip.
 */
#include "app/views/position_chart.h"

#include "app/support/app_fonts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace dc {

namespace {

constexpr double chart_width_inches = 8.0;
constexpr double chart_height_inches = 4.0;
constexpr double grid_opacity = 0.3;
constexpr qreal bar_width = 0.8;

struct ColourSet {
    BarColour colour;
    const char16_t* label;
};

// A bar set has a single colour, so each colour gets its own set and the stacked series
// puts the one non-zero value of each category on the axis.
constexpr std::array<ColourSet, 3> colour_sets{
    {{BarColour::Red, u"热码"}, {BarColour::Blue, u"冷码"}, {BarColour::Gray, u"温码"}}};

// Each set has one value per bar, with zeros for other colours, so that indexes match across the
// sets. Red 12, gray 9, blue 4 give red 12, 0, 0, blue 0, 0, 4 and gray 0, 9, 0.
QBarSet* make_set(const ColourSet& kind, const std::vector<ChartBar>& bars) {
    auto* set = new QBarSet(QString::fromUtf16(kind.label));
    for (const ChartBar& bar : bars)
        set->append(bar.colour == kind.colour ? static_cast<qreal>(bar.count) : 0.0);
    return set;
}

void show_grid(QAbstractAxis* axis) {
    axis->setGridLineVisible(true);
    // Only the opacity changes. make_chart styles an axis after adding it to the chart, so the
    // colour read here is the one from the theme.
    QColor grid = axis->gridLineColor();
    grid.setAlphaF(grid_opacity);
    axis->setGridLineColor(grid);
}

void style_axis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(yahei_font(10));
    axis->setLabelsFont(yahei_font(9));
    show_grid(axis);
}

QValueAxis* make_count_axis(const std::vector<ChartBar>& bars) {
    std::int64_t highest = 0;
    for (const ChartBar& bar : bars)
        highest = std::max(highest, bar.count);
    auto* axis = new QValueAxis;
    // A chart without bars or with only zeros still needs a visible scale.
    axis->setRange(0.0, static_cast<qreal>(std::max<std::int64_t>(highest, 1)));
    // Works from the range just set and rounds it outward to even steps: a highest count of 47
    // gives an axis from 0 to 50.
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

// Categories follow the order of the bars. The axis needs unique names, so no two bars may share a
// code; otherwise labels and values would no longer line up.
QBarCategoryAxis* make_code_axis(const std::vector<ChartBar>& bars) {
    auto* axis = new QBarCategoryAxis;
    QStringList codes;
    for (const ChartBar& bar : bars)
        codes << bar.code;
    axis->append(codes);
    return axis;
}

QChart* make_chart(const QString& title, const std::vector<ChartBar>& bars) {
    auto* chart = new QChart;
    // The theme resets colours, so it comes before any of them.
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setTitle(title);
    chart->setTitleFont(yahei_font(12, true));

    auto* series = new QStackedBarSeries;
    series->setBarWidth(bar_width);
    for (const ColourSet& kind : colour_sets) {
        QBarSet* set = make_set(kind, bars);
        set->setColor(bar_qcolor(kind.colour));
        set->setBorderColor(bar_qcolor(kind.colour));
        series->append(set);
    }
    // The series and both axes must belong to the chart before attachAxis can join them. The chart
    // then owns all three, and the series owns its sets.
    chart->addSeries(series);

    QBarCategoryAxis* code_axis = make_code_axis(bars);
    QValueAxis* count_axis = make_count_axis(bars);
    chart->addAxis(code_axis, Qt::AlignBottom);
    chart->addAxis(count_axis, Qt::AlignLeft);
    series->attachAxis(code_axis);
    series->attachAxis(count_axis);
    style_axis(code_axis, QStringLiteral("号码"));
    style_axis(count_axis, QStringLiteral("出现次数"));
    return chart;
}

}  // namespace

QColor bar_qcolor(BarColour colour) {
    switch (colour) {
    case BarColour::Red: return QColor(QStringLiteral("red"));
    case BarColour::Blue: return QColor(QStringLiteral("blue"));
    case BarColour::Gray: break;
    }
    // Gray leaves the switch to end here, so a value outside the three colours also gets a result.
    return QColor(QStringLiteral("gray"));
}

PositionChartView::PositionChartView(const QString& title, std::vector<ChartBar> bars, QWidget* parent)
    : QChartView(parent), bars_(std::move(bars)) {
    // Reads the member, since the parameter `bars` has already been moved from.
    setChart(make_chart(title, bars_));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(qRound(chart_height_inches * logicalDpiY()));
    // An ignored horizontal hint lets the layout make the chart narrower or wider than the 8
    // inches of sizeHint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    // The cast holds because make_chart adds exactly one series, a stacked one. Adding another
    // before it would break this line.
    const auto sets = static_cast<QStackedBarSeries*>(chart()->series().constFirst())->barSets();
    for (QBarSet* set : sets)
        connect(set, &QBarSet::hovered, this, &PositionChartView::show_tooltip);
}

// At 96 logical dots per inch this is 768 × 384 pixels.
QSize PositionChartView::sizeHint() const {
    return {qRound(chart_width_inches * logicalDpiX()), qRound(chart_height_inches * logicalDpiY())};
}

// The index is a category, the same in all three sets, so one handler serves them without knowing
// which set was hovered. The range check keeps a stray index from reading outside bars_.
void PositionChartView::show_tooltip(bool entered, int index) {
    if (!entered || index < 0 || static_cast<std::size_t>(index) >= bars_.size()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), bar_tooltip(bars_[static_cast<std::size_t>(index)]), this);
}

}  // namespace dc
