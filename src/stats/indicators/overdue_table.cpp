#include "stats/indicators/indicator_tables.h"

namespace dc {

// Placeholder until the overdue table has its words.
const QStringList& overdue_table_header() {
    static const QStringList header;
    return header;
}

QStringList overdue_table_cells(const OverdueBucket&) {
    return {};
}

}  // namespace dc
