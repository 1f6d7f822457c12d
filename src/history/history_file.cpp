#include "history/history_file.h"

#include "common/compass_error.h"
#include "common/limited_read.h"
#include "common/text_file.h"
#include "history/data_file_lock.h"

#include <QFile>
#include <functional>
#include <nlohmann/json.hpp>

namespace dc {
namespace {

using Json = nlohmann::ordered_json;

// Far deeper than anything the program writes (three levels), yet shallow enough that
// writing the file back cannot exhaust the stack: the JSON writer recurses once per level.
constexpr int max_nesting_depth = 64;

Json parse_refusing_deep_nesting(const QByteArray& bytes) {
    const Json::parser_callback_t refuse_deep = [](int depth, Json::parse_event_t, Json&) {
        if (depth > max_nesting_depth)
            throw CompassError(QStringLiteral("历史记录文件的嵌套层数超过%1层").arg(max_nesting_depth));
        return true;
    };
    return Json::parse(bytes.begin(), bytes.end(), refuse_deep);
}

Json parse_array(const QByteArray& bytes) {
    Json array = parse_refusing_deep_nesting(bytes);
    if (!array.is_array())
        throw CompassError(QStringLiteral("历史记录文件的内容不是数组"));
    return array;
}

// The file's array, or nothing when there is no file yet. A file past the read limit is
// refused like a damaged one: its records are not shown and it is never written over.
std::optional<Json> read_array(const QString& path) {
    if (!QFile::exists(path))
        return std::nullopt;
    return parse_array(read_limited_file(path));
}

Json to_json(const HistoryRecord& record) {
    Json combinations = Json::object();
    for (const auto& [period, combination] : record.combinations)
        combinations[period.toStdString()] = combination.toStdString();
    return Json{{"timestamp", record.timestamp.toStdString()},
                {"data_type", record.kind.toStdString()},
                {"periods", record.periods},
                {"combinations", std::move(combinations)}};
}

QString text_member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Reads leniently: a record written by hand may lack a field, which then shows empty.
HistoryRecord from_json(const Json& object) {
    HistoryRecord record;
    if (!object.is_object())
        return record;
    record.timestamp = text_member(object, "timestamp");
    record.kind = text_member(object, "data_type");
    if (const auto periods = object.find("periods"); periods != object.end() && periods->is_array())
        for (const Json& period : *periods)
            if (period.is_number_integer())
                record.periods.push_back(period.get<std::int64_t>());
    if (const auto combinations = object.find("combinations");
        combinations != object.end() && combinations->is_object())
        for (const auto& [key, value] : combinations->items())
            record.combinations.emplace_back(
                QString::fromStdString(key),
                value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString());
    return record;
}

}  // namespace

namespace {

// The records `read` gives, or the reason none can be had, however the reading failed.
HistoryLoad history_of(const std::function<std::optional<Json>()>& read) {
    HistoryLoad load;
    try {
        if (const std::optional<Json> array = read())
            for (const Json& element : *array)
                load.records.push_back(from_json(element));
    } catch (const std::exception&) {
        load.records.clear();
        load.error = current_failure_description();
    }
    return load;
}

}  // namespace

HistoryLoad load_history_file(const QString& path) {
    return history_of([&path] { return read_array(path); });
}

HistoryLoad history_from_bytes(const QByteArray& bytes) {
    return history_of([&bytes] { return std::optional(parse_array(bytes)); });
}

std::optional<QString> append_to_history_file(const QString& path, const HistoryRecord& record) {
    try {
        // Two windows on one data directory: each save reads, appends and replaces the
        // file while holding the lock, so neither drops the other's record.
        const DataFileLock lock(path, QStringLiteral("历史记录文件正被另一个窗口保存，请稍后再试"));
        Json array = read_array(path).value_or(Json::array());
        array.push_back(to_json(record));
        if (array.size() > max_history_records)
            array.erase(array.begin(), array.end() - static_cast<std::ptrdiff_t>(max_history_records));
        write_text_file(path, QString::fromStdString(array.dump(2)));
        return std::nullopt;
    } catch (const std::exception&) {
        return current_failure_description();
    }
}

}  // namespace dc
