/*
 * Keeps a list of named filters in one JSON file and lets callers load it, set one entry or drop
 * one. Both loading paths share the same parser and checks, and one bad entry refuses the whole
 * list. A change takes the lock, reads the current list, edits it in memory and writes all of it
 * back, so a failed read ends the change before the write. Inside, failures travel as exceptions;
 * the public functions turn them into an error text.
 */
#include "history/ticket_filters_file.h"

#include "common/compass_error.h"
#include "common/limited_read.h"
#include "common/text_file.h"
#include "history/data_file_lock.h"
#include "history/json_document.h"
#include "history/ticket_filters_json.h"

#include <QFile>
#include <algorithm>
#include <functional>

namespace dc {
namespace {

using Json = nlohmann::ordered_json;

// A damaged file is named with what is wrong and the promise the save keeps.
[[noreturn]] void refuse_damaged(const QString& path, const QString& reason) {
    throw CompassError(QStringLiteral("选号条件文件“%1”已损坏（%2），未读取，也不会被覆盖").arg(path, reason));
}

// The parser knows only bytes, so its reason is caught and thrown again with the path added.
Json parse_filters(const QByteArray& bytes, const QString& path) {
    Json array;
    try {
        array = parse_json_document(bytes);
    } catch (const CompassError& error) {
        refuse_damaged(path, error.description());
    }
    if (!array.is_array())
        refuse_damaged(path, QStringLiteral("内容不是数组"));
    return array;
}

std::vector<NamedTicketConditions> filters_of(const Json& array, const QString& path) {
    std::vector<NamedTicketConditions> filters;
    for (const Json& entry : array) {
        try {
            // The contains checks must come first: operator[] on a const object requires the key
            // to exist.
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                !entry.contains("conditions"))
                throw CompassError(QStringLiteral("第%1项没有名称或条件").arg(filters.size() + 1));
            filters.push_back({QString::fromStdString(entry["name"].get<std::string>()),
                               ticket_conditions_from_json(entry["conditions"])});
        } catch (const CompassError& error) {
            refuse_damaged(path, error.description());
        } catch (const Json::exception&) {
            // Every accepted entry has been pushed, so size() + 1 is the position of the one being
            // read: after two good entries the reason says 第3项.
            refuse_damaged(path, QStringLiteral("第%1项无法读取").arg(filters.size() + 1));
        }
    }
    return filters;
}

// The file's filters, or none when there is no file yet. Throws CompassError naming the
// file when it cannot be read or is damaged.
std::vector<NamedTicketConditions> read_filters(const QString& path) {
    if (!QFile::exists(path))
        return {};
    return filters_of(parse_filters(read_limited_file(path), path), path);
}

// Runs either reader and turns an exception into the error field, leaving the list empty. The
// description is taken inside the handler, while the exception is still the current one.
TicketFiltersLoad load_of(const std::function<std::vector<NamedTicketConditions>()>& read) {
    TicketFiltersLoad load;
    try {
        load.filters = read();
    } catch (const std::exception&) {
        load.filters.clear();
        load.error = current_failure_description();
    }
    return load;
}

void write_filters(const QString& path, const std::vector<NamedTicketConditions>& filters) {
    // The whole array and its text are built before write_text_file is called, so a failure in the
    // conversion leaves the file alone.
    Json array = Json::array();
    for (const NamedTicketConditions& filter : filters)
        array.push_back(
            Json{{"name", filter.name.toStdString()}, {"conditions", ticket_conditions_to_json(filter.conditions)}});
    write_text_file(path, QString::fromStdString(array.dump(2)) + u'\n');
}

// Reads, changes and replaces the file under its lock, so two windows saving at once
// keep each other's filters.
std::optional<QString> change_filters(const QString& path,
                                      const std::function<void(std::vector<NamedTicketConditions>&)>& change) {
    try {
        // The lock comes before the read and lives to the end of the try block, so no other holder
        // of it can save between this read and this write.
        const DataFileLock lock(path, QStringLiteral("选号条件文件正被另一个窗口保存，请稍后再试"));
        std::vector<NamedTicketConditions> filters = read_filters(path);
        change(filters);
        write_filters(path, filters);
        return std::nullopt;
    } catch (const std::exception&) {
        return current_failure_description();
    }
}

}  // namespace

TicketFiltersLoad load_ticket_filters(const QString& path) {
    return load_of([&path] { return read_filters(path); });
}

TicketFiltersLoad ticket_filters_from_bytes(const QByteArray& bytes, const QString& path) {
    return load_of([&] { return filters_of(parse_filters(bytes, path), path); });
}

std::optional<QString> save_ticket_filter(const QString& path, const QString& name,
                                          const TicketConditions& conditions) {
    // Trimming serves only this check; the name is stored and compared exactly as given, spaces
    // included.
    if (name.trimmed().isEmpty())
        return QStringLiteral("请输入条件的名称");
    return change_filters(path, [&](std::vector<NamedTicketConditions>& filters) {
        const auto same = std::find_if(filters.begin(), filters.end(),
                                       [&](const NamedTicketConditions& filter) { return filter.name == name; });
        if (same != filters.end())
            same->conditions = conditions;
        else
            filters.push_back({name, conditions});
    });
}

std::optional<QString> remove_ticket_filter(const QString& path, const QString& name) {
    // Returning before the lock keeps a removal from creating a file that holds an empty array.
    if (!QFile::exists(path))
        return std::nullopt;
    return change_filters(path, [&](std::vector<NamedTicketConditions>& filters) {
        std::erase_if(filters, [&](const NamedTicketConditions& filter) { return filter.name == name; });
    });
}

}  // namespace dc
