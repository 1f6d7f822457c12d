/*
 * Serves ready-made texts to table views, replacing header, rows and cell look together and
 * answering each role from them.
 */
#include "app/views/text_rows_model.h"

namespace dc {

void TextRowsModel::show_rows(QStringList header, QList<QStringList> rows, CellLook look) {
    // Views drop their old indexes and read the new sizes after the reset, so all three members
    // must change inside it.
    beginResetModel();
    header_ = std::move(header);
    rows_ = std::move(rows);
    look_ = std::move(look);
    endResetModel();
}

int TextRowsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant TextRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    if (role == Qt::DisplayRole) {
        const QStringList& row = rows_[index.row()];
        // A row may be shorter than the header: with five columns and three texts, the last two
        // cells are empty.
        return index.column() < row.size() ? row[index.column()] : QString();
    }
    if (look_) {
        // An invalid answer falls through to the centring below.
        if (QVariant marked = look_(index.row(), index.column(), role); marked.isValid())
            return marked;
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < header_.size())
        return header_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace dc
