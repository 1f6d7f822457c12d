/*
 * Builds draw tables for tests by writing feed text and sending it through the real parser, so
 * that fixtures obey the same reading rules as downloaded data.
 */
#include "support/draw_fixture.h"

#include "draws/feed_parser.h"
#include "support/sample_feed.h"

#include <random>

namespace dc::test {

// Issue numbers fall along the list: four draws get 2020004 down to 2020001, which makes the first
// one the newest.
DrawTable table_of(LotteryKind kind, const QStringList& draws_newest_first) {
    QString feed;
    const auto count = draws_newest_first.size();
    for (qsizetype i = 0; i < count; ++i) {
        QStringList digits;
        for (QChar c : draws_newest_first[i])
            digits.push_back(QString(c));
        // Oldest first, as real feeds are; the table sorts them back.
        feed += feed_line(kind, 2020000 + count - i, digits) + u'\n';
    }
    return parse_feed(feed, kind);
}

// The raw generator output is fixed by the C++ standard, so a seed gives the same table on every
// platform.
DrawTable random_table(LotteryKind kind, int rows, unsigned seed) {
    std::mt19937 generator(seed);
    QStringList draws;
    for (int r = 0; r < rows; ++r) {
        QString draw;
        for (int p = 0; p < position_count(kind); ++p)
            draw += QChar(u'0' + static_cast<char16_t>(generator() % 10));
        draws.push_back(draw);
    }
    return table_of(kind, draws);
}

QString cell_text(const DrawTable& table, std::size_t row, QStringView column) {
    const qsizetype index = column_names(table.kind()).indexOf(column);
    return index < 0 ? QString() : table.row(row).field(static_cast<int>(index)).toString();
}

std::optional<double> digit_number(const DrawRow& row, int numeric_column) {
    return parse_feed_number(row.field(first_digit_column + numeric_column));
}

}  // namespace dc::test
