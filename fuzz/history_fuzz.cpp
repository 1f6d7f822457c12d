// Feeds arbitrary bytes to the history file's reader as the window reads the file at
// start, shows what it read as the viewer and the TXT export would, and checks that a
// file the reader takes survives a save: the next load gives back every record it held
// (the newest 99 of them) and the saved one.

#include "fuzz_check.h"
#include "history/history_file.h"
#include "history/history_text.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace dc::fuzz {
namespace {

const HistoryRecord saved_record{QStringLiteral("2026-12-15 09:08:07"),
                                 QStringLiteral("P5"),
                                 {30, 100},
                                 {{QStringLiteral("30"), QStringLiteral("12/34")}, {QStringLiteral("100"), QString()}}};

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the fuzz input is written to its file");
}

void check_shown(const std::vector<HistoryRecord>& records) {
    const std::vector<QStringList> rows = history_viewer_rows(records);
    require(rows.size() == std::min(records.size(), history_viewer_limit), "the viewer shows the newest 50");
    for (const QStringList& row : rows) {
        require(row.size() == 4, "a viewer row has four cells");
        require(row[3].toUcs4().size() <= 103, "the combinations cell is cut to 100 code points and \"...\"");
    }
    require(history_export_text(records).startsWith(QStringLiteral("历史统计记录\n")), "the export has its title");
}

void check_save(const QString& path, const std::vector<HistoryRecord>& records) {
    require(!append_to_history_file(path, saved_record), "a file the reader takes can be saved over");
    std::vector<HistoryRecord> expected(records.size() < max_history_records
                                            ? records.begin()
                                            : records.end() - static_cast<std::ptrdiff_t>(max_history_records - 1),
                                        records.end());
    expected.push_back(saved_record);
    const HistoryLoad again = load_history_file(path);
    require(!again.error, "a saved file is read again");
    require(again.records == expected, "a save keeps the records it read and adds the new one");
}

}  // namespace
}  // namespace dc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("statistics_history.json"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const dc::HistoryLoad parsed = dc::history_from_bytes(bytes);
    dc::fuzz::write_file(path, bytes);
    const dc::HistoryLoad load = dc::load_history_file(path);
    dc::fuzz::require(load.records == parsed.records && load.error == parsed.error, "the file reads as its bytes do");
    dc::fuzz::require(!load.error || load.records.empty(), "a file that cannot be read gives no records");
    dc::fuzz::check_shown(load.records);
    if (!load.error)
        dc::fuzz::check_save(path, load.records);
    return 0;
}
