/*
 * Turns the cells of a header row into column indexes. Each cell is trimmed, lower-cased and
 * looked up in one hash table, and read_header() goes over the row twice, because the place of 百位,
 * 十位 and 个位 depends on whether 万位 or 千位 stands anywhere in it. is_column_name() uses the same
 * lookup for a single cell, so both agree on what counts as a name.
 */
#include "draws/import/header_names.h"

#include "common/trim_space.h"
#include "draws/lottery_kind.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace dc {
namespace {

enum class Name { Issue, Date, JoinedDigits, Wan, Qian, Bai, Shi, Ge, First, Second, Third, Fourth, Fifth };

const QHash<QString, Name>& names() {
    static const QHash<QString, Name> table = [] {
        // name_of() lower-cases a cell before the lookup, so English spellings must be in lower
        // case here or they never match.
        const std::pair<Name, QStringList> spellings[] = {
            {Name::Issue, {"期号", "开奖期号", "期数", "期次", "issue", "term"}},
            {Name::Date, {"开奖日期", "日期", "开奖时间", "date", "draw_time", "draw_date"}},
            {Name::JoinedDigits, {"开奖号码", "号码", "中奖号码", "开奖结果", "draw_result", "numbers", "result"}},
            {Name::Wan, {"万位"}},
            {Name::Qian, {"千位"}},
            {Name::Bai, {"百位"}},
            {Name::Shi, {"十位"}},
            {Name::Ge, {"个位"}},
            {Name::First, {"第一位"}},
            {Name::Second, {"第二位"}},
            {Name::Third, {"第三位"}},
            {Name::Fourth, {"第四位"}},
            {Name::Fifth, {"第五位"}},
        };
        QHash<QString, Name> names;
        for (const auto& [name, texts] : spellings)
            for (const QString& text : texts)
                names.insert(text, name);
        return names;
    }();
    return table;
}

// The feed's own column names put "开奖号" before a position ("开奖号百位"); a table saved
// with those names reads like one saved with the short ones.
std::optional<Name> name_of(QStringView cell) {
    QString key = trim_space(cell).toString().toLower();
    auto found = names().constFind(key);
    // The full spelling is tried first: "开奖号码" is a name itself, and cutting the three characters
    // of the prefix would leave just "码".
    if (found == names().constEnd() && key.startsWith(u"开奖号"))
        found = names().constFind(key.sliced(3));
    if (found == names().constEnd())
        return std::nullopt;
    return found.value();
}

// The position a name stands for; with 万位 or 千位 in the header the five digits are
// 万千百十个, otherwise 百十个 come first.
int position_of(Name name, bool counted_from_wan) {
    switch (name) {
    case Name::Wan: return 0;
    case Name::Qian: return 1;
    case Name::Bai: return counted_from_wan ? 2 : 0;
    case Name::Shi: return counted_from_wan ? 3 : 1;
    case Name::Ge: return counted_from_wan ? 4 : 2;
    case Name::First: return 0;
    case Name::Second: return 1;
    case Name::Third: return 2;
    case Name::Fourth: return 3;
    case Name::Fifth: return 4;
    default: return -1;
    }
}

// The leftmost column wins when a name occurs twice.
void keep_first(int& column, int candidate) {
    if (column < 0)
        column = candidate;
}

}  // namespace

HeaderColumns read_header(const Record& cells) {
    HeaderColumns header;
    std::vector<std::optional<Name>> found(cells.size());
    bool counted_from_wan = false;
    // This pass must end before any position is placed: a 百位 left of 万位 has to be counted from 万
    // as well.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        found[i] = name_of(cells[i]);
        counted_from_wan = counted_from_wan || found[i] == Name::Wan || found[i] == Name::Qian;
    }
    std::array<int, max_positions> positions;
    positions.fill(-1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!found[i])
            continue;
        ++header.names;
        const int column = static_cast<int>(i);
        switch (*found[i]) {
        case Name::Issue: keep_first(header.issue, column); break;
        case Name::Date: keep_first(header.date, column); break;
        case Name::JoinedDigits: keep_first(header.joined_digits, column); break;
        // Only position names get here, so position_of() cannot return the -1 that would index
        // outside the array.
        default: keep_first(positions[static_cast<std::size_t>(position_of(*found[i], counted_from_wan))], column);
        }
    }
    // Stops at the first gap, so that an entry's index is its position: with 百位 and 个位 but no 十位,
    // only the 百位 column is kept.
    for (int column : positions) {
        if (column < 0)
            break;
        header.position_columns.push_back(column);
    }
    return header;
}

bool is_column_name(QStringView cell) {
    return name_of(cell).has_value();
}

}  // namespace dc
