#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <functional>

namespace dc {

// A read-only table of texts made elsewhere: a header and rows of cells, each centred.
// Replaced whole, so filling it costs one reset however many rows it holds. Every table of
// the result tabs is one, so they all read, align and select alike; a table that marks
// cells (colours, another alignment) says so through its CellLook.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // A cell's value for a role other than its text, by row and column; an invalid value
    // leaves the role as every table has it (centred, no colours).
    using CellLook = std::function<QVariant(int row, int column, int role)>;

    using QAbstractTableModel::QAbstractTableModel;

    void show_rows(QStringList header, QList<QStringList> rows, CellLook look = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList header_;
    QList<QStringList> rows_;
    CellLook look_;
};

}  // namespace dc
