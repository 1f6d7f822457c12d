/*
 * Drives the statistics exports through a real window, with faked dialogs and a temporary data
 * directory. The fixture publishes 120 random 3D draws, and a test that needs a result runs the
 * statistics itself, so the refusal without a run can be tested as well. Exports are then started
 * by direct calls or through the format dialog, and judged by the boxes recorded and the files
 * found on disk. A test that expects a finished export waits for its box before it looks at the
 * files.
 */
#include "app/statistics/export_format_dialog.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

namespace dc::test {
namespace {

class ExportWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Publishing alone is not enough for the tests: the check that follows lets the session
        // take note of the new draws.
        window->session().draws().publish(LotteryKind::D3,
                                          std::make_shared<const DrawTable>(random_table(LotteryKind::D3, 120, 3)));
        window->session().check_data_available();
    }

    void run_statistics() {
        window->statistics_panel().calculate_results();
        // A failed ASSERT leaves only this helper, not the calling test, which would go on without
        // a run.
        ASSERT_NE(window->session().statistics().current_run().get(), nullptr);
    }

    QString exports_dir() const { return QDir(data_dir.path()).filePath(QStringLiteral("exports")); }
    QStringList files_in(const QString& directory) const { return QDir(directory).entryList(QDir::Files, QDir::Name); }

    // The dialog does not block, so the call returns while it is open and the test can work its
    // controls. Null means that none was opened.
    ExportFormatDialog* open_format_dialog() {
        window->statistics_panel().exports().export_results();
        return window->findChild<ExportFormatDialog*>();
    }
};

TEST_F(ExportWindowTest, WithoutARunEveryCommandRefusesAndCreatesNothing) {
    window->statistics_panel().exports().quick_export();
    window->statistics_panel().exports().export_with_format(ExportFormat::Csv);
    window->statistics_panel().exports().export_results();

    // One box for each of the three commands, so none of them refuses silently or twice.
    ASSERT_EQ(dialogs.calls.size(), 3u);
    for (const DialogCall& call : dialogs.calls) {
        EXPECT_EQ(call.text, QStringLiteral("请先进行统计！"));
    }
    EXPECT_EQ(window->findChild<ExportFormatDialog*>(), nullptr);
    // A refusal must come before the directory is made, not only before a file is written.
    EXPECT_FALSE(QDir(exports_dir()).exists());
}

TEST_F(ExportWindowTest, QuickExportWritesTheResultAreaIntoTheExportsDirectory) {
    run_statistics();
    // Text that no statistics run would produce shows that the export takes what stands in the
    // result area, not the run's own report.
    control<QPlainTextEdit>("result_area")->setPlainText(QStringLiteral("第一行\n"));
    window->statistics_panel().exports().quick_export();
    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));

    const QStringList files = files_in(exports_dir());
    ASSERT_EQ(files.size(), 1u);
    // Only the two ends of the name are compared, since the part between them is not fixed.
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("数位罗盘3码_3D_30_100_300_1000期_")));
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".txt")));
    QFile file(QDir(exports_dir()).filePath(files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The export adds one line end to the text: one line with its own end comes back with a
    // second, empty line after it.
    EXPECT_EQ(file.readAll(), test::with_platform_line_ends(QStringLiteral("第一行\n\n").toUtf8()));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
}

TEST_F(ExportWindowTest, AnExportsPathTakenByAFileGivesAnErrorBoxAndWritesNothing) {
    run_statistics();
    // A plain file sits where the directory would have to be made, which blocks the export
    // whatever rights the test runs with.
    QFile blocker(exports_dir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    window->statistics_panel().exports().export_with_format(ExportFormat::Xlsx);
    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("导出失败：\n")));
    EXPECT_TRUE(dialogs.calls[0].text.contains(exports_dir()));
    // The file in the way must still be a file, neither deleted nor replaced by a directory.
    EXPECT_TRUE(QFileInfo(exports_dir()).isFile());
}

TEST_F(ExportWindowTest, TheFormatDialogStartsFromItsDefaultsAndRefusesAnEmptyChoice) {
    run_statistics();
    ExportFormatDialog* dialog = open_format_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("选择导出格式"));
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    auto* txt = dialog->findChild<QCheckBox*>(QStringLiteral("export_txt_check"));
    auto* csv = dialog->findChild<QCheckBox*>(QStringLiteral("export_csv_check"));
    auto* excel = dialog->findChild<QCheckBox*>(QStringLiteral("export_xlsx_check"));
    ASSERT_TRUE(txt && csv && excel);
    EXPECT_TRUE(txt->isChecked());
    EXPECT_FALSE(csv->isChecked());
    EXPECT_TRUE(excel->isChecked());

    txt->setChecked(false);
    excel->setChecked(false);
    // Nothing is ticked now, so confirming has to stop before any directory is asked for.
    dialog->confirm();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("请至少选择一种导出格式！"));
    EXPECT_TRUE(dialog->isVisible());
    // The refusal must keep the user's ticks: falling back to the defaults would tick TXT again.
    EXPECT_FALSE(txt->isChecked());
    dialog->close();
}

TEST_F(ExportWindowTest, ConfirmingWritesEveryTickedFormatIntoThePickedDirectory) {
    run_statistics();
    QTemporaryDir chosen;
    // Queued before the dialog is confirmed, because the fake picker answers at once and takes an
    // empty queue as a cancel.
    dialogs.directory_answers.push_back(chosen.path());
    ExportFormatDialog* dialog = open_format_dialog();
    ASSERT_NE(dialog, nullptr);
    // TXT and Excel are ticked by default, so adding CSV gives the three files counted below.
    dialog->findChild<QCheckBox*>(QStringLiteral("export_csv_check"))->setChecked(true);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirm_export_button")), Qt::LeftButton);

    // The dialog may need further turns of the event loop to be destroyed, so its absence is
    // waited for.
    EXPECT_TRUE(wait_until([&] { return window->findChild<ExportFormatDialog*>() == nullptr; }));
    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));
    const QStringList files = files_in(chosen.path());
    ASSERT_EQ(files.size(), 3u);
    // One box sums up all three files, rather than one box per format.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("导出成功"));
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("成功导出 3 个文件：\n\n")));
    EXPECT_TRUE(dialogs.calls[0].text.endsWith(QStringLiteral("\n\n保存位置：") + chosen.path()));
}

TEST_F(ExportWindowTest, CancellingTheDirectoryPickerWritesAndShowsNothing) {
    run_statistics();
    ExportFormatDialog* dialog = open_format_dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->confirm();  // the picker answers as a cancel

    EXPECT_TRUE(dialogs.calls.empty());
    // Listing a missing directory also gives an empty list, so this holds whether or not the
    // directory was made.
    EXPECT_TRUE(files_in(exports_dir()).isEmpty());
}

}  // namespace
}  // namespace dc::test
