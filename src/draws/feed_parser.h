#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace dc {

// The message of a feed without a single usable draw line.
inline constexpr char16_t no_usable_rows_message[] = u"未获取到有效数据";

// Parses a decoded feed body into a table of at least one row. Lines that are empty,
// start with "<", have too few fields or do not start with a whole-number issue are
// skipped. Throws CompassError("未获取到有效数据") when no line is usable.
DrawTable parse_feed(const QString& body, LotteryKind kind);

// A feed field read as a decimal number: an optional sign, digits, and an optional
// fraction or exponent. Anything else, and values too large for a double, read as missing;
// values too small for one read as zero.
std::optional<double> parse_feed_number(QStringView field);

// A digit field read as the parser reads digit position `position` (0 = 百位): a number
// cut toward zero for the numeric digit columns, a whole number spelled out for P5's
// fourth and fifth. Lets rows built from other files hold the digits a feed would give.
DigitCell parse_feed_digit(QStringView field, int position);

}  // namespace dc
