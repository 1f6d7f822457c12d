#include "stats/tracking/tracked_rule.h"

#include <algorithm>

namespace dc {

namespace {

QString heat_text(bool cold) {
    return cold ? QStringLiteral("冷码") : QStringLiteral("热码");
}

// Takes `word` off the front of `text` when it is there.
bool take_prefix(QStringView& text, QStringView word) {
    if (!text.startsWith(word))
        return false;
    text = text.mid(word.size());
    return true;
}

}  // namespace

QString selection_rule_text(const SelectionRule& rule) {
    return QString::number(rule.period) + u'期' + code_mode_text(rule.codes) + heat_text(rule.cold);
}

std::optional<SelectionRule> read_selection_rule(QStringView text) {
    // Read piece by piece rather than by number parsing, so "030期" or "+30期" is refused:
    // the rule is named only as selection_rule_text writes it.
    SelectionRule rule;
    const auto period = std::find_if(selection_rule_periods.begin(), selection_rule_periods.end(),
                                     [&](int p) { return take_prefix(text, QString(QString::number(p) + u'期')); });
    if (period == selection_rule_periods.end())
        return std::nullopt;
    rule.period = *period;
    const auto mode = std::find_if(all_code_modes.begin(), all_code_modes.end(),
                                   [&](CodeMode m) { return take_prefix(text, code_mode_text(m)); });
    if (mode == all_code_modes.end())
        return std::nullopt;
    rule.codes = *mode;
    if (take_prefix(text, heat_text(true)))
        rule.cold = true;
    else if (!take_prefix(text, heat_text(false)))
        return std::nullopt;
    if (!text.isEmpty())
        return std::nullopt;
    return rule;
}

QString frozen_rule_text(const FrozenRule& rule) {
    if (const auto* filter = std::get_if<FilterRule>(&rule.rule))
        return QStringLiteral("缩水：") + filter->name;
    return selection_rule_text(std::get<SelectionRule>(rule.rule));
}

}  // namespace dc
