/*
 * Saves records one by one with append_to_history_file and checks both the bytes left on disk and
 * what load_history_file makes of them. A save answers std::nullopt or a message, a load answers
 * records and an optional error. record() supplies the entries, and gtest builds a new fixture for
 * each test, so the tests share no fixture state. The rule behind the damage tests is that a file
 * which cannot be read as a history gives an error and no records, and a save onto it fails
 * without touching it.
 */
#include "history/history_file.h"

#include "common/limited_read.h"
#include "support/file_in_folder.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

// Only the seconds depend on n, as n % 60 padded to two digits: record(7) ends in :07, and
// record(100) in :40, equal to record(40). The periods are out of numerical order, so code that
// sorted them would yield an unequal record.
HistoryRecord record(int n) {
    return {QStringLiteral("2026-12-15 10:00:%1").arg(n % 60, 2, 10, QChar(u'0')),
            "3D",
            {30, 100, 50},
            {{"30", "370/125/846"}, {"100", "012/345/678"}, {"50", "999/888/777"}}};
}

class HistoryFile : public test::FileInFolder {
protected:
    HistoryFile() : FileInFolder("statistics_history.json") {}
};

TEST_F(HistoryFile, FirstSaveWritesTheExactLayout) {
    HistoryRecord p5{"2026-12-15 09:08:07", "P5", {30}, {{"30", "1234/5678/9012/3456/7890"}}};
    ASSERT_EQ(append_to_history_file(path, p5), std::nullopt);
    const char* expected =
        "[\n"
        "  {\n"
        "    \"timestamp\": \"2026-12-15 09:08:07\",\n"
        "    \"data_type\": \"P5\",\n"
        "    \"periods\": [\n"
        "      30\n"
        "    ],\n"
        "    \"combinations\": {\n"
        "      \"30\": \"1234/5678/9012/3456/7890\"\n"
        "    }\n"
        "  }\n"
        "]";
    EXPECT_EQ(contents(), test::with_platform_line_ends(expected));
}

TEST_F(HistoryFile, NonAsciiIsWrittenAsItself) {
    HistoryRecord odd = record(1);
    odd.kind = "三D";
    ASSERT_EQ(append_to_history_file(path, odd), std::nullopt);
    // A writer that turned the character into a Unicode escape would still load back equal, so the
    // raw bytes are checked instead of a loaded record.
    EXPECT_TRUE(contents().contains("\"data_type\": \"三D\""));
}

TEST_F(HistoryFile, KeepsTheNewestHundredInSavingOrder) {
    // With room for 100 records the 101st save pushes out record(0), so record(1), ending in :01,
    // comes first. Had the newest been dropped instead, record(0) with :00 would still be in
    // front.
    for (int n = 0; n < 101; ++n)
        ASSERT_EQ(append_to_history_file(path, record(n)), std::nullopt);
    const HistoryLoad load = load_history_file(path);
    ASSERT_FALSE(load.error);
    ASSERT_EQ(load.records.size(), 100u);
    EXPECT_EQ(load.records.front(), record(1));
    EXPECT_EQ(load.records.back(), record(100));
    EXPECT_FALSE(contents().endsWith('\n'));
}

TEST_F(HistoryFile, RoundTripKeepsPeriodOrder) {
    ASSERT_EQ(append_to_history_file(path, record(7)), std::nullopt);
    const HistoryLoad load = load_history_file(path);
    ASSERT_EQ(load.records.size(), 1u);
    EXPECT_EQ(load.records[0].periods, (std::vector<std::int64_t>{30, 100, 50}));
    EXPECT_EQ(load.records[0], record(7));
}

TEST_F(HistoryFile, MissingFileIsAnEmptyHistory) {
    const HistoryLoad load = load_history_file(path);
    EXPECT_FALSE(load.error);
    EXPECT_TRUE(load.records.empty());
}

TEST_F(HistoryFile, UnusableFileIsReportedAndNeverOverwritten) {
    const QByteArray cases[] = {
        "",                                   // empty
        "[\n  {\n    \"timestamp\": \"2026",  // truncated
        "{\"timestamp\": \"x\"}",             // not an array
        "[\"\xff\xfe\"]",                     // not UTF-8
        "garbage",
        // Nested far deeper than any record: writing it back would exhaust the stack.
        QByteArray(100000, '[') + QByteArray(100000, ']'),
    };
    for (const QByteArray& bad : cases) {
        write(bad);
        const HistoryLoad load = load_history_file(path);
        EXPECT_TRUE(load.error) << bad.left(40).toStdString();
        EXPECT_TRUE(load.records.empty());
        const auto error = append_to_history_file(path, record(1));
        ASSERT_TRUE(error) << bad.left(40).toStdString();
        EXPECT_FALSE(error->isEmpty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing both byte arrays; the nested
        // case alone is 200,000 bytes long.
        EXPECT_TRUE(contents() == bad) << "the damaged file must stay as it was";
    }
}

// A file past the read limit is not read whole into memory, and is treated as a damaged
// one. Sparse, so the test writes nothing of its size.
TEST_F(HistoryFile, FileLargerThanTheReadLimitIsReportedAndNeverOverwritten) {
    write("[");
    QFile file(path);
    ASSERT_TRUE(file.resize(max_input_bytes + 1));
    const HistoryLoad load = load_history_file(path);
    EXPECT_EQ(load.error, input_too_large_reason());
    EXPECT_TRUE(load.records.empty());
    EXPECT_EQ(append_to_history_file(path, record(1)), input_too_large_reason());
    EXPECT_EQ(QFileInfo(path).size(), max_input_bytes + 1);
    EXPECT_TRUE(contents().startsWith('['));
}

TEST_F(HistoryFile, BytesAreReadAsTheFileIs) {
    ASSERT_EQ(append_to_history_file(path, record(3)), std::nullopt);
    const HistoryLoad load = history_from_bytes(contents());
    EXPECT_FALSE(load.error);
    EXPECT_EQ(load.records, std::vector<HistoryRecord>{record(3)});
    EXPECT_EQ(history_from_bytes("{}").error, QStringLiteral("历史记录文件的内容不是数组"));
}

TEST_F(HistoryFile, NestingAsDeepAsRecordsIsRead) {
    // A record holds an object inside an object inside the array; a little more is fine.
    write("[[[[[{\"timestamp\": \"t\"}]]]]]");
    // Five arrays around one object make six levels, and the outer array's only element is an
    // array instead of a record; neither is an error for loading or saving.
    EXPECT_FALSE(load_history_file(path).error);
    EXPECT_EQ(append_to_history_file(path, record(1)), std::nullopt);
}

TEST_F(HistoryFile, UnwritableDirectoryIsReported) {
    // A path below a regular file cannot be created, even by root.
    write("[]");
    const auto error = append_to_history_file(path + "/nested.json", record(1));
    EXPECT_TRUE(error);
}

TEST_F(HistoryFile, SaveLeavesNoTemporaryFilesBehind) {
    ASSERT_EQ(append_to_history_file(path, record(1)), std::nullopt);
    ASSERT_EQ(append_to_history_file(path, record(2)), std::nullopt);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"statistics_history.json"});
}

TEST_F(HistoryFile, ForeignLayoutAndMissingFieldsAreRead) {
    write(R"([{"data_type":"P3","periods":[30],"timestamp":"t"}, 5])");
    const HistoryLoad load = load_history_file(path);
    ASSERT_FALSE(load.error);
    // The bare 5 counts as an entry too, so the size is 2 here and 3 after the save.
    ASSERT_EQ(load.records.size(), 2u);
    EXPECT_EQ(load.records[0].kind, "P3");
    EXPECT_TRUE(load.records[0].combinations.empty());
    // A save keeps whatever the file held and adds the record after it.
    ASSERT_EQ(append_to_history_file(path, record(3)), std::nullopt);
    EXPECT_EQ(load_history_file(path).records.size(), 3u);
    // No comma follows "t", so timestamp is still the last key here: the older entry keeps its own
    // key order, though records made by a save put timestamp first. Only its line breaks and
    // indentation are new.
    EXPECT_TRUE(contents().contains(test::with_platform_line_ends("    \"timestamp\": \"t\"\n")));
}

}  // namespace
}  // namespace dc
