/*
 * Converts one filter's conditions to a JSON object and back. Digit sets travel as digit text, and
 * indicator values as lists keyed by the indicator's name. The reader settles the kind first,
 * because the allowed plays, the number of positions and the reading of values all depend on it.
 * Its helpers throw at the first member that does not fit, so a caller gets complete conditions or
 * none.
 */
#include "history/ticket_filters_json.h"

#include "common/compass_error.h"
#include "history/json_document.h"

namespace dc {

namespace {

using Json = nlohmann::ordered_json;

// Bit d of the mask stands for digit d, so a mask with bits 1, 3 and 7 set becomes "137", in
// ascending order whatever order the digits were chosen in.
QString digits_text(DigitMask mask) {
    QString text;
    for (int d = 0; d <= 9; ++d)
        if ((mask >> d) & 1U)
            text += QChar(u'0' + d);
    return text;
}

[[noreturn]] void refuse(const QString& reason) {
    throw CompassError(reason);
}

QString text_of(const Json& value, const char* what) {
    if (!value.is_string())
        refuse(QStringLiteral("“%1”不是文本").arg(QLatin1String(what)));
    return QString::fromStdString(value.get<std::string>());
}

DigitMask digits_of(const Json& value, const char* what) {
    const DigitSetReading reading = read_digit_set(text_of(value, what));
    if (reading.error)
        refuse(QStringLiteral("“%1”：%2").arg(QLatin1String(what), *reading.error));
    return reading.digits;
}

LotteryKind kind_of(const Json& object) {
    const QString text = text_of(json_member(object, "kind"), "kind");
    if (const auto kind = kind_from_text(text))
        return *kind;
    refuse(QStringLiteral("未知的数据类型“%1”").arg(text));
}

// Needs the kind already read, since the group play is refused for P5 even though its word is
// known.
TicketPlay play_of(const Json& object, LotteryKind kind) {
    const QString text = text_of(json_member(object, "play"), "play");
    if (text == ticket_play_text(TicketPlay::Direct))
        return TicketPlay::Direct;
    if (text == ticket_play_text(TicketPlay::Group) && kind != LotteryKind::P5)
        return TicketPlay::Group;
    refuse(QStringLiteral("%1没有玩法“%2”").arg(kind_text(kind), text));
}

// conditions.kind must be set before this runs. The count has to match exactly; a shorter list is
// not filled up and a longer one is not cut.
void read_positions(const Json& object, TicketConditions& conditions) {
    const Json& positions = json_member(object, "positions");
    const int count = position_count(conditions.kind);
    if (!positions.is_array() || static_cast<int>(positions.size()) != count)
        refuse(QStringLiteral("“positions”不是%1个位置的数字").arg(count));
    for (int p = 0; p < count; ++p)
        conditions.positions[static_cast<std::size_t>(p)] =
            digits_of(positions[static_cast<std::size_t>(p)], "positions");
}

// Fills only the indicators the object names. The others keep their default, which matches the
// writer leaving out empty ones.
void read_values(const Json& object, TicketConditions& conditions) {
    const Json& values = json_member(object, "values");
    if (!values.is_object())
        refuse(QStringLiteral("“values”不是对象"));
    const int digit_count = position_count(conditions.kind);
    for (const auto& [key, list] : values.items()) {
        const QString name = QString::fromStdString(key);
        const auto* found = std::find_if(all_indicators.begin(), all_indicators.end(),
                                         [&](Indicator i) { return indicator_name(i) == name; });
        if (found == all_indicators.end())
            refuse(QStringLiteral("未知的指标“%1”").arg(name));
        if (!list.is_array())
            refuse(QStringLiteral("“%1”不是值的列表").arg(name));
        QStringList texts;
        for (const Json& value : list)
            texts.append(text_of(value, "values"));
        // The list is joined into one comma-separated text, so ["1","2"] is read as "1,2" and goes
        // through read_value_set's own checks for this indicator and digit count.
        const ValueSetReading reading = read_value_set(*found, digit_count, texts.join(u','));
        if (reading.error)
            refuse(*reading.error);
        // conditions.values runs parallel to all_indicators, so the offset of the name's match is
        // also the slot to fill.
        conditions.values[static_cast<std::size_t>(found - all_indicators.begin())] = reading.values;
    }
}

}  // namespace

// Writes just the positions the kind has, which is the exact count read_positions demands.
Json ticket_conditions_to_json(const TicketConditions& conditions) {
    Json positions = Json::array();
    for (int p = 0; p < position_count(conditions.kind); ++p)
        positions.push_back(digits_text(conditions.positions[static_cast<std::size_t>(p)]).toStdString());
    Json values = Json::object();
    for (std::size_t i = 0; i < all_indicators.size(); ++i) {
        // An indicator without values is left out, not written as an empty list.
        if (conditions.values[i].isEmpty())
            continue;
        Json list = Json::array();
        for (const QString& value : conditions.values[i])
            list.push_back(value.toStdString());
        values[indicator_name(all_indicators[i]).toStdString()] = std::move(list);
    }
    // Each inner pair starts with a string, which makes the library build an object here and not
    // an array of arrays.
    return Json{{"kind", kind_text(conditions.kind).toStdString()},
                {"play", ticket_play_text(conditions.play).toStdString()},
                {"positions", std::move(positions)},
                {"dan", digits_text(conditions.dan).toStdString()},
                {"kill", digits_text(conditions.kill).toStdString()},
                {"values", std::move(values)},
                {"multiple", conditions.multiple}};
}

TicketConditions ticket_conditions_from_json(const Json& object) {
    if (!object.is_object())
        refuse(QStringLiteral("条件不是对象"));
    TicketConditions conditions;
    conditions.kind = kind_of(object);
    conditions.play = play_of(object, conditions.kind);
    read_positions(object, conditions);
    conditions.dan = digits_of(json_member(object, "dan"), "dan");
    conditions.kill = digits_of(json_member(object, "kill"), "kill");
    read_values(object, conditions);
    const Json& multiple = json_member(object, "multiple");
    // The range is tested as int64 before the narrowing to int: 4294967297 is refused here, while
    // cut to 32 bits it would pass as 1. A fractional form such as 2.0 is not an integer to the
    // library and is refused too.
    if (!multiple.is_number_integer() || multiple.get<std::int64_t>() < 1 || multiple.get<std::int64_t>() > 99)
        refuse(QStringLiteral("倍数不是 1-99 的整数"));
    conditions.multiple = multiple.get<int>();
    return conditions;
}

}  // namespace dc
