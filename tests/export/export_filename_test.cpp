/*
 * Checks how an export file gets its name and its directory. generate_export_filename builds the
 * name from the run's code mode, lottery kind and periods, the time and the format's extension.
 * The tests pass a fixed time, a clock that moves, or nothing, in which case the local clock is
 * used. ensure_exports_directory is tested on real temporary directories, both where it can create
 * its path and where a regular file blocks it.
 */
#include "export/export_filename.h"
#include "common/compass_error.h"
#include "export/export_fixture.h"
#include "export/exports_directory.h"

#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

struct NameCase {
    // Becomes the last part of the GoogleTest test name, so it must be unique among the cases and
    // hold only letters, digits and underscores.
    const char* name;
    LotteryKind kind;
    std::vector<int> periods;  // in the order asked; a non-standard number is the custom period
    bool four_codes;
    ExportFormat format;
    QString expected;
};

class GenerateExportFilename : public ::testing::TestWithParam<NameCase> {};

TEST_P(GenerateExportFilename, NamesTheRunWithTheGivenTime) {
    const NameCase& c = GetParam();
    // Only 120 draws exist, yet a case asks for 300 and 1000 periods: the name gives the periods
    // asked for, not the number of draws found.
    const DrawTable table = test::random_table(c.kind, 120, 3);
    const StatisticsRun run = test::run_over(table, c.kind, c.periods, c.four_codes);
    // The function returns an optional, and an empty one is unequal to any string, so a missing
    // name fails here too.
    EXPECT_EQ(generate_export_filename(&run, c.format, test::fixed_time()), c.expected);
}

// Together the cases cover both code modes, three lottery kinds and all three formats. The custom
// period 50 must be placed by value, as in 30_50_100, and not appended after the standard ones.
INSTANTIATE_TEST_SUITE_P(Modes, GenerateExportFilename,
                         ::testing::Values(NameCase{"ThreeCodes",
                                                    LotteryKind::D3,
                                                    {30, 100},
                                                    false,
                                                    ExportFormat::Txt,
                                                    QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090703.txt")},
                                           NameCase{"FourCodesCustomInNumericPlace",
                                                    LotteryKind::P5,
                                                    {30, 100, 50},
                                                    true,
                                                    ExportFormat::Xlsx,
                                                    QStringLiteral("数位罗盘4码_P5_30_50_100期_20240305_090703.xlsx")},
                                           // Sorted as numbers, not as text (which would put 1000 before 300).
                                           NameCase{
                                               "PeriodsSortedAsNumbers",
                                               LotteryKind::P3,
                                               {300, 1000, 50},
                                               false,
                                               ExportFormat::Csv,
                                               QStringLiteral("数位罗盘3码_P3_50_300_1000期_20240305_090703.csv")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateExportFilenameClock, NoRunGivesNoName) {
    EXPECT_FALSE(generate_export_filename(nullptr, ExportFormat::Txt, test::fixed_time()));
    // Without a run the default format and clock make no difference; the result stays empty.
    EXPECT_FALSE(generate_export_filename(nullptr));
}

TEST(GenerateExportFilenameClock, ReadsTheClockAtEachCall) {
    const StatisticsRun run = test::run_over(test::random_table(LotteryKind::D3, 40, 1), LotteryKind::D3, {30});
    QDateTime now = test::fixed_time().addSecs(86399 - 9 * 3600 - 7 * 60 - 3);  // 23:59:59
    // The clock steps before it answers, so the first call reads midnight of the next day. Date
    // and time must both roll over, giving 20240306_000000, and the second call is one second
    // later.
    const Clock clock = [&now] { return now = now.addSecs(1); };
    EXPECT_EQ(generate_export_filename(&run, ExportFormat::Txt, clock),
              QStringLiteral("数位罗盘3码_3D_30期_20240306_000000.txt"));
    EXPECT_EQ(generate_export_filename(&run, ExportFormat::Csv, clock),
              QStringLiteral("数位罗盘3码_3D_30期_20240306_000001.csv"));
}

TEST(GenerateExportFilenameClock, DefaultsToTxtAndTheLocalClock) {
    const StatisticsRun run = test::run_over(test::random_table(LotteryKind::D3, 40, 1), LotteryKind::D3, {30});
    const QString prefix = QStringLiteral("数位罗盘3码_3D_30期_");
    // The name holds whole seconds, so the time read back can lie up to 999 ms before the call. A
    // name made at 12:00:00.700 reads as 12:00:00.000; the extra second keeps it within the
    // bounds.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    // A missing name turns into an empty string, which then fails the prefix check below and is
    // never dereferenced.
    const QString name = generate_export_filename(&run).value_or(QString());
    const QDateTime after = QDateTime::currentDateTime();
    ASSERT_TRUE(name.startsWith(prefix) && name.endsWith(QStringLiteral(".txt"))) << name.toStdString();
    // 15 is the length of yyyyMMdd_HHmmss: 8 digits, an underscore and 6 digits.
    const QDateTime named = QDateTime::fromString(name.mid(prefix.size(), 15), QStringLiteral("yyyyMMdd_HHmmss"));
    EXPECT_TRUE(named >= before && named <= after) << name.toStdString();
}

TEST(ExportsDirectory, IsCreatedWithMissingParentsAndKept) {
    QTemporaryDir root;
    // Neither "app" nor "data" exists yet, so two parents have to be made along with the exports
    // directory.
    const QString data_dir = root.filePath(QStringLiteral("app/data"));
    const QString exports = ensure_exports_directory(data_dir);
    EXPECT_EQ(exports, QDir(data_dir).filePath(QStringLiteral("exports")));
    EXPECT_TRUE(QFileInfo(exports).isDir());
    test::make_regular_file(QDir(exports).filePath(QStringLiteral("kept.txt")));
    // A second call must return the same path and leave the files inside alone.
    EXPECT_EQ(ensure_exports_directory(data_dir), exports);
    EXPECT_TRUE(QFileInfo::exists(QDir(exports).filePath(QStringLiteral("kept.txt"))));
}

TEST(ExportsDirectory, FailsWithTheSystemsDescriptionWhenItCannotBeMade) {
    QTemporaryDir root;
    // A regular file where the data directory should be, and one where the exports
    // directory should be.
    test::make_regular_file(root.filePath(QStringLiteral("file_data")));
    // Here the data directory itself is fine and only the last step, making "exports", is blocked.
    QDir(root.path()).mkpath(QStringLiteral("data"));
    test::make_regular_file(root.filePath(QStringLiteral("data/exports")));
    for (const char* data_dir : {"file_data", "data"}) {
        try {
            ensure_exports_directory(root.filePath(QString::fromLatin1(data_dir)));
            // Reached only if the call returned without throwing. The failure is recorded and the
            // loop goes on to the other directory.
            ADD_FAILURE() << "no failure for " << data_dir;
        } catch (const CompassError& error) {
            // The wording comes from the system, so only its presence is checked.
            EXPECT_FALSE(error.description().isEmpty()) << data_dir;
        }
    }
}

}  // namespace
}  // namespace dc
