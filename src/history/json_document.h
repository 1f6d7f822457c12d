#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

namespace dc {

// Far deeper than anything the program writes, yet shallow enough that writing a file
// back cannot exhaust the stack: the JSON reader and writer recurse once per level.
inline constexpr int max_json_nesting_depth = 64;

// The JSON document of a file's bytes. Throws CompassError with the reason, to be named
// beside the file: "嵌套层数超过64层" or "不是有效的 JSON".
nlohmann::ordered_json parse_json_document(const QByteArray& bytes);

// The member `key` of a JSON object, as every entry of the files is read. Throws
// CompassError "缺少“{key}”" when there is none.
const nlohmann::ordered_json& json_member(const nlohmann::ordered_json& object, const char* key);

}  // namespace dc
