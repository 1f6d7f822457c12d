/*
 * Checks the export commands from the outside: which files they write and which message boxes they
 * hand back for display. The fixture supplies a statistics run, its result text and a temporary
 * root, and a fixed clock makes the time in each file name predictable. Failures are provoked with
 * real obstacles on disk, such as a directory standing under the wanted file name or a regular
 * file where a directory is needed. Most outcomes arrive as messages in an ExportOutcome; an
 * exports directory that cannot be made throws CompassError.
 */
#include "export/export_commands.h"
#include "common/compass_error.h"
#include "export/csv_export.h"
#include "export/export_fixture.h"

#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "support/system_texts.h"
#include "support/user_message_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

const QString report = QStringLiteral("【3D数据统计结果】\n");
// The periods appear in ascending order, 30_100, although the fixture asks for {100, 30}. The last
// part is the fixed time, 2024-03-05 09:07:03.
const QString txt_name = QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090703.txt");
const QString csv_name = QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090703.csv");
const QString xlsx_name = QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090703.xlsx");

Clock fixed_clock() {
    return [] { return test::fixed_time(); };
}

// Nothing here creates data_dir_ on disk, so a test can tell whether a command made it.
class ExportCommands : public ::testing::Test {
protected:
    ExportCommands()
        : run_(test::run_over(test::random_table(LotteryKind::D3, 150, 2), LotteryKind::D3, {100, 30})),
          source_{&run_, report}, data_dir_(root_.filePath(QStringLiteral("data"))),
          exports_(QDir(data_dir_).filePath(QStringLiteral("exports"))) {}

    QString in_exports(const QString& name) const { return QDir(exports_).filePath(name); }

    // The order of these members matters, since they are initialised as declared: source_ keeps a
    // pointer to run_, data_dir_ is built from root_, and exports_ from data_dir_.
    QTemporaryDir root_;
    StatisticsRun run_;
    ExportSource source_;
    QString data_dir_;
    QString exports_;
};

// The box a one-format export shows on success; it names the full path, not just the file name.
UserMessage saved_box(const QString& path) {
    return info_message(QStringLiteral("成功"),
                        QStringLiteral("统计结果已导出到：\n%1\n\n文件已自动命名并保存到exports目录").arg(path));
}

TEST_F(ExportCommands, WithoutARunEveryCommandWarnsAndCreatesNothing) {
    // A null run means that no statistics have been made yet; the result text alone is not enough
    // to export.
    const ExportSource none{nullptr, report};
    const UserMessages warning{warning_message(QStringLiteral("警告"), QStringLiteral("请先进行统计！"))};
    EXPECT_EQ(quick_export(none, data_dir_).messages, warning);
    EXPECT_EQ(export_with_format(none, ExportFormat::Csv, data_dir_).messages, warning);
    EXPECT_EQ(export_results(none, {ExportFormat::Txt}, root_.path()).messages, warning);
    // The same refusal can be asked for separately, and it is empty once a run exists.
    ASSERT_TRUE(export_refusal(none));
    EXPECT_EQ(*export_refusal(none), warning.front());
    EXPECT_FALSE(export_refusal(source_));
    // The check has to come before any directory is made.
    EXPECT_FALSE(QFileInfo::exists(data_dir_));
}

TEST_F(ExportCommands, QuickExportWritesTheResultTextIntoTheExportsDirectory) {
    const ExportOutcome outcome = quick_export(source_, data_dir_, fixed_clock());
    const QString path = in_exports(txt_name);
    EXPECT_EQ(outcome.messages, UserMessages{saved_box(path)});
    EXPECT_EQ(outcome.written_paths, QStringList{path});
    // The text already ends in a line break and the file has one more after it, both in the
    // platform's form.
    EXPECT_EQ(test::file_bytes(path), test::with_platform_line_ends("【3D数据统计结果】\n\n"));
}

TEST_F(ExportCommands, ExportWithFormatPicksTheWriterByFormat) {
    struct Case {
        ExportFormat format;
        const char* extension;
        const char* starts_with;  // what the file begins with
    };
    // The first bytes are enough to tell the writers apart; PK opens any zip archive, which an
    // XLSX file is.
    for (const Case& c : {Case{ExportFormat::Txt, "txt", "【3D"}, Case{ExportFormat::Csv, "csv", "期数,位置"},
                          Case{ExportFormat::Xlsx, "xlsx", "PK"}}) {
        const ExportOutcome outcome = export_with_format(source_, c.format, data_dir_, fixed_clock());
        const QString path =
            in_exports(QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090703.") + QString::fromLatin1(c.extension));
        EXPECT_EQ(outcome.messages, UserMessages{saved_box(path)}) << c.extension;
        EXPECT_TRUE(test::file_bytes(path).startsWith(c.starts_with)) << c.extension;
    }
}

TEST_F(ExportCommands, SingleFormatFailureShowsTheWritersDescription) {
    // A directory already stands under the name the file would get.
    QDir().mkpath(in_exports(csv_name));
    const ExportOutcome outcome = export_with_format(source_, ExportFormat::Csv, data_dir_, fixed_clock());
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].kind, UserMessage::Kind::Error);
    EXPECT_EQ(outcome.messages[0].title, "错误");
    EXPECT_TRUE(outcome.messages[0].text.startsWith(QStringLiteral("导出失败：\n")));
    // Some reason must follow the heading; its wording is left open.
    EXPECT_GT(outcome.messages[0].text.size(), QStringLiteral("导出失败：\n").size());
    EXPECT_TRUE(outcome.written_paths.isEmpty());
}

// A workbook that cannot be saved brings its own wording, so the general 导出失败 box must not appear
// on top of it.
TEST_F(ExportCommands, UnsavedWorkbookShowsOnlyItsOwnBox) {
    QDir().mkpath(in_exports(xlsx_name));
    const ExportOutcome outcome = export_with_format(source_, ExportFormat::Xlsx, data_dir_, fixed_clock());
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].kind, UserMessage::Kind::Error);
    EXPECT_EQ(outcome.messages[0].title, "错误");
    EXPECT_TRUE(outcome.messages[0].text.startsWith(QStringLiteral("保存Excel文件失败：")));
    EXPECT_TRUE(outcome.written_paths.isEmpty());
}

// A path given in full (the command line's) is written as it stands, with the one-format
// export's boxes for its failures.
TEST_F(ExportCommands, WritingAtAGivenPathKeepsTheNameAndTheFailureBoxes) {
    struct Case {
        ExportFormat format;
        const char* starts_with;
        const char* failure_prefix;
    };
    for (const Case& c :
         {Case{ExportFormat::Txt, "【3D", "导出失败：\n"}, Case{ExportFormat::Csv, "期数,位置", "导出失败：\n"},
          Case{ExportFormat::Xlsx, "PK", "保存Excel文件失败："}}) {
        const QString name = export_format_extension(c.format);
        // For CSV this is "written_csv", a name without a dot: had the command added an extension,
        // the file would not be found here.
        const QString path = root_.filePath(QStringLiteral("written_") + name);  // no extension
        // An empty result means success; a failure comes back as the box to show.
        EXPECT_EQ(write_export_file(source_, c.format, path), std::nullopt) << name.toStdString();
        EXPECT_TRUE(test::file_bytes(path).startsWith(c.starts_with)) << name.toStdString();

        const QString taken = root_.filePath(QStringLiteral("taken_") + name);
        QDir().mkpath(taken);
        const auto failure = write_export_file(source_, c.format, taken);
        ASSERT_TRUE(failure) << name.toStdString();
        EXPECT_EQ(failure->kind, UserMessage::Kind::Error);
        EXPECT_EQ(failure->title, "错误");
        EXPECT_TRUE(failure->text.startsWith(QString::fromUtf8(c.failure_prefix))) << failure->text.toStdString();
    }
}

TEST_F(ExportCommands, ExportsDirectoryThatCannotBeMadeStopsBeforeWriting) {
    // With a regular file under the name of the data directory, no exports directory can be made
    // below it.
    test::make_regular_file(data_dir_);
    EXPECT_THROW(quick_export(source_, data_dir_, fixed_clock()), CompassError);
    EXPECT_THROW(export_with_format(source_, ExportFormat::Xlsx, data_dir_, fixed_clock()), CompassError);
    // Hidden entries are listed as well, so a temporary file left behind would show up.
    EXPECT_EQ(QDir(root_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"data"});
}

TEST_F(ExportCommands, MultiFormatExportListsTheFilesAndTheirPlace) {
    const QString target = root_.filePath(QStringLiteral("picked"));
    // The target is made beforehand, as a directory picked by the user would exist already.
    QDir().mkpath(target);
    const ExportOutcome outcome =
        export_results(source_, chosen_export_formats(true, true, true), target, fixed_clock());
    // Unlike the one-format box, this one lists bare file names and gives the directory once at
    // the end.
    EXPECT_EQ(outcome.messages,
              UserMessages{info_message(QStringLiteral("导出成功"),
                                        QStringLiteral("成功导出 3 个文件：\n\n%1\n%2\n%3\n\n保存位置：%4")
                                            .arg(txt_name, csv_name, xlsx_name, target))});
    EXPECT_EQ(outcome.written_paths.size(), 3);
    EXPECT_EQ(test::file_bytes(QDir(target).filePath(csv_name)), statistics_csv(run_));
}

TEST_F(ExportCommands, MultiFormatExportGoesOnAfterAFailedFormat) {
    const QString target = root_.filePath(QStringLiteral("picked"));
    // CSV is the middle format, so the workbook written after it proves that the export went on.
    QDir().mkpath(QDir(target).filePath(csv_name));  // the CSV cannot be written
    const ExportOutcome outcome =
        export_results(source_, chosen_export_formats(true, true, true), target, fixed_clock());
    ASSERT_EQ(outcome.messages.size(), 1u);
    const UserMessage& box = outcome.messages[0];
    // With at least one file written the box stays an Info box titled as a success, and the failed
    // format is added below.
    EXPECT_EQ(box.kind, UserMessage::Kind::Info);
    EXPECT_EQ(box.title, "导出成功");
    const QString head =
        QStringLiteral("成功导出 2 个文件：\n\n%1\n%2\n\n保存位置：%3\n\n部分格式导出失败：\nCSV格式：")
            .arg(txt_name, xlsx_name, target);
    EXPECT_TRUE(box.text.startsWith(head)) << box.text.toStdString();
    EXPECT_GT(box.text.size(), head.size());
    // The reason has to fit on one line, and no other failed format may follow it.
    EXPECT_FALSE(box.text.mid(head.size()).contains(u'\n'));
    EXPECT_EQ(outcome.written_paths, (QStringList{QDir(target).filePath(txt_name), QDir(target).filePath(xlsx_name)}));
    EXPECT_TRUE(test::file_bytes(QDir(target).filePath(xlsx_name)).startsWith("PK"));
}

TEST_F(ExportCommands, MultiFormatExportWhereNothingCanBeWritten) {
    test::make_regular_file(root_.filePath(QStringLiteral("file")));
    // A path below a regular file cannot exist, so each of the three formats fails.
    const QString target = root_.filePath(QStringLiteral("file/below"));
    const ExportOutcome outcome =
        export_results(source_, chosen_export_formats(true, true, true), target, fixed_clock());
    ASSERT_EQ(outcome.messages.size(), 2u);
    // The workbook's own box comes as it fails, then the summary of the other formats.
    EXPECT_EQ(
        outcome.messages[0],
        error_message(QStringLiteral("错误"), QStringLiteral("保存Excel文件失败：无法写入“%1”：%2")
                                                  .arg(QDir(target).filePath(xlsx_name), test::below_a_file_reason())));
    EXPECT_EQ(outcome.messages[1].kind, UserMessage::Kind::Error);
    EXPECT_EQ(outcome.messages[1].title, "导出失败");
    const QStringList lines = outcome.messages[1].text.split(u'\n');
    // A heading plus one line each for TXT and CSV; the workbook is left out because its own box
    // has already reported it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "导出失败：");
    // The label TXT格式： is six characters long, so a longer line means that a reason follows.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("TXT格式：")) && lines[1].size() > 6);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("CSV格式：")) && lines[2].size() > 6);
    EXPECT_TRUE(outcome.written_paths.isEmpty());
}

TEST_F(ExportCommands, OnlyAnUnsavedWorkbookGivesOnlyItsBox) {
    test::make_regular_file(root_.filePath(QStringLiteral("file")));
    const ExportOutcome outcome = export_results(source_, chosen_export_formats(false, false, true),
                                                 root_.filePath(QStringLiteral("file/below")), fixed_clock());
    // No summary comes after the workbook's box, since no other format failed and nothing was
    // written.
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_TRUE(outcome.messages[0].text.startsWith(QStringLiteral("保存Excel文件失败：")));
}

TEST_F(ExportCommands, EachFormatIsNamedJustBeforeItIsWritten) {
    QDateTime now = test::fixed_time();
    // Each call moves the time on by one second before returning it, so the first reading is
    // 09:07:04 and the second 09:07:05. Names ending in 04 and 05 show that the clock is read once
    // per chosen format, with nothing spent on the unticked CSV.
    const Clock ticking = [&now] { return now = now.addSecs(1); };
    const ExportOutcome outcome =
        export_results(source_, chosen_export_formats(true, false, true), root_.path(), ticking);
    EXPECT_EQ(outcome.written_paths,
              (QStringList{root_.filePath(QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090704.txt")),
                           root_.filePath(QStringLiteral("数位罗盘3码_3D_30_100期_20240305_090705.xlsx"))}));
}

// The formats by their extensions.
QStringList extensions(const ExportFormats& formats) {
    QStringList out;
    for (const ExportFormat format : formats)
        out.push_back(export_format_extension(format));
    return out;
}

TEST(ExportFormats, TickedFormatsComeInFixedOrder) {
    // The flags stand for TXT, CSV and XLSX in that order, and the result keeps it.
    EXPECT_EQ(extensions(chosen_export_formats(true, false, true)), (QStringList{"txt", "xlsx"}));
    EXPECT_EQ(extensions(chosen_export_formats(false, true, false)), QStringList{"csv"});
    EXPECT_TRUE(chosen_export_formats(false, false, false).empty());
    // A default run is enough: its pointer is not null, so the warning about missing statistics
    // does not apply and the one about missing formats is reached.
    StatisticsRun run;
    EXPECT_EQ(export_results({&run, {}}, {}, QStringLiteral("/nowhere")).messages,
              UserMessages{no_export_format_warning()});
    EXPECT_EQ(no_export_format_warning(),
              warning_message(QStringLiteral("警告"), QStringLiteral("请至少选择一种导出格式！")));
}

}  // namespace
}  // namespace dc
