/*
 * Walks every ticket number of a kind and keeps those that meet all conditions. The chosen
 * indicator texts are first turned into bit masks, so each number costs only a few shifts against
 * its precomputed value indices. Numbers are tried from 0 upwards, which leaves the set sorted and
 * free of duplicates; the binary search in ticket_set_win relies on that order.
 */
#include "stats/tickets/ticket_space.h"

#include <bit>

namespace dc {

namespace {

// Each indicator's allowed values as a mask over their indices (a 5-digit sum has 46
// values, within 64 bits); a condition left empty allows all.
using ValueMask = std::uint64_t;

std::array<ValueMask, all_indicators.size()> allowed_values(const TicketConditions& conditions, int digit_count) {
    std::array<ValueMask, all_indicators.size()> masks{};
    for (std::size_t i = 0; i < all_indicators.size(); ++i) {
        const QStringList& chosen = conditions.values[i];
        if (chosen.isEmpty()) {
            masks[i] = ~ValueMask{0};
            continue;
        }
        const QStringList& texts = indicator_value_texts(all_indicators[i], digit_count);
        for (const QString& value : chosen) {
            // A text the indicator doesn't have sets no bit. If none of the chosen texts is known,
            // the mask stays 0 and no ticket passes.
            const auto index = texts.indexOf(value);
            if (index >= 0)
                masks[i] |= ValueMask{1} << index;
        }
    }
    return masks;
}

// The digits of one tuple as a mask, for 胆码 and 杀号.
DigitMask digits_present(const std::array<std::int8_t, max_positions>& digits, int digit_count) {
    DigitMask present = 0;
    // A repeated digit sets the same bit again: 3,3,7 gives bits 3 and 7, so this tells which
    // digits occur but not how often.
    for (int p = 0; p < digit_count; ++p)
        present |= static_cast<DigitMask>(1U << digits[static_cast<std::size_t>(p)]);
    return present;
}

bool keeps_group_number(std::int32_t number) {
    const int a = number / 100;
    const int b = number / 10 % 10;
    const int c = number % 10;
    // One ascending form stands for all orders of the same digits: 337 stays, 373 and 733 go. In
    // ascending digits a equals c only for a triple, which is dropped too.
    return a <= b && b <= c && a != c;
}

}  // namespace

TicketSet filter_tickets(const TicketConditions& conditions) {
    const int digit_count = ticket_digit_count(conditions.kind);
    // Group play exists here only for three digits; a request for it with another count is
    // filtered, and marked in the set, as Direct.
    const bool group = conditions.play == TicketPlay::Group && digit_count == 3;
    TicketSet set{conditions.kind, group ? TicketPlay::Group : TicketPlay::Direct, {}, conditions.multiple};
    const auto masks = allowed_values(conditions, digit_count);
    const auto& indices = tuple_indicator_indices(digit_count).by_tuple;
    const auto tuples = static_cast<std::int32_t>(indices.size());
    for (std::int32_t number = 0; number < tuples; ++number) {
        if (group && !keeps_group_number(number))
            continue;
        const auto digits = ticket_digits(number, digit_count);
        // Position masks apply to direct tickets alone, as a group ticket's digits stand in sorted
        // order, not in drawn positions. Bit d of a mask allows digit d, so an empty mask lets no
        // ticket through.
        if (!group) {
            bool allowed = true;
            for (int p = 0; p < digit_count && allowed; ++p)
                allowed =
                    (conditions.positions[static_cast<std::size_t>(p)] >> digits[static_cast<std::size_t>(p)]) & 1U;
            if (!allowed)
                continue;
        }
        const DigitMask present = digits_present(digits, digit_count);
        // Every bit of dan must be present and no bit of kill. A digit set in both leaves the set
        // empty.
        if ((present & conditions.dan) != conditions.dan || (present & conditions.kill) != 0)
            continue;
        const auto& values = indices[static_cast<std::size_t>(number)];
        bool kept = true;
        // Bit values[i] of masks[i] decides, so both must follow the order of all_indicators; the
        // first failure ends the loop.
        for (std::size_t i = 0; i < values.size() && kept; ++i)
            kept = (masks[i] >> values[i]) & 1U;
        if (kept)
            set.numbers.push_back(number);
    }
    return set;
}

QString ticket_text(const TicketSet& set, std::size_t index) {
    // Pads with zeros to the kind's digit count, so number 37 of a three-digit kind reads 037.
    return QStringLiteral("%1").arg(set.numbers.at(index), ticket_digit_count(set.kind), 10, QLatin1Char('0'));
}

}  // namespace dc
