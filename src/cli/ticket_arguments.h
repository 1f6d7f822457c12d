#pragma once

#include "stats/tickets/ticket_filter.h"

#include <QString>
#include <array>
#include <optional>

namespace dc::cli {

// The texts of the tickets command's condition options, as given.
struct TicketOptionTexts {
    LotteryKind kind = LotteryKind::D3;
    bool group = false;
    std::optional<QString> positions;  // "0123/5/789"
    std::optional<QString> dan;
    std::optional<QString> kill;
    std::optional<QString> multiple;
    std::array<std::optional<QString>, all_indicators.size()> values;  // in all_indicators order
};

// The option of each indicator's value set: "sum", "span", "odd-even", "big-small",
// "prime", "road", "form".
QString indicator_option(Indicator indicator);

// The conditions the texts give, or the reason they are refused.
struct TicketConditionsReading {
    TicketConditions conditions;
    std::optional<QString> error;
};
TicketConditionsReading read_ticket_conditions(const TicketOptionTexts& texts);

}  // namespace dc::cli
