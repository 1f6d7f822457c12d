#include "history/tracking_file.h"

#include "common/compass_error.h"
#include "common/limited_read.h"
#include "common/text_file.h"
#include "history/data_file_lock.h"
#include "history/json_document.h"
#include "history/tracking_json.h"

#include <QFile>
#include <algorithm>
#include <set>

namespace dc {
namespace {

using Json = nlohmann::ordered_json;

constexpr int file_version = 1;

// A damaged file is named with what is wrong and the promise the save keeps.
[[noreturn]] void refuse_damaged(const QString& path, const QString& reason) {
    throw CompassError(QStringLiteral("投注跟踪文件“%1”已损坏（%2），未读取，也不会被覆盖").arg(path, reason));
}

Json parse_book(const QByteArray& bytes, const QString& path) {
    Json object;
    try {
        object = parse_json_document(bytes);
    } catch (const CompassError& error) {
        refuse_damaged(path, error.description());
    }
    if (!object.is_object())
        refuse_damaged(path, QStringLiteral("内容不是对象"));
    const auto version = object.find("version");
    if (version == object.end())
        refuse_damaged(path, QStringLiteral("缺少“version”"));
    // A later program's file may hold what this one cannot keep: refused, not cut down.
    if (!version->is_number_integer() || version->get<std::int64_t>() != file_version)
        refuse_damaged(path, QStringLiteral("不认识的版本%1").arg(QString::fromStdString(version->dump())));
    return object;
}

const Json& entries_of(const Json& object, const char* key, const QString& path) {
    const auto entries = object.find(key);
    if (entries == object.end())
        refuse_damaged(path, QStringLiteral("缺少“%1”").arg(QLatin1String(key)));
    if (!entries->is_array())
        refuse_damaged(path, QStringLiteral("“%1”不是数组").arg(QLatin1String(key)));
    return *entries;
}

// Each entry read by `read`, named "第n笔投注" or "第n条规则" in the reason it is refused
// for. Two entries of one id would make a removal take both, so a repeat is damage too.
template <typename Entry, typename Read>
std::vector<Entry> read_entries(const Json& entries, const QString& path, const QString& entry_name, Read read) {
    std::vector<Entry> read_so_far;
    std::set<std::int64_t> ids;
    for (const Json& entry : entries) {
        const QString which = entry_name.arg(read_so_far.size() + 1);
        try {
            Entry value = read(entry);
            if (!ids.insert(value.id).second)
                throw CompassError(QStringLiteral("编号%1重复").arg(value.id));
            read_so_far.push_back(std::move(value));
        } catch (const CompassError& error) {
            refuse_damaged(path, QStringLiteral("%1：%2").arg(which, error.description()));
        } catch (const Json::exception&) {
            refuse_damaged(path, QStringLiteral("%1无法读取").arg(which));
        }
    }
    return read_so_far;
}

TrackingBook book_of(const QByteArray& bytes, const QString& path) {
    const Json object = parse_book(bytes, path);
    TrackingBook book;
    book.tickets = read_entries<TrackedTicket>(entries_of(object, "tickets", path), path, QStringLiteral("第%1笔投注"),
                                               tracked_ticket_from_json);
    book.rules = read_entries<FrozenRule>(entries_of(object, "rules", path), path, QStringLiteral("第%1条规则"),
                                          frozen_rule_from_json);
    return book;
}

// The file's book, or an empty one when there is no file yet. Throws CompassError naming
// the file when it cannot be read or is damaged.
TrackingBook read_book(const QString& path) {
    if (!QFile::exists(path))
        return {};
    return book_of(read_limited_file(path), path);
}

TrackingLoad load_of(const std::function<TrackingBook()>& read) {
    TrackingLoad load;
    try {
        load.book = read();
    } catch (const std::exception&) {
        load.book = {};
        load.error = current_failure_description();
    }
    return load;
}

Json book_to_json(const TrackingBook& book) {
    Json tickets = Json::array();
    for (const TrackedTicket& ticket : book.tickets)
        tickets.push_back(tracked_ticket_to_json(ticket));
    Json rules = Json::array();
    for (const FrozenRule& rule : book.rules)
        rules.push_back(frozen_rule_to_json(rule));
    return Json{{"version", file_version}, {"tickets", std::move(tickets)}, {"rules", std::move(rules)}};
}

// Reads, changes and replaces the file under its lock, so two windows saving at once
// keep each other's entries.
TrackingChange change_book(const QString& path, const std::function<void(TrackingBook&)>& change) {
    TrackingChange result;
    try {
        const DataFileLock lock(path, QStringLiteral("投注跟踪文件正被另一个窗口保存，请稍后再试"));
        TrackingBook book = read_book(path);
        change(book);
        write_text_file(path, QString::fromStdString(book_to_json(book).dump(2)) + u'\n');
        result.book = std::move(book);
    } catch (const std::exception&) {
        result.error = current_failure_description();
    }
    return result;
}

template <typename Entry>
std::int64_t next_id(const std::vector<Entry>& entries) {
    std::int64_t largest = 0;
    for (const Entry& entry : entries)
        largest = std::max(largest, entry.id);
    return largest + 1;
}

// An entry the reading would refuse would make the whole file unreadable from then on, so
// it is checked the way it will be read back before anything is written.
template <typename Entry, typename ToJson, typename FromJson>
void check_entry(const Entry& entry, ToJson to_json, FromJson from_json, const QString& what) {
    try {
        from_json(to_json(entry));
    } catch (const CompassError& error) {
        throw CompassError(QStringLiteral("%1无法保存（%2）").arg(what, error.description()));
    }
}

TrackingChange removal(const QString& path, const std::function<void(TrackingBook&)>& remove) {
    if (!QFile::exists(path))
        return {};
    return change_book(path, remove);
}

}  // namespace

TrackingLoad load_tracking_file(const QString& path) {
    return load_of([&path] { return read_book(path); });
}

TrackingLoad tracking_from_bytes(const QByteArray& bytes, const QString& path) {
    return load_of([&] { return book_of(bytes, path); });
}

void add_ticket_to(TrackingBook& book, TrackedTicket ticket) {
    ticket.id = next_id(book.tickets);
    check_entry(ticket, tracked_ticket_to_json, tracked_ticket_from_json, QStringLiteral("这笔投注"));
    book.tickets.push_back(std::move(ticket));
}

void add_rule_to(TrackingBook& book, FrozenRule rule) {
    rule.id = next_id(book.rules);
    check_entry(rule, frozen_rule_to_json, frozen_rule_from_json, QStringLiteral("这条规则"));
    book.rules.push_back(std::move(rule));
}

void remove_ticket_from(TrackingBook& book, std::int64_t id) {
    std::erase_if(book.tickets, [id](const TrackedTicket& ticket) { return ticket.id == id; });
}

void remove_rule_from(TrackingBook& book, std::int64_t id) {
    std::erase_if(book.rules, [id](const FrozenRule& rule) { return rule.id == id; });
}

TrackingChange add_tracked_ticket(const QString& path, TrackedTicket ticket) {
    return change_book(path, [&](TrackingBook& book) { add_ticket_to(book, std::move(ticket)); });
}

TrackingChange add_frozen_rule(const QString& path, FrozenRule rule) {
    return change_book(path, [&](TrackingBook& book) { add_rule_to(book, std::move(rule)); });
}

TrackingChange remove_tracked_ticket(const QString& path, std::int64_t id) {
    return removal(path, [id](TrackingBook& book) { remove_ticket_from(book, id); });
}

TrackingChange remove_frozen_rule(const QString& path, std::int64_t id) {
    return removal(path, [id](TrackingBook& book) { remove_rule_from(book, id); });
}

}  // namespace dc
