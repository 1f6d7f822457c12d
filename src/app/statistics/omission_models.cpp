/*
 * Feeds the two tables of one omission view to Qt's views. The omission table turns the view into
 * finished text rows at once and leaves only the colours of one column to a callback, while the
 * trend table keeps a share of the view and works out each cell when asked. Both take a new view
 * through show_view, and a null view leaves them without rows. Cells are found by arithmetic on
 * row and column, so the layout order must match the divisions that read it back.
 */
#include "app/statistics/omission_models.h"

#include "app/views/chart_style.h"
#include "stats/omission_table.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace dc {

namespace {

constexpr int current_column = 3;
// Each position's drawn digits stand on a colour of their own.
static_assert(max_positions <= series_colour_count, "two positions would share a colour");

// White at no omission, deep red once the omission reaches the longest one on record.
QColor heat(std::int64_t value, std::int64_t longest) {
    // Without a positive record the share is 0, which also avoids dividing by zero. A value of 10
    // against 20 gives 0.5 and the colour (204, 128, 128); a value above the record stays at 1.
    const double share =
        longest <= 0 ? 0.0 : std::clamp(static_cast<double>(value) / static_cast<double>(longest), 0.0, 1.0);
    const QColor deep_red(0x99, 0x00, 0x00);
    auto mix = [share](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * share)); };
    return QColor(mix(255, deep_red.red()), mix(255, deep_red.green()), mix(255, deep_red.blue()));
}

// The colours of "当前遗漏" in a row of the omission table: heat on its ground, and a text
// colour that stays readable on it.
QVariant current_omission_look(const OmissionView& view, int row, int role) {
    // Undoes the row order of show_view, where digits run fastest: with ten digits, row 23 is
    // digit 3 of the position at index 2.
    const PositionOmission& stats = view.positions[static_cast<std::size_t>(row / digits_per_position)];
    const int digit = row % digits_per_position;
    const QColor ground = heat(stats.current[digit], stats.history_max[digit]);
    if (role == Qt::BackgroundRole)
        return ground;
    // Lightness falls from 255 on white to about 76 on full deep red, so the text turns white once
    // the share passes roughly 0.71.
    if (role == Qt::ForegroundRole)
        return ground.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    return {};
}

}  // namespace

OmissionTableModel::OmissionTableModel(QObject* parent) : TextRowsModel(parent) {
    show_rows(omission_table_header(), {});
}

void OmissionTableModel::show_view(std::shared_ptr<const OmissionView> view) {
    if (!view) {
        show_rows(omission_table_header(), {});
        return;
    }
    QList<QStringList> rows;
    const int positions = static_cast<int>(view->positions.size());
    rows.reserve(positions * digits_per_position);
    for (int position = 0; position < positions; ++position)
        for (int digit = 0; digit < digits_per_position; ++digit)
            rows.push_back(omission_table_cells(*view, position, digit));
    // The view moves into the callback only after the rows have been read from it, and the
    // callback's share keeps it alive for later colour requests.
    show_rows(omission_table_header(), std::move(rows), [view = std::move(view)](int row, int column, int role) {
        return column == current_column ? current_omission_look(*view, row, role) : QVariant();
    });
}

void TrendTableModel::show_view(std::shared_ptr<const OmissionView> view) {
    // The view and its header change together inside one reset, so attached views drop their old
    // indexes and never pair new rows with old columns.
    beginResetModel();
    shown = std::move(view);
    header = shown ? trend_table_header(shown->kind) : QStringList();
    endResetModel();
}

int TrendTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !shown ? 0 : static_cast<int>(shown->trend.size());
}

int TrendTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(header.size());
}

QColor TrendTableModel::position_colour(int position) {
    return series_colour(position);
}

int TrendTableModel::drawn_column(int row, int position) const {
    // Call this only while a view is shown. A negative stored digit means that none fell, and it
    // becomes -1 instead of a column.
    const std::int8_t digit =
        shown->trend.at(static_cast<std::size_t>(row)).drawn.at(static_cast<std::size_t>(position));
    return digit < 0 ? -1 : trend_digit_column(position, digit);
}

QVariant TrendTableModel::data(const QModelIndex& index, int role) const {
    if (!shown || !index.isValid())
        return {};
    const TrendRow& row = shown->trend[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const int positions = position_count();
    if (column < trend_lead_columns) {
        if (role == Qt::DisplayRole)
            return column == 0 ? QString::number(row.issue) : row.drawn_text(positions);
        return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignCenter)) : QVariant();
    }
    // The shape columns come after the digit columns, so a negative difference means a digit cell
    // and falls through to the code below.
    if (const int shape = column - trend_shape_column(positions); shape >= 0) {
        if (role == Qt::DisplayRole)
            return trend_shape_text(row, positions, all_indicators.at(static_cast<std::size_t>(shape)));
        return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignCenter)) : QVariant();
    }
    // Past the lead columns, each position owns one block of digits: with ten digits, offset 27 is
    // digit 7 of position 2.
    const int position = (column - trend_lead_columns) / digits_per_position;
    const int digit = (column - trend_lead_columns) % digits_per_position;
    const bool drawn = row.drawn[static_cast<std::size_t>(position)] == digit;
    switch (role) {
    case Qt::DisplayRole: return trend_cell_text(row, position, digit);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole: return drawn ? QVariant(position_colour(position)) : QVariant();
    case Qt::ForegroundRole: return drawn ? QColor(Qt::white) : QColor(0x99, 0x99, 0x99);
    default: return {};
    }
}

QVariant TrendTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // value() gives an empty string for a section outside the list, so an empty header needs no
    // test.
    if (orientation == Qt::Horizontal)
        return header.value(section);
    return section + 1;
}

}  // namespace dc
