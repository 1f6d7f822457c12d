#include "stats/indicators/draw_shape.h"

#include <algorithm>

namespace dc {

namespace {

constexpr int biggest_digit = 9;
constexpr int first_big_digit = 5;

bool is_odd(int digit) {
    return digit % 2 == 1;
}
bool is_big(int digit) {
    return digit >= first_big_digit;
}
// 1 counts as prime here, as the lotteries' own charts count it; 0 as composite.
bool is_prime(int digit) {
    return digit == 1 || digit == 2 || digit == 3 || digit == 5 || digit == 7;
}

// The ratios run from "k:0" down to "0:k": the first part's count k - index.
int ratio_index(DigitTuple digits, bool (*first_part)(int)) {
    const auto first = std::count_if(digits.begin(), digits.end(), [&](std::int8_t d) { return first_part(d); });
    return static_cast<int>(digits.size()) - static_cast<int>(first);
}

// (n0, n1, n2) with n0 descending, then n1 descending: the (k - n0)(k - n0 + 1) / 2 triples
// of greater n0 come first, then those of the same n0 with greater n1.
int remainder_index(DigitTuple digits) {
    std::array<int, 3> counts{};
    for (const std::int8_t d : digits)
        ++counts[static_cast<std::size_t>(d % 3)];
    const int k = static_cast<int>(digits.size());
    const int rest = k - counts[0];
    return rest * (rest + 1) / 2 + (rest - counts[1]);
}

// The shapes are told apart by the largest number of equal digits and how many different
// digits there are; the order is that of indicator_values.
int shape_index(DigitTuple digits) {
    std::array<int, biggest_digit + 1> counts{};
    for (const std::int8_t d : digits)
        ++counts[static_cast<unsigned char>(d)];  // 0-9: a missing digit was turned away before
    const int most = *std::max_element(counts.begin(), counts.end());
    const auto distinct = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int c) { return c > 0; }));
    if (digits.size() == 3)
        return most - 1;  // 组六, 组三, 豹子
    struct FiveDigitShape {
        int most;
        int distinct;
    };
    // 组选120, 组选60, 组选30, 组选20, 组选10, 组选5, 豹子.
    constexpr std::array<FiveDigitShape, 7> shapes{{{1, 5}, {2, 4}, {2, 3}, {3, 3}, {3, 2}, {4, 2}, {5, 1}}};
    const auto* found = std::find_if(shapes.begin(), shapes.end(),
                                     [&](const FiveDigitShape& s) { return s.most == most && s.distinct == distinct; });
    return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

bool has_every_digit(DigitTuple digits) {
    return std::all_of(digits.begin(), digits.end(), [](std::int8_t d) { return d >= 0 && d <= biggest_digit; });
}

}  // namespace

QString indicator_name(Indicator indicator) {
    switch (indicator) {
    case Indicator::Sum: return QStringLiteral("和值");
    case Indicator::Span: return QStringLiteral("跨度");
    case Indicator::OddEven: return QStringLiteral("奇偶比");
    case Indicator::BigSmall: return QStringLiteral("大小比");
    case Indicator::PrimeComposite: return QStringLiteral("质合比");
    case Indicator::Remainder: return QStringLiteral("012路比");
    case Indicator::Shape: return QStringLiteral("形态");
    }
    return {};
}

int indicator_value_index(Indicator indicator, DigitTuple digits) {
    if (digits.empty() || !has_every_digit(digits))
        return -1;
    switch (indicator) {
    case Indicator::Sum: {
        int sum = 0;
        for (const std::int8_t d : digits)
            sum += d;
        return sum;
    }
    case Indicator::Span: {
        const auto [low, high] = std::minmax_element(digits.begin(), digits.end());
        return *high - *low;
    }
    case Indicator::OddEven: return ratio_index(digits, is_odd);
    case Indicator::BigSmall: return ratio_index(digits, is_big);
    case Indicator::PrimeComposite: return ratio_index(digits, is_prime);
    case Indicator::Remainder: return remainder_index(digits);
    case Indicator::Shape: return shape_index(digits);
    }
    return -1;
}

QString indicator_text(Indicator indicator, DigitTuple digits) {
    const int index = indicator_value_index(indicator, digits);
    if (index < 0)
        return QStringLiteral("-");
    return indicator_value_texts(indicator, static_cast<int>(digits.size())).at(index);
}

}  // namespace dc
