/*
 * Gives indicators their array slot and the key used in control names, and writes value lists in
 * the short form of an entry. value_set_text() walks its list once with at most one run open,
 * using number_of() to tell numbers from other texts and run_text() to write a finished run.
 */
#include "app/tickets/ticket_condition_texts.h"

#include <algorithm>
#include <optional>

namespace dc {

// An indicator missing from all_indicators would give the array's size, one past the last slot, so
// the result is an index only for those listed.
std::size_t indicator_slot(Indicator indicator) {
    return static_cast<std::size_t>(std::find(all_indicators.begin(), all_indicators.end(), indicator) -
                                    all_indicators.begin());
}

QString indicator_key(Indicator indicator) {
    switch (indicator) {
    case Indicator::Sum: return QStringLiteral("sum");
    case Indicator::Span: return QStringLiteral("span");
    case Indicator::OddEven: return QStringLiteral("odd_even");
    case Indicator::BigSmall: return QStringLiteral("big_small");
    case Indicator::PrimeComposite: return QStringLiteral("prime");
    case Indicator::Remainder: return QStringLiteral("road");
    case Indicator::Shape: return QStringLiteral("form");
    }
    return {};
}

namespace {

std::optional<int> number_of(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString run_text(int first, int last) {
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

}  // namespace

QString value_set_text(const QStringList& values) {
    QStringList parts;
    bool in_run = false;
    int run_first = 0;
    int run_last = 0;
    const auto close_run = [&] {
        if (in_run)
            parts.append(run_text(run_first, run_last));
        in_run = false;
    };
    // The values 10, 11, 12, 20 give "10-12,20". The list is taken in its own order: 12, 11 stays
    // "12,11", and a repeated 10 gives "10,10".
    for (const QString& value : values) {
        const std::optional<int> number = number_of(value);
        if (number && in_run && *number == run_last + 1) {
            run_last = *number;
            continue;
        }
        // Reached by a number that doesn't continue the run and by a text that is no number; both
        // end the run before they are added.
        close_run();
        if (number) {
            in_run = true;
            run_first = *number;
            run_last = *number;
        } else {
            parts.append(value);
        }
    }
    // A run that reaches the end of the list is still open and would be lost without this.
    close_run();
    return parts.join(QLatin1Char(','));
}

}  // namespace dc
