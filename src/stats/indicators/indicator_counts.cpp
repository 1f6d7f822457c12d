/*
 * Counts how often each indicator value occurred in the newest draws and pairs it with the
 * expectation under uniform digits. One pass over the rows fills the counters, then a second loop
 * flattens them into records in the table order that the distribution test depends on.
 */
#include "stats/indicators/indicator_report.h"

#include "stats/omission.h"

namespace dc {

std::vector<ValueCount> count_indicator_values(const DrawTable& table, std::size_t range_rows,
                                               std::int64_t* draws_counted) {
    const int k = position_count(table.kind());
    std::array<std::vector<std::int64_t>, all_indicators.size()> observed;
    // Every possible value starts with a zero counter, so values that never came still appear in
    // the result.
    for (std::size_t i = 0; i < all_indicators.size(); ++i)
        observed[i].assign(indicator_values(all_indicators[i], k).size(), 0);

    std::int64_t draws = 0;
    std::array<std::int8_t, max_positions> digits{};
    // A view of the buffer: refilling digits for each row changes what the indicators read.
    const DigitTuple drawn(digits.data(), static_cast<std::size_t>(k));
    for (const DrawRow& row : table.first_rows(range_rows)) {
        for (int p = 0; p < k; ++p)
            digits[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(drawn_digit(row, p));
        if (indicator_value_index(Indicator::Sum, drawn) < 0)
            continue;  // a missing digit: no indicator at all
        ++draws;
        for (std::size_t i = 0; i < all_indicators.size(); ++i)
            ++observed[i][static_cast<std::size_t>(indicator_value_index(all_indicators[i], drawn))];
    }

    const auto tuples = static_cast<double>(digit_tuple_count(k));
    std::vector<ValueCount> counts;
    for (std::size_t i = 0; i < all_indicators.size(); ++i) {
        // Span 0 has 10 of the 1000 three-digit tuples, so 500 draws give 500 × 10 / 1000 = 5
        // expected.
        const auto& values = indicator_values(all_indicators[i], k);
        for (std::size_t v = 0; v < values.size(); ++v)
            counts.push_back({all_indicators[i], values[v].text, observed[i][v], values[v].tuples,
                              static_cast<double>(draws * values[v].tuples) / tuples});
    }
    if (draws_counted != nullptr)
        *draws_counted = draws;
    return counts;
}

}  // namespace dc
