#pragma once

#include "history/history_record.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace dc {

inline constexpr std::size_t max_history_records = 100;

struct HistoryLoad {
    std::vector<HistoryRecord> records;  // in file order, the oldest first
    std::optional<QString> error;        // why the file could not be read, if it could not
};

// Reads the history file. A missing file is an empty history without an error; one that
// cannot be read, is larger than common/limited_read.h allows or is not a JSON array of
// records gives no records and the reason.
HistoryLoad load_history_file(const QString& path);

// The records of the file's contents as load_history_file reads them.
HistoryLoad history_from_bytes(const QByteArray& bytes);

// Appends `record` to the records on disk, keeping the newest 100, and replaces the file
// whole. A file that cannot be read or parsed as an array is left untouched. Returns the
// failure's description, or nothing on success.
std::optional<QString> append_to_history_file(const QString& path, const HistoryRecord& record);

}  // namespace dc
