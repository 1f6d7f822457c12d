#include "draws/draw_table.h"

#include "draws/issue_calendar.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace dc {

DrawRow::DrawRow(const QChar* text, const Spans& fields, int field_count, std::int64_t issue,
                 std::array<DigitCell, max_positions> digits)
    : text_(text), fields_(fields), field_count_(field_count), issue_(issue), digits_(digits) {}

QStringView DrawRow::field(int column) const {
    // The array always has max_fields spans, but only the first field_count_ belong to this row.
    if (column < 0 || column >= field_count_)
        throw std::out_of_range("draw row has no such column");
    const Span span = fields_[static_cast<std::size_t>(column)];
    return QStringView(text_ + span.start, span.length);
}

DrawTable::DrawTable(LotteryKind kind, std::vector<DrawRow> rows, QString source)
    : kind_(kind), source_(std::move(source)), rows_(std::move(rows)) {
    // By the draw an issue names, so a file that writes some issues with a two-digit year
    // (26001) and others with four (2025358) keeps its draws in the order they were drawn.
    const auto newer_first = [](const DrawRow& a, const DrawRow& b) {
        return issue_key(a.issue()) > issue_key(b.issue());
    };
    const auto older_first = [](const DrawRow& a, const DrawRow& b) {
        return issue_key(a.issue()) < issue_key(b.issue());
    };
    // Feeds list draws oldest first; turning that around is cheaper than a sort.
    if (std::is_sorted(rows_.begin(), rows_.end(), older_first))
        std::reverse(rows_.begin(), rows_.end());
    else
        std::stable_sort(rows_.begin(), rows_.end(), newer_first);
}

std::span<const DrawRow> DrawTable::first_rows(std::size_t count) const {
    // Clamped because first() must not be asked for more than the span holds.
    return std::span<const DrawRow>(rows_).first(std::min(count, rows_.size()));
}

std::size_t DrawTable::count_after(std::int64_t issue) const {
    const std::int64_t key = issue_key(issue);
    const auto later = std::partition_point(rows_.begin(), rows_.end(),
                                            [key](const DrawRow& row) { return issue_key(row.issue()) > key; });
    return static_cast<std::size_t>(later - rows_.begin());
}

std::optional<std::size_t> DrawTable::source_position(const DrawRow& row) const {
    if (row.field_count() == 0)
        return std::nullopt;
    const QChar* begin = source_.constData();
    const QChar* end = begin + source_.size();
    const QChar* at = row.field(0).data();
    // std::less orders pointers into different buffers too, where < would be unspecified.
    if (std::less<const QChar*>()(at, begin) || std::less<const QChar*>()(end, at))
        return std::nullopt;
    return static_cast<std::size_t>(at - begin);
}

}  // namespace dc
