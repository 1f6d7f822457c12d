/*
 * Drops draws given more than once and throws when one issue comes with two different draws. The
 * core works on bare keys and returns indices into its input; the table version builds those keys
 * from the rows, asks for the indices and rebuilds the table from them. Rebuilt rows are offsets
 * into the source text, so the caller must pass the very text the old rows point into.
 */
#include "draws/import/distinct_draws.h"

#include "common/compass_error.h"
#include "draws/import/import_reasons.h"

#include <algorithm>
#include <numeric>

namespace dc {
namespace {

bool same_digits(const DrawKey& a, const DrawKey& b) {
    return std::equal(a.digits.begin(), a.digits.end(), b.digits.begin(),
                      [](const DigitCell& x, const DigitCell& y) { return x.state == y.state && x.value == y.value; });
}

}  // namespace

std::vector<std::size_t> distinct_draws(const std::vector<DrawKey>& draws) {
    std::vector<std::size_t> order(draws.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting indices puts equal issues side by side while the draws stay in place, so one pass
    // over neighbours finds repeats wherever they stood. Issues 7, 5, 7 give the order 1, 0, 2,
    // and index 2 is marked.
    std::stable_sort(order.begin(), order.end(),
                     [&draws](std::size_t a, std::size_t b) { return draws[a].issue < draws[b].issue; });
    std::vector<bool> repeat(draws.size(), false);
    bool any_repeat = false;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const DrawKey& earlier = draws[order[i - 1]];
        const DrawKey& draw = draws[order[i]];
        if (draw.issue != earlier.issue)
            continue;
        // A marked repeat still serves as the neighbour of the next one; equality carries along
        // the run, so three or more copies are all checked.
        if (!same_digits(draw, earlier))
            throw CompassError(conflicting_issue_reason(draw.issue));
        repeat[order[i]] = true;  // the stable sort keeps the first one given in front
        any_repeat = true;
    }
    std::vector<std::size_t> kept;
    kept.reserve(draws.size());
    // Walking the input order, not the sorted one, keeps the surviving draws in their original
    // sequence.
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (!any_repeat || !repeat[i])
            kept.push_back(i);
    return kept;
}

DrawTable without_repeats(DrawTable table, const QString& source) {
    std::vector<DrawKey> keys;
    keys.reserve(table.row_count());
    for (const DrawRow& row : table.rows()) {
        DrawKey key{row.issue(), {}};
        for (int position = 0; position < max_positions; ++position)
            key.digits[static_cast<std::size_t>(position)] = row.digit(position);
        keys.push_back(key);
    }
    const std::vector<std::size_t> kept = distinct_draws(keys);
    if (kept.size() == table.row_count())
        return table;
    const QChar* origin = source.constData();
    std::vector<DrawRow> rows;
    rows.reserve(kept.size());
    for (std::size_t index : kept) {
        const DrawRow& row = table.row(index);
        DrawRow::Spans spans;
        for (int column = 0; column < row.field_count(); ++column) {
            const QStringView field = row.field(column);
            spans[static_cast<std::size_t>(column)] = {static_cast<std::uint32_t>(field.data() - origin),
                                                       static_cast<std::uint32_t>(field.size())};
        }
        rows.emplace_back(origin, spans, row.field_count(), row.issue(), keys[index].digits);
    }
    return DrawTable(table.kind(), std::move(rows), source);
}

}  // namespace dc
