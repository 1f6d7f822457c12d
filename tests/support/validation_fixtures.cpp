/*
 * Turns digit fields into feed text and lets parse_feed build the table, so fixtures go through
 * the same parsing as a feed. Fixed digits enter through digits_rows, random ones through
 * random_validation_table; both use rows ordered newest first, which table_from_digits reverses
 * when it writes the lines.
 */
#include "support/validation_fixtures.h"

#include "draws/feed_parser.h"

namespace dc::test {

DrawTable table_from_digits(LotteryKind kind, const std::vector<DigitFields>& newest_first, std::int64_t newest_issue) {
    const int fields = field_count(kind);
    QString feed;
    // Oldest first, as the draw server sends it.
    for (std::size_t k = newest_first.size(); k-- > 0;) {
        // k is the row's distance from the newest draw: three rows with newest issue 2024100 give
        // 2024098, 2024099, 2024100. No rows give an empty feed.
        QStringList line{QString::number(newest_issue - static_cast<std::int64_t>(k)), QStringLiteral("2024-01-01")};
        line += newest_first[k];
        // Pads the line to the kind's field count, after the digits so that they keep their
        // columns.
        while (line.size() < fields)
            line.append(QStringLiteral("0"));
        feed += line.join(u' ') + u'\n';
    }
    return parse_feed(feed, kind);
}

std::vector<DigitFields> digits_rows(const std::vector<std::vector<int>>& newest_first) {
    std::vector<DigitFields> rows;
    for (const auto& digits : newest_first) {
        DigitFields fields;
        for (int d : digits)
            fields.append(QString::number(d));
        rows.push_back(fields);
    }
    return rows;
}

// The table depends on the generator's state and the shape, so the same seed and shape repeat it;
// the caller's generator is left advanced.
DrawTable random_validation_table(const RandomTableShape& shape, std::mt19937& random) {
    static const QStringList odd_values{"12", "1000", "-3", "5.7", "-0.5", "3e1"};
    static const QStringList odd_texts{"12", "1000", "-3", "07"};
    std::uniform_int_distribution<int> digit(0, shape.distinct_digits - 1);
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> odd(0, static_cast<int>(odd_values.size()) - 1);
    const int positions = position_count(shape.kind);
    std::vector<DigitFields> rows;
    for (int r = 0; r < shape.rows; ++r) {
        DigitFields fields;
        for (int p = 0; p < positions; ++p) {
            // P5's fourth and fifth digits are text: they can be odd but never missing.
            const bool numeric = p < numeric_digit_columns;
            // The odd-value draw happens only for cells not made missing: with rates 0.2 and 0.5,
            // about 0.4 of the numeric cells end up odd. Rows count from the newest, so
            // missing_from spares the newest draws.
            if (numeric && r >= shape.missing_from && chance(random) < shape.missing_rate)
                fields.append(QStringLiteral("-"));
            else if (chance(random) < shape.odd_value_rate)
                fields.append(numeric ? odd_values[odd(random)] : odd_texts[odd(random) % odd_texts.size()]);
            else
                fields.append(QString::number(digit(random)));
        }
        rows.push_back(fields);
    }
    return table_from_digits(shape.kind, rows);
}

}  // namespace dc::test
