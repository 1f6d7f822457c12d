#include "draws/import/record_import.h"

#include "common/compass_error.h"
#include "draws/feed_parser.h"
#include "draws/import/column_finder.h"
#include "draws/import/distinct_draws.h"
#include "draws/import/draw_cells.h"
#include "draws/import/import_reasons.h"

#include <algorithm>

namespace dc {
namespace {

// The number of digits a draw of the other lotteries has: five for 3D and P3, three for P5.
int other_digit_count(LotteryKind kind) {
    return position_count(kind) == 3 ? 5 : 3;
}

// Collects the rows' kept texts in one source text, which the table's rows point into.
class RowBuilder {
public:
    RowBuilder(LotteryKind kind, const ColumnLayout& layout) : kind_(kind), layout_(layout) {}

    void add(const Record& cells);
    // The table, after the checks every file gets. Throws CompassError with the reason.
    DrawTable finish();

private:
    DrawRow::Span append(QStringView text);
    void add_digits(const Record& cells, std::array<QStringView, max_positions>& digits);

    LotteryKind kind_;
    const ColumnLayout& layout_;
    QString source_;
    std::vector<DrawKey> keys_;
    std::vector<DrawRow::Spans> spans_;
    int kind_draws_ = 0;   // joined draws with the kind's number of digits
    int other_draws_ = 0;  // and with the other lotteries' number
};

QStringView cell_at(const Record& cells, int column) {
    return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                                          : QStringView();
}

DrawRow::Span RowBuilder::append(QStringView text) {
    const DrawRow::Span span{static_cast<std::uint32_t>(source_.size()), static_cast<std::uint32_t>(text.size())};
    source_.append(text);
    return span;
}

void RowBuilder::add_digits(const Record& cells, std::array<QStringView, max_positions>& digits) {
    const int positions = position_count(kind_);
    std::fill(digits.begin(), digits.end(), QStringView(missing_mark));
    if (layout_.joined_digits < 0) {
        const int columns = std::min<int>(positions, static_cast<int>(layout_.position_columns.size()));
        for (int p = 0; p < columns; ++p)
            digits[static_cast<std::size_t>(p)] = digit_word(cell_at(cells, layout_.position_columns[p]));
        return;
    }
    const DigitTokens tokens = split_digits(cell_at(cells, layout_.joined_digits));
    kind_draws_ += tokens.count == positions;
    other_draws_ += tokens.count == other_digit_count(kind_);
    // A draw with another number of digits gives no position its digit: which one is
    // missing cannot be told.
    if (tokens.count != positions)
        return;
    for (int p = 0; p < positions; ++p)
        digits[static_cast<std::size_t>(p)] = digit_word(tokens.tokens[static_cast<std::size_t>(p)]);
}

void RowBuilder::add(const Record& cells) {
    const auto issue = read_issue(cell_at(cells, layout_.issue));
    if (!issue)
        return;
    std::array<QStringView, max_positions> digits;
    add_digits(cells, digits);
    DrawRow::Spans spans{};
    DrawKey key{issue->value, {}};
    spans[issue_column] = append(issue->text);
    spans[issue_column + 1] = append(read_date(cell_at(cells, layout_.date)).text());
    for (int p = 0; p < position_count(kind_); ++p) {
        const auto position = static_cast<std::size_t>(p);
        spans[first_digit_column + position] = append(digits[position]);
        key.digits[position] = parse_feed_digit(digits[position], p);
    }
    spans_.push_back(spans);
    keys_.push_back(key);
}

DrawTable RowBuilder::finish() {
    if (other_draws_ > kind_draws_)
        throw OtherKindError(other_kind_digits_reason(other_digit_count(kind_), kind_));
    const bool any_digit = std::any_of(keys_.begin(), keys_.end(), [](const DrawKey& key) {
        return std::any_of(key.digits.begin(), key.digits.end(), [](const DigitCell& d) { return d.has_value(); });
    });
    if (!any_digit)
        throw CompassError(no_usable_draws_reason());
    const std::vector<std::size_t> kept = distinct_draws(keys_);
    std::vector<DrawRow> rows;
    rows.reserve(kept.size());
    for (std::size_t index : kept)
        rows.emplace_back(source_.constData(), spans_[index], field_count(kind_), keys_[index].issue,
                          keys_[index].digits);
    return DrawTable(kind_, std::move(rows), source_);
}

// A file whose digit columns are another kind's count is refused before its rows are read.
void check_position_count(const ColumnLayout& layout, LotteryKind kind) {
    if (layout.joined_digits >= 0)
        return;
    const auto columns = static_cast<int>(layout.position_columns.size());
    if (columns == other_digit_count(kind))
        throw OtherKindError(other_kind_digits_reason(columns, kind));
}

}  // namespace

DrawTable import_records(RecordSource& source, LotteryKind kind) {
    ColumnFinder finder;
    Record cells;
    for (qsizetype index = 0; index < ColumnFinder::sample_rows && source.next(cells); ++index)
        finder.add(cells, index);
    const std::optional<ColumnLayout> layout = finder.layout();
    if (!layout)
        throw CompassError(no_usable_draws_reason());
    check_position_count(*layout, kind);
    source.rewind();
    RowBuilder rows(kind, *layout);
    for (qsizetype index = 0; source.next(cells); ++index)
        if (index > finder.header_row())
            rows.add(cells);
    return rows.finish();
}

}  // namespace dc
