#include "app/views/chart_style.h"

#include "app/views/custom_plot.h"
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

namespace dc {

namespace {

// The light chart theme's colours, which the charts were first drawn in.
const QColor background_colour(0xff, 0xff, 0xff);
const QColor text_colour(0x40, 0x40, 0x44);
const QColor axis_line_colour(0xd6, 0xd6, 0xd6);
const QColor grid_colour(0xe2, 0xe2, 0xe2);
constexpr int tick_length = 4;
// The five positions of a P5 draw each keep a colour of their own.
const std::array<QColor, series_colour_count> series_colours{QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4),
                                                             QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd),
                                                             QColor(0xff, 0x7f, 0x0e)};
// Room around the whole chart. The sides also keep room for half a label: the chart
// leaves out a tick label that would cross its border, such as the last one under the
// right end of an axis.
const QMargins chart_margins(20, 10, 20, 10);
// The legend row takes the height it needs; the plot area gets the rest.
constexpr double legend_row_stretch = 0.001;
// Long enough to show a dash and a gap, short enough for six entries in one row.
const QSize legend_icon_size(24, 10);
constexpr int legend_icon_padding = 4;

// 1, 2 or 5 times a power of ten near `x`: at or above it when `ceiling`, else the nearest.
double nice_number(double x, bool ceiling) {
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / power;
    double nice = 10;
    if (ceiling)
        nice = q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10;
    else
        nice = q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10;
    return nice * power;
}

void set_number_format(QCPAxis& axis, char format, int precision) {
    axis.setNumberFormat(QString(QLatin1Char(format)));
    axis.setNumberPrecision(precision);
}

int axis_rect_row(const QCustomPlot& plot) {
    QCPLayoutGrid* layout = plot.plotLayout();
    for (int row = 0; row < layout->rowCount(); ++row)
        if (layout->element(row, 0) == plot.axisRect())
            return row;
    return layout->rowCount();
}

}  // namespace

void style_chart(QCustomPlot& plot, const QFont& title_font) {
    plot.setBackground(QBrush(background_colour));
    // Tick labels as printf writes them: no digit grouping, whatever the user's locale.
    plot.setLocale(QLocale::c());
    plot.setAntialiasedElements(QCP::aeAll);
    plot.setInteractions(QCP::Interactions());
    plot.plotLayout()->setMargins(chart_margins);
    auto* title = new QCPTextElement(&plot, QString(), title_font);
    title->setTextColor(text_colour);
    plot.plotLayout()->insertRow(0);
    plot.plotLayout()->addElement(0, 0, title);
    plot.axisRect()->setVisible(false);
}

QColor series_colour(int index) {
    return series_colours[static_cast<std::size_t>(index) % series_colours.size()];
}

QCPTextElement* chart_title_element(const QCustomPlot& plot) {
    return qobject_cast<QCPTextElement*>(plot.plotLayout()->element(0, 0));
}

void set_chart_title(QCustomPlot& plot, const QString& title) {
    if (QCPTextElement* element = chart_title_element(plot))
        element->setText(title);
}

void show_plot_area(QCustomPlot& plot) {
    plot.axisRect()->setVisible(true);
}

void style_axis(QCPAxis& axis, const QString& title, const QFont& title_font, const QFont& label_font) {
    axis.setLabel(title);
    axis.setLabelFont(title_font);
    axis.setLabelColor(text_colour);
    axis.setTickLabelFont(label_font);
    axis.setTickLabelColor(text_colour);
    const QPen line(axis_line_colour, 1);
    axis.setBasePen(line);
    axis.setTickPen(line);
    axis.setSubTickPen(line);
    axis.setTickLength(0, tick_length);
    axis.setSubTicks(false);
    axis.grid()->setVisible(false);
    // The line at zero looks like every other grid line.
    axis.grid()->setZeroLinePen(Qt::NoPen);
}

void show_grid(QCPAxis& axis, double opacity) {
    QColor colour = grid_colour;
    colour.setAlphaF(static_cast<float>(opacity));
    const QPen pen(colour, 1);
    axis.grid()->setVisible(true);
    // A category axis marks the ends of its categories with its sub-ticks, so its grid
    // lines go there and not through the middle of the bars.
    if (axis.subTicks()) {
        axis.grid()->setPen(Qt::NoPen);
        axis.grid()->setSubGridPen(pen);
        axis.grid()->setSubGridVisible(true);
    } else {
        axis.grid()->setPen(pen);
    }
}

void place_legend(QCustomPlot& plot, bool below, const QFont& font) {
    QCPLegend* legend = plot.legend;
    legend->setVisible(true);
    legend->setFont(font);
    legend->setTextColor(text_colour);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setIconSize(legend_icon_size);
    legend->setIconTextPadding(legend_icon_padding);
    // Out of the plot area into a row of its own, where two empty cells either side
    // share the room the legend does not need and so centre it.
    plot.axisRect()->insetLayout()->take(legend);
    QCPLayoutGrid* layout = plot.plotLayout();
    const int row = below ? layout->rowCount() : axis_rect_row(plot);
    layout->insertRow(row);
    auto* centred = new QCPLayoutGrid;
    layout->addElement(row, 0, centred);
    layout->setRowStretchFactor(row, legend_row_stretch);
    centred->addElement(0, 0, new QCPLayoutElement(&plot));
    centred->addElement(0, 1, legend);
    centred->addElement(0, 2, new QCPLayoutElement(&plot));
    centred->setColumnStretchFactor(1, legend_row_stretch);
}

void set_categories(QCPAxis& axis, const QStringList& codes) {
    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    for (qsizetype i = 0; i < codes.size(); ++i)
        ticker->addTick(static_cast<double>(i), codes[i]);
    // One sub-tick halfway between two codes, where one category ends and the next begins.
    ticker->setSubTickCount(1);
    axis.setTicker(ticker);
    axis.setRange(-0.5, static_cast<double>(std::max<qsizetype>(codes.size(), 1)) - 0.5);
    axis.setTickLength(0, 0);
    axis.setSubTicks(true);
    axis.setSubTickLength(0, tick_length);
}

NiceScale nice_scale(double minimum, double maximum, int ticks) {
    // A single value still needs a scale of some height.
    if (!(maximum > minimum))
        maximum = minimum + 1;
    const double range = nice_number(maximum - minimum, true);
    const double step = nice_number(range / (ticks - 1), false);
    return {std::floor(minimum / step) * step, std::ceil(maximum / step) * step, step};
}

void apply_nice_scale(QCPAxis& axis, double minimum, double maximum, char format, int precision) {
    const NiceScale scale = nice_scale(minimum, maximum);
    axis.setRange(scale.minimum, scale.maximum);
    set_fixed_ticks(axis, scale.minimum, scale.step, format, precision);
}

void set_fixed_ticks(QCPAxis& axis, double origin, double step, char format, int precision) {
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(step);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    ticker->setTickOrigin(origin);
    axis.setTicker(ticker);
    set_number_format(axis, format, precision);
}

}  // namespace dc
