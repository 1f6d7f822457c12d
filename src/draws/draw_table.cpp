#include "draws/draw_table.h"

#include <algorithm>

namespace dc {

DrawRow::DrawRow(QString line, std::vector<Span> fields, std::int64_t issue,
                 std::array<std::optional<double>, numeric_digit_columns> numbers,
                 std::array<DigitCell, max_positions> digits)
    : line_(std::move(line)), fields_(std::move(fields)), issue_(issue), numbers_(numbers),
      digits_(digits) {}

QStringView DrawRow::field(int column) const {
    const Span span = fields_.at(column);
    return QStringView(line_).mid(span.start, span.length);
}

DrawTable::DrawTable(LotteryKind kind, std::vector<DrawRow> rows)
    : kind_(kind), rows_(std::move(rows)) {
    std::stable_sort(rows_.begin(), rows_.end(), [](const DrawRow& a, const DrawRow& b) {
        return a.issue() > b.issue();
    });
}

std::span<const DrawRow> DrawTable::first_rows(std::size_t count) const {
    return std::span<const DrawRow>(rows_).first(std::min(count, rows_.size()));
}

int DrawTable::column_index(QStringView column) const {
    return static_cast<int>(column_names(kind_).indexOf(column));
}

QString DrawTable::cell_text(std::size_t row_index, QStringView column) const {
    const int index = column_index(column);
    return index < 0 ? QString() : row(row_index).field(index).toString();
}

}  // namespace dc
