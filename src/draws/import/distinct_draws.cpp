/*
 * Drops repeated draws and refuses a table in which one issue has two different sets of digits.
 * without_repeats reduces the rows to keys in the order of the source text, distinct_draws picks
 * the indices to keep, and these are mapped back to the table's own rows. Rows that stay keep the
 * table's order, and a rebuilt table holds offsets into the source text rather than copies of its
 * fields.
 */
#include "draws/import/distinct_draws.h"

#include "common/compass_error.h"
#include "draws/import/import_reasons.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace dc {
namespace {

// Compares state and value alone; dates are not in the key, so two draws that differ only in their
// date count as a repeat.
bool same_digits(const DrawKey& a, const DrawKey& b) {
    return std::equal(a.digits.begin(), a.digits.end(), b.digits.begin(),
                      [](const DigitCell& x, const DigitCell& y) { return x.state == y.state && x.value == y.value; });
}

}  // namespace

// Sorts indices instead of draws, so equal issues become neighbours while the result still comes
// out in input order. Issues 7, 5, 7 sort to the indices 1, 0, 2; if both 7s have the same digits,
// index 2 is marked and 0 and 1 are kept.
std::vector<std::size_t> distinct_draws(const std::vector<DrawKey>& draws) {
    std::vector<std::size_t> order(draws.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&draws](std::size_t a, std::size_t b) { return draws[a].issue < draws[b].issue; });
    std::vector<bool> repeat(draws.size(), false);
    bool any_repeat = false;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const DrawKey& earlier = draws[order[i - 1]];
        const DrawKey& draw = draws[order[i]];
        if (draw.issue != earlier.issue)
            continue;
        // Comparing neighbours is enough: the first difference throws, so the draws of this issue
        // passed so far are all alike.
        if (!same_digits(draw, earlier))
            throw CompassError(conflicting_issue_reason(draw.issue));
        repeat[order[i]] = true;  // the stable sort keeps the first one given in front
        any_repeat = true;
    }
    std::vector<std::size_t> kept;
    kept.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (!any_repeat || !repeat[i])
            kept.push_back(i);
    return kept;
}

DrawTable without_repeats(DrawTable table, const QString& source) {
    const QChar* origin = source.constData();
    // The table turns an oldest-first file around, repeats and all: the draws are looked
    // at in the file's order, so that of a repeat the file's first line is the one kept.
    std::vector<std::size_t> file_order(table.row_count());
    std::iota(file_order.begin(), file_order.end(), std::size_t{0});
    std::stable_sort(file_order.begin(), file_order.end(), [&table](std::size_t a, std::size_t b) {
        return std::less<const QChar*>()(table.row(a).field(0).data(), table.row(b).field(0).data());
    });
    std::vector<DrawKey> keys;
    keys.reserve(table.row_count());
    for (std::size_t index : file_order) {
        const DrawRow& row = table.row(index);
        DrawKey key{row.issue(), {}};
        for (int position = 0; position < max_positions; ++position)
            key.digits[static_cast<std::size_t>(position)] = row.digit(position);
        keys.push_back(key);
    }
    const std::vector<std::size_t> distinct = distinct_draws(keys);
    if (distinct.size() == table.row_count())
        return table;
    // The distinct indices count along file_order, not along the table, so each goes through
    // file_order to reach its row.
    std::vector<bool> keep(table.row_count(), false);
    for (std::size_t index : distinct)
        keep[file_order[index]] = true;
    std::vector<DrawRow> rows;
    rows.reserve(distinct.size());
    for (std::size_t index = 0; index < table.row_count(); ++index) {
        if (!keep[index])
            continue;
        const DrawRow& row = table.row(index);
        // Offsets count from origin, so source must be the very buffer the fields point into.
        DrawRow::Spans spans;
        for (int column = 0; column < row.field_count(); ++column) {
            const QStringView field = row.field(column);
            spans[static_cast<std::size_t>(column)] = {static_cast<std::uint32_t>(field.data() - origin),
                                                       static_cast<std::uint32_t>(field.size())};
        }
        std::array<DigitCell, max_positions> digits;
        for (int position = 0; position < max_positions; ++position)
            digits[static_cast<std::size_t>(position)] = row.digit(position);
        rows.emplace_back(origin, spans, row.field_count(), row.issue(), digits);
    }
    return DrawTable(table.kind(), std::move(rows), source);
}

}  // namespace dc
