/*
 * Shows a shared, read-only ticket set as a flat Qt list that is swapped whole through a model
 * reset.
 */
#include "app/tickets/ticket_list_model.h"

namespace dc {

void TicketListModel::show_set(std::shared_ptr<const TicketSet> set) {
    beginResetModel();
    shown = std::move(set);
    endResetModel();
}

int TicketListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent counts zero, as before the first set.
    if (parent.isValid() || !shown)
        return 0;
    return static_cast<int>(shown->numbers.size());
}

QVariant TicketListModel::data(const QModelIndex& index, int role) const {
    if (!shown || !index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return ticket_text(*shown, static_cast<std::size_t>(index.row()));
    return {};
}

}  // namespace dc
