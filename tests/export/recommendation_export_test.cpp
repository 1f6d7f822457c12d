// "导出推荐": the file at the chosen path, the default ".txt", and the boxes it leaves.

#include "export/recommendation_export.h"

#include "export/export_fixture.h"
#include "support/qt_printers.h"
#include "support/user_message_printer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

// The text holds bare line feeds, which matters for the byte comparison below.
const Recommendation recommendation{QStringLiteral("【号码推荐 - 3D数据 30期 - 3码热码】\n共2注\n"),
                                    {QStringLiteral("318"), QStringLiteral("314")}};

TEST(RecommendationExport, WritesTheFileTextWhereChosenWithTxtForANameWithoutOne) {
    QTemporaryDir dir;
    struct Case {
        const char* chosen;
        const char* written;
    };
    // A name without a suffix gets .txt; tickets.list already has one and keeps it, so the default
    // does not override the user's choice.
    for (const Case& c : {Case{"tickets", "tickets.txt"}, Case{"tickets.list", "tickets.list"}}) {
        const QString written = dir.filePath(QString::fromUtf8(c.written));
        const ExportOutcome outcome = export_recommendations(recommendation, dir.filePath(QString::fromUtf8(c.chosen)));
        EXPECT_EQ(outcome.messages,
                  UserMessages{info_message(QStringLiteral("成功"), QStringLiteral("推荐号码已导出到：\n") + written)});
        EXPECT_EQ(outcome.written_paths, QStringList{written});
        // The file on disk carries the platform's line ends while the text in memory does not, so
        // the expected bytes are converted before comparing.
        EXPECT_EQ(test::file_bytes(written),
                  test::with_platform_line_ends(recommendation_file_text(recommendation).toUtf8()));
    }
}

TEST(RecommendationExport, AFileThatCannotBeWrittenGivesTheErrorBoxOnly) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("missing/tickets.txt"));
    // The missing folder is not created for the user: the export reports it in an error message
    // and does not throw.
    const ExportOutcome outcome = export_recommendations(recommendation, target);
    EXPECT_EQ(outcome.messages,
              UserMessages{
                  error_message(QStringLiteral("错误"),
                                QStringLiteral("导出推荐号码失败：\n无法写入“%1”：所在的文件夹不存在").arg(target))});
    EXPECT_TRUE(outcome.written_paths.isEmpty());
    // Neither the folder nor a partial file appears.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
}  // namespace dc
