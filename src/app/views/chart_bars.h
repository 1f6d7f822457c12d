#pragma once

#include "stats/digit_stat.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dc {

// The colour class of one bar: hot codes red, the first three cold codes blue, the rest
// gray. A digit in both lists is hot.
enum class BarColour { Red, Blue, Gray };

// One bar of a position chart, in the order of the position's `all_stats`.
struct ChartBar {
    QString code;
    std::int64_t count = 0;
    double frequency = 0.0;
    BarColour colour = BarColour::Gray;
};

BarColour bar_colour(const PositionStats& stats, const QString& code);

// The bars of one position, ranking order (not 0 to 9).
std::vector<ChartBar> chart_bars(const PositionStats& stats);

// "{position}统计（{period}期）", such as 百位统计（30期）.
QString chart_title(const QString& position, std::int64_t period);

// The text shown while the pointer rests on a bar: digit, count and frequency.
QString bar_tooltip(const ChartBar& bar);

}  // namespace dc
