#pragma once

#include "app/views/text_rows_model.h"
#include "stats/omission.h"

#include <QAbstractTableModel>
#include <memory>

namespace dc {

// "遗漏统计": one row per position and digit, "当前遗漏" shaded from white toward deep red
// as it nears the digit's longest omission in the whole table. Its header shows before the
// first view.
class OmissionTableModel : public TextRowsModel {
    Q_OBJECT

public:
    explicit OmissionTableModel(QObject* parent = nullptr);

    void show_view(std::shared_ptr<const OmissionView> view);
};

// "号码走势": one row per draw of the range, oldest at the top; per position ten columns,
// the drawn digit on the position's colour and every other digit's running omission;
// then the draw's shape, one column per indicator. Not a TextRowsModel: a range of
// thousands of draws has some hundred thousand cells, which it makes only as the view
// asks for them, and the trend chart paints from its drawn columns.
class TrendTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void show_view(std::shared_ptr<const OmissionView> view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The colour a position's drawn digits stand on.
    static QColor position_colour(int position);

    // The view shown, none before the first.
    const OmissionView* view() const { return shown.get(); }
    int position_count() const { return shown ? static_cast<int>(shown->positions.size()) : 0; }
    // The column of the digit drawn at `position` in `row`; -1 where no digit fell.
    int drawn_column(int row, int position) const;

private:
    std::shared_ptr<const OmissionView> shown;
    QStringList header;
};

}  // namespace dc
