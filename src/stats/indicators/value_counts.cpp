#include "stats/indicators/draw_shape.h"

#include <QStringList>
#include <stdexcept>

namespace dc {

namespace {

constexpr int digit_values = 10;

using ValueLists = std::array<std::vector<IndicatorValue>, all_indicators.size()>;

QString ratio_text(int first, int second) {
    return QStringLiteral("%1:%2").arg(first).arg(second);
}

// The texts of every value in table order; indicator_value_index numbers them the same way.
std::vector<IndicatorValue> value_texts(Indicator indicator, int k) {
    std::vector<IndicatorValue> values;
    switch (indicator) {
    case Indicator::Sum:
        for (int sum = 0; sum <= (digit_values - 1) * k; ++sum)
            values.push_back({QString::number(sum)});
        break;
    case Indicator::Span:
        for (int span = 0; span < digit_values; ++span)
            values.push_back({QString::number(span)});
        break;
    case Indicator::OddEven:
    case Indicator::BigSmall:
    case Indicator::PrimeComposite:
        for (int first = k; first >= 0; --first)
            values.push_back({ratio_text(first, k - first)});
        break;
    case Indicator::Remainder:
        for (int n0 = k; n0 >= 0; --n0)
            for (int n1 = k - n0; n1 >= 0; --n1)
                values.push_back({QStringLiteral("%1:%2:%3").arg(n0).arg(n1).arg(k - n0 - n1)});
        break;
    case Indicator::Shape: {
        static const QStringList three{QStringLiteral("组六"), QStringLiteral("组三"), QStringLiteral("豹子")};
        static const QStringList five{QStringLiteral("组选120"), QStringLiteral("组选60"), QStringLiteral("组选30"),
                                      QStringLiteral("组选20"),  QStringLiteral("组选10"), QStringLiteral("组选5"),
                                      QStringLiteral("豹子")};
        for (const QString& name : k == 3 ? three : five)
            values.push_back({name});
        break;
    }
    }
    return values;
}

// Every one of the 10^k tuples once, each adding one to the value it gives per indicator.
ValueLists count_values(int k) {
    ValueLists lists;
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        lists[i] = value_texts(all_indicators[i], k);
    std::vector<std::int8_t> digits(static_cast<std::size_t>(k), 0);
    for (;;) {
        for (std::size_t i = 0; i < all_indicators.size(); ++i)
            ++lists[i].at(static_cast<std::size_t>(indicator_value_index(all_indicators[i], digits))).tuples;
        std::size_t p = 0;
        while (p < digits.size() && ++digits[p] == digit_values)
            digits[p++] = 0;
        if (p == digits.size())
            return lists;
    }
}

}  // namespace

std::int64_t digit_tuple_count(int digit_count) {
    std::int64_t tuples = 1;
    for (int i = 0; i < digit_count; ++i)
        tuples *= digit_values;
    return tuples;
}

const std::vector<IndicatorValue>& indicator_values(Indicator indicator, int digit_count) {
    const auto at = static_cast<std::size_t>(indicator);
    if (digit_count == 3) {
        static const ValueLists three = count_values(3);
        return three[at];
    }
    if (digit_count == 5) {
        static const ValueLists five = count_values(5);
        return five[at];
    }
    throw std::invalid_argument("a draw has three or five digits");
}

}  // namespace dc
