#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QCPAxis;
class QCPTextElement;
class QCustomPlot;
class QFont;

namespace dc {

// The look every chart of the window shares: the light theme's white background and grey
// texts, lines and grid, a bold title centred above the plot, tick labels written as
// printf writes them. The charts only add their own data, sizes and fonts.

// Dresses a new chart: background, title row (empty until set_chart_title), antialiasing,
// no zooming or dragging. The plot area stays hidden until show_plot_area, as an empty
// chart has no axes to show.
void style_chart(QCustomPlot& plot, const QFont& title_font);

// The colours that tell the lines or digit positions of a chart or a table apart, the
// first for index 0, cycling after the last: red, blue, green, purple, orange.
QColor series_colour(int index);
// How many colours series_colour has before it cycles.
inline constexpr int series_colour_count = 5;

void set_chart_title(QCustomPlot& plot, const QString& title);

// The title row of a chart dressed by style_chart.
QCPTextElement* chart_title_element(const QCustomPlot& plot);

void show_plot_area(QCustomPlot& plot);

// An axis' title, fonts and colours, its ticks pointing out to the labels and its grid
// off; the grid comes with show_grid.
void style_axis(QCPAxis& axis, const QString& title, const QFont& title_font, const QFont& label_font);

// The grid in the theme's colour, `opacity` of its own.
void show_grid(QCPAxis& axis, double opacity = 1.0);

// A legend in a row of its own above or below the plot area, centred, without a frame.
void place_legend(QCustomPlot& plot, bool below, const QFont& font);

// Labels every whole number from 0 with the codes in order; the grid (show_grid) and
// ticks fall between the categories.
void set_categories(QCPAxis& axis, const QStringList& codes);

// A scale whose bounds and step are 1, 2 or 5 times a power of ten, as a reader counts.
struct NiceScale {
    double minimum = 0;
    double maximum = 0;
    double step = 0;
};

// The nice scale around [minimum, maximum] with about `ticks` labels; [minimum,
// minimum + 1] when the two are equal.
NiceScale nice_scale(double minimum, double maximum, int ticks = 5);

// The nice scale around [minimum, maximum] on `axis`, labelled with printf's `format`
// ('g' or 'f') and `precision`.
void apply_nice_scale(QCPAxis& axis, double minimum, double maximum, char format, int precision);

// Labels at `origin` and every `step` from it on, with printf's `format` and `precision`.
void set_fixed_ticks(QCPAxis& axis, double origin, double step, char format, int precision);

}  // namespace dc
