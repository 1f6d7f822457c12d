// "导出验证结果": the suggested place and name, and the command that writes the workbook
// where the user chose and says how it went.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/compass_error.h"
#include "export/validation_export.h"
#include "support/qt_printers.h"
#include "support/report_fixture.h"
#include "support/system_texts.h"
#include "support/user_message_printer.h"

namespace dc {
namespace {

// Month, day, hour, minute and second are single digits, so the names below also prove the zero
// padding, 20240305_040709.
const QDateTime click(QDate(2024, 3, 5), QTime(4, 7, 9));

// An unreadable file gives empty bytes, so the comparison with PK, the start of a ZIP archive such
// as xlsx, fails without the helper throwing.
QByteArray head_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(2) : QByteArray();
}

// Gives each test a fresh directory and a hand-worked run of three validation periods with cold
// digits. Tests that need neither use plain TEST.
class ValidationExport : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    const ValidationRun run = test::hand_worked_run(LotteryKind::D3, 3, true);
};

TEST(ValidationExportPaths, DefaultFileNameCarriesKindPeriodsAndClickTime) {
    ValidationRun run;
    run.kind = LotteryKind::D3;
    run.validation_periods = 300;
    EXPECT_EQ(validation_export_file_name(run, click).toStdString(), "历史验证结果_3D_300期_20240305_040709.xlsx");
}

TEST_F(ValidationExport, SuggestionLiesInTheExportsDirectoryCreatedWithItsParents) {
    const QString data_dir = path(QStringLiteral("a/data"));
    // The lambda takes the place of the clock, so both calls in this test must give the same path.
    // a/data does not exist yet, so its missing parent has to be made too.
    const QString suggested = suggested_validation_export_path(run, data_dir, [] { return click; });
    EXPECT_EQ(QFileInfo(suggested).path(), data_dir + QStringLiteral("/exports"));
    EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("历史验证结果_3D_3期_20240305_040709.xlsx"));
    EXPECT_TRUE(QFileInfo(QFileInfo(suggested).path()).isDir());
    // Suggesting makes the directory but not the file; writing waits for the user's choice.
    EXPECT_FALSE(QFileInfo::exists(suggested));
    // Already there: fine.
    EXPECT_EQ(suggested_validation_export_path(run, data_dir, [] { return click; }), suggested);
}

TEST_F(ValidationExport, SuggestionFailsWhenTheExportsDirectoryCannotBeMade) {
    // A regular file takes the place of the data directory, so exports cannot be created below it.
    // The suggestion throws, unlike the export command, which returns its failure as a message.
    QFile file(path(QStringLiteral("data")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(suggested_validation_export_path(run, file.fileName()), CompassError);
}

TEST_F(ValidationExport, WritesTheChosenFileWithTheWorkbookExtensionWhenNoneIsGiven) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    // Of these names, just the one without a suffix gets .xlsx. 其他.dat keeps its own, though its
    // content is still a ZIP archive, as the PK check shows.
    for (const Case& c :
         {Case{"验证.xlsx", "验证.xlsx"}, Case{"无后缀", "无后缀.xlsx"}, Case{"其他.dat", "其他.dat"}}) {
        const QString written = path(QString::fromUtf8(c.written));
        const ExportOutcome outcome = export_validation_workbook(run, path(QString::fromUtf8(c.chosen)));
        EXPECT_EQ(outcome.messages,
                  UserMessages{info_message(QStringLiteral("成功"), QStringLiteral("验证结果已导出到：\n") + written)})
            << c.chosen;
        EXPECT_EQ(outcome.written_paths, QStringList{written}) << c.chosen;
        EXPECT_EQ(head_of(written), "PK") << c.chosen;
    }
    // One file per case and no temporary one, hidden files included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(ValidationExport, UnwritableTargetGivesTheErrorBoxWithTheDescription) {
    QFile blocker(path(QStringLiteral("not_a_directory")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = path(QStringLiteral("not_a_directory/验证.xlsx"));
    const ExportOutcome outcome = export_validation_workbook(run, target);
    // Must hold before the first message is indexed.
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].kind, UserMessage::Kind::Error);
    EXPECT_EQ(outcome.messages[0].title, QStringLiteral("错误"));
    EXPECT_EQ(outcome.messages[0].text,
              QStringLiteral("导出失败：\n无法写入“%1”：%2").arg(target, test::below_a_file_reason()));
    EXPECT_TRUE(outcome.written_paths.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"not_a_directory"});
}

TEST(ValidationExportFailure, IsTheErrorBoxOfTheExport) {
    EXPECT_EQ(validation_export_failure(QStringLiteral("原因")),
              error_message(QStringLiteral("错误"), QStringLiteral("导出失败：\n原因")));
}

}  // namespace
}  // namespace dc
