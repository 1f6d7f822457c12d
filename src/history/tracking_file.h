#pragma once

#include "stats/tracking/tracked_rule.h"
#include "stats/tracking/tracked_ticket.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace dc {

// The tickets and frozen rules of "投注跟踪", in one JSON file of the data directory
// (common/data_folders.h). Written whole through the atomic save under the file's lock, as
// the other files of the data directory are; a damaged file is refused with the reason and
// never written over, so what the player kept there can still be recovered by hand.

struct TrackingBook {
    std::vector<TrackedTicket> tickets;  // in the order they were added
    std::vector<FrozenRule> rules;
};

struct TrackingLoad {
    TrackingBook book;
    std::optional<QString> error;  // why the file could not be read, naming it
};

// A missing file is an empty book without an error.
TrackingLoad load_tracking_file(const QString& path);
TrackingLoad tracking_from_bytes(const QByteArray& bytes, const QString& path);

// A change made under the lock to the book on disk, then saved: the book after it, or why
// nothing was saved (a damaged file stays as it was).
struct TrackingChange {
    TrackingBook book;
    std::optional<QString> error;
};

// The changes on a book in memory: what the file's changes below make under the lock, and
// what a window that cannot use its file makes on the book it keeps itself. An added entry
// takes a fresh id (one more than any id of its kind in the book); one that could not be
// read back from the file throws CompassError and leaves the book as it was.
void add_ticket_to(TrackingBook& book, TrackedTicket ticket);
void add_rule_to(TrackingBook& book, FrozenRule rule);
void remove_ticket_from(TrackingBook& book, std::int64_t id);
void remove_rule_from(TrackingBook& book, std::int64_t id);

// Adds the ticket or rule with a fresh id (one more than any id in the file).
TrackingChange add_tracked_ticket(const QString& path, TrackedTicket ticket);
TrackingChange add_frozen_rule(const QString& path, FrozenRule rule);
// Removes the entry of that id; nothing to remove is not an error.
TrackingChange remove_tracked_ticket(const QString& path, std::int64_t id);
TrackingChange remove_frozen_rule(const QString& path, std::int64_t id);

}  // namespace dc
