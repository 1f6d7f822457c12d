/*
 * Parses bytes into a JSON tree and looks up required members, turning both kinds of failure into
 * CompassError so callers need handle one type.
 */
#include "history/json_document.h"

#include "common/compass_error.h"

namespace dc {

nlohmann::ordered_json parse_json_document(const QByteArray& bytes) {
    using Json = nlohmann::ordered_json;
    // Throwing from the callback abandons a deep document during parsing, before its whole tree is
    // built.
    const Json::parser_callback_t refuse_deep = [](int depth, Json::parse_event_t, Json&) {
        if (depth > max_json_nesting_depth)
            throw CompassError(QStringLiteral("嵌套层数超过%1层").arg(max_json_nesting_depth));
        return true;
    };
    try {
        return Json::parse(bytes.begin(), bytes.end(), refuse_deep);
    } catch (const Json::exception&) {
        throw CompassError(QStringLiteral("不是有效的 JSON"));
    }
}

const nlohmann::ordered_json& json_member(const nlohmann::ordered_json& object, const char* key) {
    const auto found = object.find(key);
    // find also gives end() for a value that is not an object, so that is reported as missing too.
    if (found == object.end())
        throw CompassError(QStringLiteral("缺少“%1”").arg(QLatin1String(key)));
    return *found;
}

}  // namespace dc
