#pragma once

#include "draws/import/header_names.h"
#include "draws/import/record_source.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace dc {

// Where a draw file keeps each part of a draw.
struct ColumnLayout {
    int issue = -1;
    int date = -1;                      // -1: the file has no dates
    int joined_digits = -1;             // a cell holding the whole draw, or -1
    std::vector<int> position_columns;  // else one column per digit position, first position first
};

// Finds the columns from a file's first rows: by the header row's names where there is
// one, and by the look of the cells for what it does not name (the issue is the leftmost
// column of whole numbers, the date a column of dates, the digits a column of whole
// draws or a run of columns of single digits).
class ColumnFinder {
public:
    // How many rows it takes to judge a file.
    static constexpr qsizetype sample_rows = 200;

    // The rows in file order; `index` counts every row read, blank ones included.
    void add(const Record& cells, qsizetype index);
    // The index of the header row, or -1. No row up to it holds a draw.
    qsizetype header_row() const { return header_row_; }
    // Nothing when no issue column or no digits were found.
    std::optional<ColumnLayout> layout() const;

private:
    // How many rows of the sample look like each part of a draw in one column.
    struct ColumnLook {
        int issues = 0;
        int dates = 0;
        int draws = 0;
        int single_digits = 0;
    };

    bool most(int count) const { return rows_ > 0 && count * 2 >= rows_; }
    int content_issue(const ColumnLayout& known) const;
    int content_date(const ColumnLayout& known) const;
    void content_digits(ColumnLayout& layout) const;
    std::vector<int> digit_run(int first, const ColumnLayout& known, bool only_unnamed) const;

    static constexpr int header_search_rows = 20;
    int nonblank_rows_ = 0;
    qsizetype header_row_ = -1;
    HeaderColumns header_;
    std::vector<bool> named_;  // header cells that are not empty
    std::vector<ColumnLook> looks_;
    int rows_ = 0;
};

}  // namespace dc
