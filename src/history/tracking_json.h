#pragma once

#include "stats/tracking/tracked_rule.h"
#include "stats/tracking/tracked_ticket.h"

#include <nlohmann/json.hpp>

namespace dc {

// One tracked ticket or frozen rule as the tracking file holds it, and back. The reading is
// strict: a field missing, of the wrong type or with a value the program does not know
// throws CompassError with the reason, so a damaged entry is refused rather than half read
// and later written back without what it lost.
nlohmann::ordered_json tracked_ticket_to_json(const TrackedTicket& ticket);
TrackedTicket tracked_ticket_from_json(const nlohmann::ordered_json& object);

nlohmann::ordered_json frozen_rule_to_json(const FrozenRule& rule);
FrozenRule frozen_rule_from_json(const nlohmann::ordered_json& object);

}  // namespace dc
