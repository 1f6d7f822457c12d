#pragma once

#include "stats/indicators/draw_shape.h"

#include <QString>
#include <QStringList>
#include <cstddef>

namespace dc {

// Where `indicator` stands in all_indicators, so in TicketConditions::values.
std::size_t indicator_slot(Indicator indicator);

// "sum", "span", "odd_even", "big_small", "prime", "road", "form": the indicator in the
// object names of its controls.
QString indicator_key(Indicator indicator);

// Values as an entry shows them again, read back by read_value_set to the same values:
// runs of consecutive numbers as ranges ("10-17,20"), other values as they are.
QString value_set_text(const QStringList& values);

}  // namespace dc
