/*
 * Exercises the export and display behaviour of the recommendation dialog and the history viewer.
 * Both are handed a FakeDialogs, whose queued answers stand in for the save path a user would pick
 * and whose list of calls records the message boxes raised. Each test queues an answer, triggers
 * an export and then reads back the recorded box. The recommendation test also reads the written
 * file; the viewer test first checks which records its table lists.
 */
#include "app/statistics/history_viewer.h"
#include "app/statistics/recommendation_dialog.h"
#include "fake_dialogs.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace dc::test {
namespace {

// A path whose parent is a file: no user, root included, can write there.
QString unwritable_path(const QTemporaryDir& dir) {
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return blocker + QStringLiteral("/out.txt");
}

// Opens without QIODevice::Text, so line ends come back exactly as stored; the expected text
// therefore has to carry the platform's own.
QString read_all(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

class ResultDialogsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDialogs dialogs;
};

TEST_F(ResultDialogsTest, RecommendationsExportTheFullListOrReportWhyNot) {
    const Recommendation recommendation{QStringLiteral("shown\n"), {"123", "124"}};
    RecommendationDialog dialog(recommendation, dialogs, nullptr);
    dialog.show();
    auto* export_button = dialog.findChild<QPushButton*>(QStringLiteral("export_recommendations_button"));
    ASSERT_NE(export_button, nullptr);
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("shown\n"));

    // Queued before the click, because click() runs the export to its end before it returns.
    dialogs.save_file_answers.push_back(unwritable_path(dir));
    export_button->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialog.isVisible());

    // A name without an extension gets ".txt".
    dialogs.save_file_answers.push_back(dir.filePath(QStringLiteral("tickets")));
    export_button->click();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].title, QStringLiteral("成功"));
    EXPECT_EQ(read_all(dir.filePath(QStringLiteral("tickets.txt"))),
              QString::fromUtf8(test::with_platform_line_ends(recommendation_file_text(recommendation).toUtf8())));
}

// The second is n % 60 padded to two digits, so 7 gives "10:00:07" and 60 wraps to "10:00:00".
HistoryRecord record_number(int n) {
    return {QStringLiteral("2026-12-16 10:00:%1").arg(n % 60, 2, 10, QLatin1Char('0')),
            QStringLiteral("3D"),
            {30},
            {{QStringLiteral("30"), QStringLiteral("370/125/846")}}};
}

TEST_F(ResultDialogsTest, TheViewerListsTheNewestFiftyFirstAndReportsAFailedExport) {
    std::vector<HistoryRecord> records;
    for (int n = 1; n <= 60; ++n) {
        records.push_back(record_number(n));
    }
    HistoryViewer viewer(records, dialogs, nullptr);
    viewer.show();
    auto* table = viewer.findChild<QTreeWidget*>(QStringLiteral("history_table"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 4);
    ASSERT_EQ(table->topLevelItemCount(), 50);
    EXPECT_EQ(table->topLevelItem(0)->text(0), records.back().timestamp);
    // Sixty records less the fifty shown leave out indexes 0 to 9, so the last row is records[10],
    // built from n = 11.
    EXPECT_EQ(table->topLevelItem(49)->text(0), records[10].timestamp);
    EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("30期:370/125/846"));

    dialogs.save_file_answers.push_back(unwritable_path(dir));
    viewer.export_history();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("导出历史记录失败：\n")));
    EXPECT_TRUE(viewer.isVisible());
}

}  // namespace
}  // namespace dc::test
