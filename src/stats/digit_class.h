#pragma once

#include "stats/digit_stat.h"

#include <QString>

namespace dc {

// How a digit stands at one position over one period: among the hot codes, among the
// cold codes, or neither.
enum class DigitClass { Hot, Cold, Other };

// A digit in both lists is hot: the hot codes decide first.
DigitClass digit_class(const PositionStats& stats, const QString& code);

// "热码", "冷码" or "温码", as reports and files name the classes.
QString digit_class_text(DigitClass digit);

}  // namespace dc
