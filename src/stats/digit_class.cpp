/*
 * Sorts a code into hot, cold or neither by exact text match against the two lists of one
 * position, and gives the Chinese word for each outcome.
 */
#include "stats/digit_class.h"

#include <algorithm>

namespace dc {
namespace {

bool lists_code(const std::vector<DigitStat>& list, const QString& code) {
    return std::any_of(list.begin(), list.end(), [&](const DigitStat& s) { return s.code == code; });
}

}  // namespace

DigitClass digit_class(const PositionStats& stats, const QString& code) {
    if (lists_code(stats.hot_codes, code))
        return DigitClass::Hot;
    if (lists_code(stats.cold_codes, code))
        return DigitClass::Cold;
    return DigitClass::Other;
}

QString digit_class_text(DigitClass digit) {
    switch (digit) {
    case DigitClass::Hot: return QStringLiteral("热码");
    case DigitClass::Cold: return QStringLiteral("冷码");
    case DigitClass::Other: break;
    }
    // Other ends up here, as would a value outside the enum.
    return QStringLiteral("温码");
}

}  // namespace dc
