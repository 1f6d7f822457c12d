#pragma once

#include "stats/tickets/ticket_filter.h"

#include <QAbstractListModel>
#include <memory>

namespace dc {

// The tickets of one filtered set, one per row. A P5 set holds up to 100,000 of them, so
// each row's text is written only when the view asks for it, never all up front.
class TicketListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void show_set(std::shared_ptr<const TicketSet> set);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const TicketSet> shown;
};

}  // namespace dc
