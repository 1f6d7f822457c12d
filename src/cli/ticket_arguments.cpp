/*
 * Turns the raw texts of the ticket options into TicketConditions. The reading helpers throw a
 * Refusal at the first text they cannot use, and read_ticket_conditions catches it and hands back
 * its message as a value. Options that were not given leave their condition at its default.
 * Combinations that make no sense for the kind or play are refused before the digits in question
 * are read.
 */
#include "cli/ticket_arguments.h"

#include "common/whole_number.h"

namespace dc::cli {
namespace {

// Used only inside this file to leave nested helpers at once; it must not escape to callers, who
// expect an error text in the result.
struct Refusal {
    QString text;
};

// The refusal in read_multiple spells out 99 as well, so the two have to change together.
constexpr int most_multiple = 99;

DigitMask digit_set(const QString& option, const QString& text) {
    const DigitSetReading reading = read_digit_set(text);
    if (reading.error)
        throw Refusal{QStringLiteral("--%1: %2").arg(option, *reading.error)};
    return reading.digits;
}

// "D/D/D": one digit set per position, none of them empty (a position that allows no
// digit would keep no ticket, which is never what was meant).
void read_positions(const QString& text, TicketConditions& conditions) {
    const QStringList parts = text.split(u'/');
    const int count = position_count(conditions.kind);
    if (parts.size() != count)
        throw Refusal{QStringLiteral("--positions takes %1 parts separated by '/' for %2, not %3")
                          .arg(count)
                          .arg(kind_text(conditions.kind))
                          .arg(parts.size())};
    // With three positions, "12/3/45" allows 1 or 2, then 3, then 4 or 5, whereas "12//45" still
    // splits into three parts and is refused for its empty middle one.
    for (int p = 0; p < count; ++p) {
        if (parts[p].trimmed().isEmpty())
            throw Refusal{QStringLiteral("--positions: %1 has no digit").arg(digit_positions(conditions.kind)[p])};
        conditions.positions[static_cast<std::size_t>(p)] = digit_set(QStringLiteral("positions"), parts[p]);
    }
}

int read_multiple(const QString& text) {
    const WholeNumber number = parse_whole_number(text);
    // The range is checked on the parsed value before the cast to int, so a huge number cannot be
    // cut down to one that looks valid.
    if (!number.is_valid() || number.value < 1 || number.value > most_multiple)
        throw Refusal{QStringLiteral("--multiple must be a whole number from 1 to 99, not '%1'").arg(text)};
    return static_cast<int>(number.value);
}

TicketConditions conditions_of(const TicketOptionTexts& texts) {
    TicketConditions conditions;
    conditions.kind = texts.kind;
    if (texts.group && texts.kind == LotteryKind::P5)
        throw Refusal{QStringLiteral("--group is for 3D and P3: P5 has no 组选")};
    conditions.play = texts.group ? TicketPlay::Group : TicketPlay::Direct;
    if (texts.positions) {
        // This must precede read_positions; otherwise a group ticket with a malformed list would
        // be told to mend the list instead of dropping the option.
        if (texts.group)
            throw Refusal{QStringLiteral("--positions is for 直选: 组选 takes its digits in any order")};
        read_positions(*texts.positions, conditions);
    }
    if (texts.dan)
        conditions.dan = digit_set(QStringLiteral("dan"), *texts.dan);
    if (texts.kill)
        conditions.kill = digit_set(QStringLiteral("kill"), *texts.kill);
    if (texts.multiple)
        conditions.multiple = read_multiple(*texts.multiple);
    // texts.values, conditions.values and all_indicators share one index, so slot i has to mean
    // the same indicator in all three. The number of positions is passed along because the reading
    // is made for a particular ticket length.
    for (std::size_t i = 0; i < all_indicators.size(); ++i) {
        if (!texts.values[i])
            continue;
        const ValueSetReading reading = read_value_set(all_indicators[i], position_count(texts.kind), *texts.values[i]);
        if (reading.error)
            throw Refusal{QStringLiteral("--%1: %2").arg(indicator_option(all_indicators[i]), *reading.error)};
        conditions.values[i] = reading.values;
    }
    return conditions;
}

}  // namespace

// These names appear in the refusals after "--", so they must match the option names the command
// line accepts.
QString indicator_option(Indicator indicator) {
    switch (indicator) {
    case Indicator::Sum: return QStringLiteral("sum");
    case Indicator::Span: return QStringLiteral("span");
    case Indicator::OddEven: return QStringLiteral("odd-even");
    case Indicator::BigSmall: return QStringLiteral("big-small");
    case Indicator::PrimeComposite: return QStringLiteral("prime");
    case Indicator::Remainder: return QStringLiteral("road");
    case Indicator::Shape: return QStringLiteral("form");
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new indicator lacks a name.
    return {};
}

TicketConditionsReading read_ticket_conditions(const TicketOptionTexts& texts) {
    try {
        return {conditions_of(texts), std::nullopt};
    } catch (const Refusal& refusal) {
        // On a refusal the conditions are default ones, not those read so far, so callers must
        // look at the error before using them. Other exceptions pass through.
        return {{}, refusal.text};
    }
}

}  // namespace dc::cli
