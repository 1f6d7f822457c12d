#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace dc {

// The shape indicators every trend chart shows beside a draw's digits.
enum class Indicator { Sum, Span, OddEven, BigSmall, PrimeComposite, Remainder, Shape };
inline constexpr std::array all_indicators{Indicator::Sum,      Indicator::Span,           Indicator::OddEven,
                                           Indicator::BigSmall, Indicator::PrimeComposite, Indicator::Remainder,
                                           Indicator::Shape};

// "和值", "跨度", "奇偶比", "大小比", "质合比", "012路比", "形态".
QString indicator_name(Indicator indicator);

// One draw's digits in the kind's position order (3 or 5 of them), each 0-9, or -1 where
// no digit fell (as the trend chart reads them).
using DigitTuple = std::span<const std::int8_t>;

// One value an indicator can take, and how many of the 10^k tuples of k digits give it.
struct IndicatorValue {
    QString text;             // "13", "2:1", "组三", "组选60", …
    std::int64_t tuples = 0;  // c
};

// 10^digit_count: how many tuples of that many digits there are.
std::int64_t digit_tuple_count(int digit_count);

// Every value of `indicator` with `digit_count` digits (3 or 5), in table order:
// 和值 0 … 9k; 跨度 0 … 9; the two-part ratios "k:0" down to "0:k"; 012路比 every
// (n0, n1, n2) with n0 descending, then n1 descending; 形态 组六, 组三, 豹子 (three
// digits) or 组选120, 组选60, 组选30, 组选20, 组选10, 组选5, 豹子 (five). The counts c add
// up to 10^digit_count. Counted once per digit count and kept.
const std::vector<IndicatorValue>& indicator_values(Indicator indicator, int digit_count);

// The texts of those values, in the same order, without the tuples counted: what the
// trend chart shows needs no count of 100,000 tuples on the GUI thread.
const QStringList& indicator_value_texts(Indicator indicator, int digit_count);

// Where the draw's value stands in indicator_values(indicator, digits.size()); -1 when
// any digit is missing.
int indicator_value_index(Indicator indicator, DigitTuple digits);

// The draw's value as its text ("13", "2:1", "组三"); "-" when any digit is missing.
QString indicator_text(Indicator indicator, DigitTuple digits);

}  // namespace dc
