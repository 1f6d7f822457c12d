#pragma once

#include <QString>

namespace dc {

// The names of what the data directory holds, for every layer that reaches into it. The
// names are part of what users and scripts know of the program: a change here moves
// their files.

// Where exports go unless the user picks another place.
inline QString exports_folder_name() {
    return QStringLiteral("exports");
}

// Where each kind's last download is kept.
inline QString draws_folder_name() {
    return QStringLiteral("draws");
}

// The statistics history, one record per run.
inline QString history_file_name() {
    return QStringLiteral("statistics_history.json");
}

// The ticket filters saved by name ("选号缩水").
inline QString ticket_filters_file_name() {
    return QStringLiteral("ticket_filters.json");
}

// The tickets and frozen rules followed in "投注跟踪".
inline QString tracking_file_name() {
    return QStringLiteral("tracking.json");
}

}  // namespace dc
