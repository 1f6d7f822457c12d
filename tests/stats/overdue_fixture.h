#pragma once

// The small 3D table the overdue tests were worked out on by hand.

#include "draws/draw_table.h"
#include "draws/feed_parser.h"
#include "support/sample_feed.h"

#include <QStringList>
#include <vector>

namespace dc::test {

// A table from its draws' digit fields, oldest first.
inline DrawTable table_oldest_first(LotteryKind kind, const std::vector<QStringList>& rows) {
    QString feed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        feed += feed_line(kind, 2026001 + static_cast<std::int64_t>(i), rows[i]) + u'\n';
    return parse_feed(feed, kind);
}

// Oldest first, t = 0 … 6; "-" (no number) and "10" (no digit) leave their draw without one.
//   t      0  1  2  3  4   5  6
//   百位   1  2  1  1  3   2  1
//   十位   7  -  5  5  5   5  7
//   个位   3  3  8  3  10  8  3
inline DrawTable overdue_hand_table() {
    return table_oldest_first(LotteryKind::D3, {{"1", "7", "3"},
                                                {"2", "-", "3"},
                                                {"1", "5", "8"},
                                                {"1", "5", "3"},
                                                {"3", "5", "10"},
                                                {"2", "5", "8"},
                                                {"1", "7", "3"}});
}

}  // namespace dc::test
