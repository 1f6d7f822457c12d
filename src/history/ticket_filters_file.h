#pragma once

#include "stats/tickets/ticket_filter.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace dc {

// The ticket filters saved by name in the data directory (common/data_folders.h), so the
// same filter can be used again and its tickets followed over later draws.

struct NamedTicketConditions {
    QString name;
    TicketConditions conditions;
};

struct TicketFiltersLoad {
    std::vector<NamedTicketConditions> filters;  // in file order
    std::optional<QString> error;                // why the file could not be read, if it could not
};

// Reads the file. A missing file is an empty list without an error; a file that cannot be
// read, is not a JSON array of filters or holds a condition the filter does not know
// gives no filters and the reason, naming the file.
TicketFiltersLoad load_ticket_filters(const QString& path);

// The filters of the file's contents, as load_ticket_filters reads them; `path` only names
// the file in the reason.
TicketFiltersLoad ticket_filters_from_bytes(const QByteArray& bytes, const QString& path);

// Saves `conditions` under `name`, in place of a filter of the same name or after the
// others, and replaces the file whole. A file that cannot be read is left untouched.
// Returns the failure's description, or nothing on success.
std::optional<QString> save_ticket_filter(const QString& path, const QString& name, const TicketConditions& conditions);

// Removes the filter of that name (nothing to do when there is none) in the same way.
std::optional<QString> remove_ticket_filter(const QString& path, const QString& name);

}  // namespace dc
