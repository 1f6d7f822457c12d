/*
 * Works out which columns of an imported table hold the issue, the date and the digits. Rows are
 * fed to add() in order; it looks for a header near the top and counts, per column, what the cells
 * look like. layout() then takes what the header named and fills the gaps from those counts,
 * giving nothing when the issue or the digits stay unknown.
 */
#include "draws/import/column_finder.h"

#include "common/trim_space.h"
#include "draws/import/draw_cells.h"

#include <algorithm>

namespace dc {
namespace {

// A record without cells is blank too.
bool is_blank(const Record& cells) {
    return std::all_of(cells.begin(), cells.end(), [](QStringView cell) { return trim_space(cell).isEmpty(); });
}

// A whole draw in one cell: three or more single digits.
bool looks_like_draw(QStringView cell) {
    const DigitTokens digits = split_digits(cell);
    // The upper bound also keeps the loop below within the tokens that were kept.
    if (digits.count < 3 || digits.count > DigitTokens::most_kept)
        return false;
    for (int i = 0; i < digits.count; ++i)
        if (!is_single_digit(digits.tokens[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// A part not found yet is -1 and so matches no real column.
bool is_taken(int column, const ColumnLayout& layout) {
    const auto& positions = layout.position_columns;
    return column == layout.issue || column == layout.date || column == layout.joined_digits ||
           std::find(positions.begin(), positions.end(), column) != positions.end();
}

}  // namespace

void ColumnFinder::add(const Record& cells, qsizetype index) {
    if (is_blank(cells))
        return;
    // Blank rows do not use up the search, and once a header is found no later row is tried as
    // one.
    if (header_row_ < 0 && nonblank_rows_++ < header_search_rows) {
        HeaderColumns header = read_header(cells);
        if (header.names > 0) {
            // Rows above the header are titles and notes, not draws.
            header_ = std::move(header);
            header_row_ = index;
            // Notes every heading with text, recognised or not, because digit_run() may have to
            // stop at it.
            named_.clear();
            for (QStringView cell : cells)
                named_.push_back(!trim_space(cell).isEmpty());
            looks_.clear();
            rows_ = 0;
            return;
        }
    }
    ++rows_;
    const std::size_t columns = std::min<std::size_t>(cells.size(), most_columns);
    // The list only grows: a row shorter than earlier ones raises rows_ but adds nothing to the
    // columns it lacks.
    if (looks_.size() < columns)
        looks_.resize(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        ColumnLook& look = looks_[c];
        // Each test adds 0 or 1, and one cell may count for several looks.
        look.issues += read_issue(cells[c]).has_value();
        look.dates += read_date(cells[c]).is_date;
        look.draws += looks_like_draw(cells[c]);
        look.single_digits += is_single_digit(cells[c]);
    }
}

std::optional<ColumnLayout> ColumnFinder::layout() const {
    ColumnLayout layout;
    layout.issue = header_.issue;
    layout.date = header_.date;
    // One or two named positions are not enough and are dropped; the digits are then sought by
    // other means.
    if (header_.position_columns.size() >= 3) {
        layout.position_columns = header_.position_columns;
    } else if (header_.joined_digits >= 0) {
        const int column = header_.joined_digits;
        // The header may name a column that no later row reaches, so the index is checked first.
        const bool spread = column < static_cast<int>(looks_.size()) && most(looks_[column].single_digits);
        // A merged "开奖号码" heading over one column per digit.
        if (spread)
            layout.position_columns = digit_run(column, layout, true);
        else
            layout.joined_digits = column;
    }
    // Each guess sees the columns settled before it and cannot claim them again, so the order
    // issue, date, digits matters.
    if (layout.issue < 0)
        layout.issue = content_issue(layout);
    if (layout.date < 0)
        layout.date = content_date(layout);
    if (layout.joined_digits < 0 && layout.position_columns.empty())
        content_digits(layout);
    // The date is optional; it stays -1 when no column fits.
    if (layout.issue < 0 || (layout.joined_digits < 0 && layout.position_columns.empty()))
        return std::nullopt;
    return layout;
}

int ColumnFinder::content_issue(const ColumnLayout& known) const {
    int dated = -1;
    for (int c = 0; c < static_cast<int>(looks_.size()); ++c) {
        const ColumnLook& look = looks_[c];
        // Skips digit columns: with 100 issues and 100 single digits the column is passed over,
        // but with 100 and 9, as for issues numbered from 1, it stays a candidate.
        if (is_taken(c, known) || !most(look.issues) || look.single_digits >= look.issues)
            continue;
        // A column of dates written as 20260101 is whole numbers too: the issue is another.
        if (!most(look.dates))
            return c;
        // The first date-like column is remembered as a fallback, used when no other column can be
        // the issue.
        if (dated < 0)
            dated = c;
    }
    return dated;
}

int ColumnFinder::content_date(const ColumnLayout& known) const {
    for (int c = 0; c < static_cast<int>(looks_.size()); ++c)
        if (!is_taken(c, known) && most(looks_[c].dates))
            return c;
    return -1;
}

void ColumnFinder::content_digits(ColumnLayout& layout) const {
    // The leftmost fitting column decides between whole draws in one cell and one digit per
    // column.
    for (int c = 0; c < static_cast<int>(looks_.size()); ++c) {
        if (is_taken(c, layout))
            continue;
        if (most(looks_[c].draws)) {
            layout.joined_digits = c;
            return;
        }
        if (most(looks_[c].single_digits)) {
            layout.position_columns = digit_run(c, layout, false);
            return;
        }
    }
}

// Collects `first`, which the caller has already checked, and the digit columns directly to its
// right. With `only_unnamed`, a heading over columns 2 to 4 and another text over column 5 give 2,
// 3, 4 even if column 5 holds single digits.
std::vector<int> ColumnFinder::digit_run(int first, const ColumnLayout& known, bool only_unnamed) const {
    std::vector<int> run{first};
    for (int c = first + 1; c < static_cast<int>(looks_.size()); ++c) {
        const bool named = c < static_cast<int>(named_.size()) && named_[c];
        if (is_taken(c, known) || !most(looks_[c].single_digits) || (only_unnamed && named))
            break;
        run.push_back(c);
    }
    return run;
}

}  // namespace dc
