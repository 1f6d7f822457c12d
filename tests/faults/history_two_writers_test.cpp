#include "history/history_file.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc::test {
namespace {

// Two windows on one data directory save at the same moments. Each save reads the file,
// appends and replaces it; without mutual exclusion one of two overlapping saves drops
// the other's record.
TEST(HistoryTwoWriters, TwoProcessesSavingAtOnceKeepEveryRecord) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("statistics_history.json"));
    constexpr int saves_each = max_history_records / 2;
    const QStringList firsts = {QStringLiteral("100000"), QStringLiteral("200000")};

    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& first : firsts) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QStringLiteral(HISTORY_APPENDER), {path, first, QString::number(saves_each)});
        ASSERT_TRUE(writer->waitForStarted());
        writers.push_back(std::move(writer));
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << "a save failed";
    }

    const HistoryLoad load = load_history_file(path);
    ASSERT_FALSE(load.error);
    QSet<QString> saved;
    for (const HistoryRecord& record : load.records)
        saved.insert(record.timestamp);
    QSet<QString> expected;
    for (const QString& first : firsts)
        for (int i = 0; i < saves_each; ++i)
            expected.insert(QString::number(first.toLongLong() + i));
    EXPECT_EQ(load.records.size(), max_history_records);
    EXPECT_EQ(saved, expected) << "every record of both writers is in the file";
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock"))) << "the lock is gone after the last save";
}

}  // namespace
}  // namespace dc::test
