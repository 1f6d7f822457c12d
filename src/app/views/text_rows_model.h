#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace dc {

// A read-only table of texts made elsewhere: a header and rows of cells, each centred.
// Replaced whole, so filling it costs one reset however many rows it holds.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void show_rows(QStringList header, QList<QStringList> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList header_;
    QList<QStringList> rows_;
};

}  // namespace dc
