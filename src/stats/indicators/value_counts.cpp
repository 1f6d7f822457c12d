/*
 * Lists the values each indicator can take for draws of three or five digits and counts how many
 * digit tuples give each value. The texts come first; the count then uses their positions as
 * slots, walking all tuples and adding one per indicator. Both tables are built at first use and
 * kept in function statics, so the references handed out stay valid while the program runs.
 */
#include "stats/indicators/draw_shape.h"

#include <QStringList>
#include <stdexcept>

namespace dc {

namespace {

constexpr int digit_values = 10;

using ValueLists = std::array<std::vector<IndicatorValue>, all_indicators.size()>;
using TextLists = std::array<QStringList, all_indicators.size()>;

QString ratio_text(int first, int second) {
    return QStringLiteral("%1:%2").arg(first).arg(second);
}

// The texts of every value in table order; indicator_value_index numbers them the same way.
QStringList value_texts(Indicator indicator, int k) {
    QStringList values;
    switch (indicator) {
    case Indicator::Sum:
        // The largest sum is 9 in every position: three digits give 0 to 27, five give 0 to 45.
        for (int sum = 0; sum <= (digit_values - 1) * k; ++sum)
            values.push_back(QString::number(sum));
        break;
    case Indicator::Span:
        for (int span = 0; span < digit_values; ++span)
            values.push_back(QString::number(span));
        break;
    case Indicator::OddEven:
    case Indicator::BigSmall:
    case Indicator::PrimeComposite:
        // The first count falls from k to 0 and the second is the rest, so k = 3 gives 3:0, 2:1,
        // 1:2, 0:3.
        for (int first = k; first >= 0; --first)
            values.push_back(ratio_text(first, k - first));
        break;
    case Indicator::Remainder:
        // Only two counts are free and the third is what remains of k. For k = 3 the order is
        // 3:0:0, 2:1:0, 2:0:1, 1:2:0 and so on to 0:0:3, ten values in all.
        for (int n0 = k; n0 >= 0; --n0)
            for (int n1 = k - n0; n1 >= 0; --n1)
                values.push_back(QStringLiteral("%1:%2:%3").arg(n0).arg(n1).arg(k - n0 - n1));
        break;
    case Indicator::Shape: {
        const QStringList three{QStringLiteral("组六"), QStringLiteral("组三"), QStringLiteral("豹子")};
        const QStringList five{QStringLiteral("组选120"), QStringLiteral("组选60"), QStringLiteral("组选30"),
                               QStringLiteral("组选20"),  QStringLiteral("组选10"), QStringLiteral("组选5"),
                               QStringLiteral("豹子")};
        values = k == 3 ? three : five;
        break;
    }
    }
    return values;
}

TextLists texts_of(int k) {
    TextLists lists;
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        lists[i] = value_texts(all_indicators[i], k);
    return lists;
}

// Every one of the 10^k tuples once, each adding one to the value it gives per indicator.
ValueLists count_values(int k) {
    ValueLists lists;
    // The slots are laid out from the same texts callers see, so a slot's place and its text can't
    // drift apart.
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        for (const QString& text : indicator_value_texts(all_indicators[i], k))
            lists[i].push_back({text});
    std::vector<std::int8_t> digits(static_cast<std::size_t>(k), 0);
    for (;;) {
        // The checked at() throws when an index has no slot, which also catches a negative index,
        // as the cast makes it huge.
        for (std::size_t i = 0; i < all_indicators.size(); ++i)
            ++lists[i].at(static_cast<std::size_t>(indicator_value_index(all_indicators[i], digits))).tuples;
        std::size_t p = 0;
        // Counts like an odometer whose first digit turns fastest: a digit that reaches 10 goes
        // back to 0 and carries on, so 9,9,0 becomes 0,0,1. When the carry runs past the last
        // digit, every tuple has been counted.
        while (p < digits.size() && ++digits[p] == digit_values)
            digits[p++] = 0;
        if (p == digits.size())
            return lists;
    }
}

// The lists `make` gives for three or for five digits, made once each and kept.
template <auto make>
const auto& lists_for(int digit_count) {
    if (digit_count == 3) {
        static const auto three = make(3);
        return three;
    }
    if (digit_count == 5) {
        static const auto five = make(5);
        return five;
    }
    // Other digit counts have no table, so they end here rather than with an empty list.
    throw std::invalid_argument("a draw has three or five digits");
}

}  // namespace

std::int64_t digit_tuple_count(int digit_count) {
    std::int64_t tuples = 1;
    for (int i = 0; i < digit_count; ++i)
        tuples *= digit_values;
    return tuples;
}

const QStringList& indicator_value_texts(Indicator indicator, int digit_count) {
    // The lists are filled by place in all_indicators but read by enum value, so the two orders
    // must stay the same.
    return lists_for<texts_of>(digit_count)[static_cast<std::size_t>(indicator)];
}

const std::vector<IndicatorValue>& indicator_values(Indicator indicator, int digit_count) {
    return lists_for<count_values>(digit_count)[static_cast<std::size_t>(indicator)];
}

}  // namespace dc
