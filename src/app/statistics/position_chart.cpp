/*
 * Draws a bar chart in which a bar's index in the vector is also its place on the code axis. The
 * constructor stores the bars, spreads them over one plottable per colour and then labels and
 * scales the axes from the same vector. Hovering turns the axis position back into an index to
 * find the bar's text. Since drawing, labels and hover all rely on that index, the vector must
 * keep its order after construction.
 */
#include "app/statistics/position_chart.h"

#include "app/support/app_fonts.h"
#include "app/views/chart_hover.h"
#include "app/views/chart_style.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dc {

namespace {

constexpr double chart_width_inches = 8.0;
constexpr double chart_height_inches = 4.0;
constexpr double grid_opacity = 0.3;
constexpr double bar_width = 0.8;

struct ColourSet {
    BarColour colour;
    const char16_t* label;
};

// Bars of one plottable share one colour, so each colour gets its own, holding the bars
// of its digits at their places on the code axis.
constexpr std::array<ColourSet, 3> colour_sets{
    {{BarColour::Red, u"热码"}, {BarColour::Blue, u"冷码"}, {BarColour::Gray, u"温码"}}};

void add_bars(QCustomPlot& plot, const ColourSet& kind, const std::vector<ChartBar>& bars) {
    // The plot takes ownership of the bars object on construction, so nothing here deletes it.
    auto* shown = new QCPBars(plot.xAxis, plot.yAxis);
    shown->setName(QString::fromUtf16(kind.label));
    shown->setWidth(bar_width);
    const QColor colour = bar_qcolor(kind.colour);
    shown->setPen(QPen(colour));
    shown->setBrush(colour);
    // The key is the index among all bars, not among those of this colour: for red, blue, red, the
    // red set gets keys 0 and 2 and the blue set key 1.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].colour == kind.colour)
            shown->addData(static_cast<double>(i), static_cast<double>(bars[i].count));
}

QStringList codes_of(const std::vector<ChartBar>& bars) {
    QStringList codes;
    for (const ChartBar& bar : bars)
        codes << bar.code;
    return codes;
}

std::int64_t highest_count(const std::vector<ChartBar>& bars) {
    // Starting at 0 makes an empty list give 0, which the axis code then raises to 1.
    std::int64_t highest = 0;
    for (const ChartBar& bar : bars)
        highest = std::max(highest, bar.count);
    return highest;
}

void dress_axes(QCustomPlot& plot, const std::vector<ChartBar>& bars) {
    style_axis(*plot.xAxis, QStringLiteral("号码"), yahei_font(10), yahei_font(9));
    style_axis(*plot.yAxis, QStringLiteral("出现次数"), yahei_font(10), yahei_font(9));
    set_categories(*plot.xAxis, codes_of(bars));
    // A chart without bars or with only zeros still needs a visible scale.
    apply_nice_scale(*plot.yAxis, 0.0, static_cast<double>(std::max<std::int64_t>(highest_count(bars), 1)), 'g', 6);
    show_grid(*plot.xAxis, grid_opacity);
    show_grid(*plot.yAxis, grid_opacity);
}

}  // namespace

QColor bar_qcolor(BarColour colour) {
    switch (colour) {
    case BarColour::Red: return QColor(QStringLiteral("red"));
    case BarColour::Blue: return QColor(QStringLiteral("blue"));
    case BarColour::Gray: break;
    }
    // Gray leaves the switch and lands here, so the function returns a colour on every path.
    return QColor(QStringLiteral("gray"));
}

PositionChart::PositionChart(const QString& title, std::vector<ChartBar> bars, QWidget* parent)
    : QCustomPlot(parent), bars_(std::move(bars)) {
    // The parameter has been moved from by now, so the body reads only the member bars_.
    style_chart(*this, yahei_font(12, true));
    set_chart_title(*this, title);
    show_plot_area(*this);
    for (const ColourSet& kind : colour_sets)
        add_bars(*this, kind, bars_);
    dress_axes(*this, bars_);
    // No replot here: the chart is new, and the resize that shows it draws it.
    setMinimumHeight(qRound(chart_height_inches * logicalDpiY()));
    // Ignored lets the layout set any width, whatever sizeHint says, while MinimumExpanding treats
    // the hinted height as the least and lets the chart grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    show_hover_readouts(*this, [this](const QCPAbstractPlottable&, double key) { return tooltip_at(key); });
}

QSize PositionChart::sizeHint() const {
    // At 96 logical dots per inch this is 768 × 384 pixels.
    return {qRound(chart_width_inches * logicalDpiX()), qRound(chart_height_inches * logicalDpiY())};
}

QString PositionChart::tooltip_at(double key) const {
    // A bar is centred on its whole number, so rounding finds the nearest one: 2.4 gives bar 2,
    // and with ten bars 9.6 gives 10 and no text. The range is tested before the cast because a
    // negative number has no valid index.
    const double index = std::round(key);
    if (index < 0 || index >= static_cast<double>(bars_.size()))
        return QString();
    return bar_tooltip(bars_[static_cast<std::size_t>(index)]);
}

}  // namespace dc
