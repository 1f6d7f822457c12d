#pragma once

#include "stats/tickets/ticket_filter.h"

#include <nlohmann/json.hpp>

namespace dc {

// One filter's conditions as the filters file holds them, and back. The reading is strict:
// a condition the filter does not know throws CompassError with the reason, so a damaged
// file is refused rather than half read and later written back without what it lost.
nlohmann::ordered_json ticket_conditions_to_json(const TicketConditions& conditions);
TicketConditions ticket_conditions_from_json(const nlohmann::ordered_json& object);

}  // namespace dc
