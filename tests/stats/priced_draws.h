#pragma once

// Small tables whose draws carry the prizes the tracking tests were worked out with.

#include "draws/draw_table.h"
#include "draws/feed_parser.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace dc::test {

// One draw: its issue, its digits one character per position ("-" for no number), and
// the prize per winning bet its feed gives ("-" for none, so the fixed prize pays).
struct PricedDraw {
    std::int64_t issue = 0;
    const char* digits = "";
    const char* direct = "-";
    const char* group_three = "-";
    const char* group_six = "-";
};

inline DrawTablePtr priced_table(LotteryKind kind, const std::vector<PricedDraw>& draws) {
    const QStringList& columns = column_names(kind);
    const auto put = [&columns](QStringList& fields, const char* column, const char* text) {
        if (const qsizetype at = columns.indexOf(QString::fromUtf8(column)); at >= 0)
            fields[at] = QString::fromUtf8(text);
    };
    QString feed;
    for (const PricedDraw& draw : draws) {
        QStringList fields(columns.size(), QStringLiteral("0"));
        fields[issue_column] = QString::number(draw.issue);
        fields[date_column] = QStringLiteral("2026-01-01");
        for (int p = 0; draw.digits[p] != 0; ++p)
            fields[first_digit_column + p] = QString(QChar::fromLatin1(draw.digits[p]));
        put(fields, "单选金额", draw.direct);
        put(fields, "直选金额", draw.direct);
        put(fields, "单注奖金", draw.direct);
        put(fields, "组三金额", draw.group_three);
        put(fields, "组六金额", draw.group_six);
        feed += fields.join(u' ') + u'\n';
    }
    return std::make_shared<const DrawTable>(parse_feed(feed, kind));
}

// The 3D draws the scoring and ledger tests share, out of order as a feed may hold them.
//   2026001 777  豹子; its direct column "0" pays the fixed prize
//   2026002 135  own prizes: 直选 1200, 组六 180
//   2026003 355  own 组三 350
//   2026004 1-3  a digit missing
//   2026005 246  no own prize
//   2026006 531  no own prize
inline DrawTablePtr d3_priced_draws() {
    return priced_table(LotteryKind::D3, {{2026003, "355", "-", "350", "-"},
                                          {2026001, "777", "0"},
                                          {2026002, "135", "1200", "-", "180"},
                                          {2026005, "246"},
                                          {2026004, "1-3"},
                                          {2026006, "531"}});
}

// P5 in the two-digit-year form: 26001 has no prize of its own, 26002 pays 99000.
inline DrawTablePtr p5_priced_draws() {
    return priced_table(LotteryKind::P5, {{26001, "12345"}, {26002, "54321", "99000"}});
}

}  // namespace dc::test
