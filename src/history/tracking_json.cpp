/*
 * Converts tracked tickets and frozen rules to JSON objects and back, one entry at a time. The
 * readers rebuild an entry member by member and throw CompassError at the first value that does
 * not fit, leaving it to the caller to add which entry and file it was. Kind is read early because
 * plays, number ranges and filter conditions are checked against it. Some members depend on
 * others: a ticket has "filtered" exactly when its play is FilterSet, and a rule has exactly one
 * of "selection" and "filter". Writer and reader must change together, since new entries are
 * passed through both before they are saved.
 */
#include "history/tracking_json.h"

#include "common/compass_error.h"
#include "history/json_document.h"
#include "history/ticket_filters_json.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dc {

namespace {

using Json = nlohmann::ordered_json;

// The file's words for the plays. Kept here rather than taken from the ledger's own texts
// so that the file's format stays what it is even if the list's wording changes.
constexpr std::array<std::pair<TrackedPlay, const char16_t*>, 5> play_words{{
    {TrackedPlay::DirectSingle, u"直选单式"},
    {TrackedPlay::DirectCompound, u"直选复式"},
    {TrackedPlay::GroupThree, u"组三"},
    {TrackedPlay::GroupSix, u"组六"},
    {TrackedPlay::FilterSet, u"缩水选号"},
}};

// The play must have a row in play_words, as the result of the search is used directly. A new
// TrackedPlay therefore needs its word in the table before a ticket with it can be written.
QString play_word(TrackedPlay play) {
    const auto* found =
        std::find_if(play_words.begin(), play_words.end(), [play](const auto& word) { return word.first == play; });
    return QString::fromUtf16(found->second);
}

[[noreturn]] void refuse(const QString& reason) {
    throw CompassError(reason);
}

QString text_of(const Json& object, const char* key) {
    const Json& value = json_member(object, key);
    if (!value.is_string())
        refuse(QStringLiteral("“%1”不是文本").arg(QLatin1String(key)));
    return QString::fromStdString(value.get<std::string>());
}

// A number too large for int64 reads back negative here, so it is refused with the rest.
std::int64_t positive_of(const Json& object, const char* key) {
    const Json& value = json_member(object, key);
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1)
        refuse(QStringLiteral("“%1”不是正整数").arg(QLatin1String(key)));
    return value.get<std::int64_t>();
}

void require_object(const Json& value, const QString& what) {
    if (!value.is_object())
        refuse(QStringLiteral("%1不是对象").arg(what));
}

// Returns only a kind that kind_from_text recognises, so the checks that follow can rely on it.
LotteryKind kind_of(const Json& object) {
    const QString text = text_of(object, "kind");
    if (const auto kind = kind_from_text(text))
        return *kind;
    refuse(QStringLiteral("未知的数据类型“%1”").arg(text));
}

// Looks the word up in the same table play_word writes from, so the two directions cannot drift
// apart. The kind must be known by now, because 组三 and 组六 are refused for P5.
TrackedPlay tracked_play_of(const Json& object, LotteryKind kind) {
    const QString text = text_of(object, "play");
    const auto* found = std::find_if(play_words.begin(), play_words.end(),
                                     [&](const auto& word) { return text == QString::fromUtf16(word.second); });
    if (found == play_words.end())
        refuse(QStringLiteral("未知的玩法“%1”").arg(text));
    const bool group = found->first == TrackedPlay::GroupThree || found->first == TrackedPlay::GroupSix;
    if (group && kind == LotteryKind::P5)
        refuse(QStringLiteral("%1没有玩法“%2”").arg(kind_text(kind), text));
    return found->first;
}

int multiple_of(const Json& object) {
    const Json& multiple = json_member(object, "multiple");
    // Compared as int64, so a huge number is refused before the narrowing to int could bring it
    // into range.
    if (!multiple.is_number_integer() || multiple.get<std::int64_t>() < min_ticket_multiple ||
        multiple.get<std::int64_t>() > max_ticket_multiple)
        refuse(QStringLiteral("倍数不是 1-99 的整数"));
    return multiple.get<int>();
}

// A 组选 ticket is its three digits ascending, never all three the same.
bool is_group_number(std::int32_t number) {
    // Leading zeros count as digits: 7 is 0, 0, 7 and passes. 112 passes, 121 fails because its
    // digits do not ascend, and 555 fails on a != c, which is enough to rule out triples once the
    // digits are in order.
    const int a = number / 100;
    const int b = number / 10 % 10;
    const int c = number % 10;
    return a <= b && b <= c && a != c;
}

bool is_ticket_number(const TicketSet& set, std::int64_t number) {
    // end becomes ten to the number of positions, so with three positions the numbers run from 0
    // to 999. This bound is checked first, which keeps the narrowing to int32 below from changing
    // the value.
    std::int64_t end = 1;
    for (int p = 0; p < position_count(set.kind); ++p)
        end *= 10;
    if (number < 0 || number >= end)
        return false;
    return set.play == TicketPlay::Direct || is_group_number(static_cast<std::int32_t>(number));
}

// set.kind and set.play must be filled in already, as each number is checked against them. An
// empty list is accepted and leaves the set without numbers.
void read_filtered_numbers(const Json& filtered, TicketSet& set) {
    const Json& numbers = json_member(filtered, "numbers");
    if (!numbers.is_array())
        refuse(QStringLiteral("“numbers”不是号码的列表"));
    for (const Json& number : numbers) {
        // Taken from the raw JSON before any check, so that the reason can show an entry that is
        // not a number at all.
        const QString shown = QString::fromStdString(number.dump());
        if (!number.is_number_integer() || !is_ticket_number(set, number.get<std::int64_t>()))
            refuse(QStringLiteral("%1不是%2%3的号码").arg(shown, kind_text(set.kind), ticket_play_text(set.play)));
        // Ascending without repeats, as the filter gives them: the ledger counts each once.
        if (!set.numbers.empty() && number.get<std::int64_t>() <= set.numbers.back())
            refuse(QStringLiteral("缩水选号的号码不是从小到大排列"));
        // back() is the last number accepted, so comparing each newcomer with it keeps the whole
        // list strictly ascending: 12, 45, 45 is refused at the second 45.
        set.numbers.push_back(number.get<std::int32_t>());
    }
}

// Kind and multiple come from the ticket and are not stored again inside "filtered", so the set
// cannot disagree with its ticket. The play is settled before the numbers because it decides which
// numbers are valid.
TicketSet filtered_of(const Json& object, LotteryKind kind, int multiple) {
    const Json& filtered = json_member(object, "filtered");
    require_object(filtered, QStringLiteral("“filtered”"));
    TicketSet set;
    set.kind = kind;
    set.multiple = multiple;
    const QString play = text_of(filtered, "play");
    if (play == ticket_play_text(TicketPlay::Direct))
        set.play = TicketPlay::Direct;
    else if (play == ticket_play_text(TicketPlay::Group) && kind != LotteryKind::P5)
        set.play = TicketPlay::Group;
    else
        refuse(QStringLiteral("%1没有玩法“%2”").arg(kind_text(kind), play));
    read_filtered_numbers(filtered, set);
    return set;
}

// Leaves out the set's kind and multiple, which filtered_of takes back from the ticket.
Json filtered_to_json(const TicketSet& set) {
    Json numbers = Json::array();
    for (const std::int32_t number : set.numbers)
        numbers.push_back(number);
    return Json{{"play", ticket_play_text(set.play).toStdString()}, {"numbers", std::move(numbers)}};
}

// The code mode is written as its count and the cold flag as a word; selection_of accepts just
// these forms.
Json selection_to_json(const SelectionRule& rule) {
    return Json{
        {"period", rule.period}, {"codes", code_count(rule.codes)}, {"hot_or_cold", rule.cold ? "冷码" : "热码"}};
}

SelectionRule selection_of(const Json& value) {
    require_object(value, QStringLiteral("“selection”"));
    SelectionRule rule;
    const Json& period = json_member(value, "period");
    const std::array<int, 3> periods{30, 100, 300};
    // The search compares int64 values, so 4294967326 does not match 30, as it would after being
    // cut to 32 bits. Once a match is found the value surely fits an int.
    if (!period.is_number_integer() ||
        std::find(periods.begin(), periods.end(), period.get<std::int64_t>()) == periods.end())
        refuse(QStringLiteral("“period”不是30、100或300"));
    rule.period = period.get<int>();
    const Json& codes = json_member(value, "codes");
    if (!codes.is_number_integer() || (codes.get<std::int64_t>() != 3 && codes.get<std::int64_t>() != 4))
        refuse(QStringLiteral("“codes”不是3或4"));
    rule.codes = codes.get<int>() == 4 ? CodeMode::Four : CodeMode::Three;
    const QString hot_or_cold = text_of(value, "hot_or_cold");
    // Both words are checked before the flag is set; otherwise an unknown word would silently
    // count as hot.
    if (hot_or_cold != QStringLiteral("热码") && hot_or_cold != QStringLiteral("冷码"))
        refuse(QStringLiteral("“hot_or_cold”不是热码或冷码"));
    rule.cold = hot_or_cold == QStringLiteral("冷码");
    return rule;
}

// The conditions carry a kind of their own, so the rule's kind is passed in to be compared with
// it.
FilterRule filter_of(const Json& value, LotteryKind kind) {
    require_object(value, QStringLiteral("“filter”"));
    FilterRule rule;
    rule.name = text_of(value, "name");
    rule.conditions = ticket_conditions_from_json(json_member(value, "conditions"));
    // The rule is scored on its own kind's draws; conditions of another kind would be
    // scored against digits they were never meant for.
    if (rule.conditions.kind != kind)
        refuse(QStringLiteral("缩水条件是%1的，规则是%2的").arg(kind_text(rule.conditions.kind), kind_text(kind)));
    return rule;
}

}  // namespace

Json tracked_ticket_to_json(const TrackedTicket& ticket) {
    Json object{{"id", ticket.id},
                {"kind", kind_text(ticket.kind).toStdString()},
                {"issue", ticket.issue},
                {"play", play_word(ticket.play).toStdString()},
                {"numbers", ticket.numbers.toStdString()},
                {"multiple", ticket.multiple},
                {"added_at", ticket.added_at.toStdString()}};
    // Written for this play alone, because the reader refuses a ticket of another play that has
    // the member.
    if (ticket.play == TrackedPlay::FilterSet)
        object["filtered"] = filtered_to_json(ticket.filtered);
    return object;
}

// The order of reading matters: the kind is needed for the play, and kind and multiple are both
// handed on to the filtered set.
TrackedTicket tracked_ticket_from_json(const Json& object) {
    require_object(object, QStringLiteral("投注"));
    TrackedTicket ticket;
    ticket.id = positive_of(object, "id");
    ticket.kind = kind_of(object);
    ticket.issue = positive_of(object, "issue");
    ticket.play = tracked_play_of(object, ticket.kind);
    ticket.numbers = text_of(object, "numbers");
    ticket.multiple = multiple_of(object);
    ticket.added_at = text_of(object, "added_at");
    // The member and the play must agree both ways. A FilterSet ticket without "filtered" fails in
    // json_member, and another play with it is refused here, so no stored numbers are dropped
    // unnoticed.
    if (ticket.play == TrackedPlay::FilterSet)
        ticket.filtered = filtered_of(object, ticket.kind, ticket.multiple);
    else if (object.contains("filtered"))
        refuse(QStringLiteral("只有缩水选号有“filtered”"));
    return ticket;
}

// The name of the last member tells the reader which alternative the variant held; there is no
// separate type field.
Json frozen_rule_to_json(const FrozenRule& rule) {
    Json object{{"id", rule.id},
                {"kind", kind_text(rule.kind).toStdString()},
                {"frozen_issue", rule.frozen_issue},
                {"frozen_at", rule.frozen_at.toStdString()}};
    if (const auto* selection = std::get_if<SelectionRule>(&rule.rule))
        object["selection"] = selection_to_json(*selection);
    else {
        // Whatever is not a SelectionRule is taken to be a FilterRule; std::get throws if the
        // variant holds something else.
        const auto& filter = std::get<FilterRule>(rule.rule);
        object["filter"] =
            Json{{"name", filter.name.toStdString()}, {"conditions", ticket_conditions_to_json(filter.conditions)}};
    }
    return object;
}

FrozenRule frozen_rule_from_json(const Json& object) {
    require_object(object, QStringLiteral("规则"));
    FrozenRule rule;
    rule.id = positive_of(object, "id");
    rule.kind = kind_of(object);
    rule.frozen_issue = positive_of(object, "frozen_issue");
    rule.frozen_at = text_of(object, "frozen_at");
    const bool selection = object.contains("selection");
    const bool filter = object.contains("filter");
    // The two flags are equal when both members are present or both are absent, so one comparison
    // refuses both cases.
    if (selection == filter)
        refuse(QStringLiteral("“selection”和“filter”须有且只有一个"));
    if (selection)
        rule.rule = selection_of(json_member(object, "selection"));
    else
        rule.rule = filter_of(json_member(object, "filter"), rule.kind);
    return rule;
}

}  // namespace dc
