// Exports into places that cannot take them: the window reports the failure and loses
// nothing else (the statistics run, the result area, the history, the files already
// there), and the same command works again once the place is repaired.

#include "app/statistics/export_format_dialog.h"
#include "app/window_fixture.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sys/stat.h>

namespace dc::test {
namespace {

// An unreadable or missing file gives the marker text instead of empty bytes, so it never compares
// equal to a file that was emptied. Two reads of a missing file do compare equal.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opening truncates what was there, and the QFile destructor closes the file, so the bytes are
// written out on return. A failed ASSERT leaves only this helper; the calling test runs on.
void write_all(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ExportFaultTest : public WindowTest {
protected:
    // The order matters: the draws are published before the statistics are calculated from them,
    // and the snapshots are taken last, so they hold the state just before an export.
    void SetUp() override {
        WindowTest::SetUp();
        window->session().draws().publish(LotteryKind::D3,
                                          std::make_shared<const DrawTable>(random_table(LotteryKind::D3, 120, 5)));
        window->session().check_data_available();
        window->statistics_panel().calculate_results();
        ASSERT_NE(window->session().statistics().current_run().get(), nullptr);
        stats_run = window->session().statistics().current_run().get();
        result = control<QPlainTextEdit>("result_area")->toPlainText();
        history = read_all(window->session().statistics().history_file_path());
    }

    QString exports_dir() const { return QDir(data_dir.path()).filePath(QStringLiteral("exports")); }

    // The multi-format export with every format ticked, answering the picker with `chosen`.
    void export_every_format(const QString& chosen) {
        // The answer is queued before the command starts, since the picker may ask for it during
        // that call. If the picker never opens, the answer stays in the queue, which the
        // blocked-path test counts.
        dialogs.directory_answers.push_back(chosen);
        window->statistics_panel().exports().export_results();
        auto* dialog = window->findChild<ExportFormatDialog*>();
        ASSERT_NE(dialog, nullptr);
        // Only the CSV box is ticked here; the Excel and TXT boxes have to be ticked already when
        // the dialog opens, as the refusal tests expect all three formats to be tried.
        dialog->findChild<QCheckBox*>(QStringLiteral("export_csv_check"))->setChecked(true);
        // Counted before confirm(), so a box shown during that call is still seen as new by the
        // wait below.
        const std::size_t shown = dialogs.calls.size();
        dialog->confirm();
        ASSERT_TRUE(wait_until([&] { return window->findChild<ExportFormatDialog*>() == nullptr; }));
        ASSERT_TRUE(wait_for_boxes_after(dialogs, shown));
    }

    // Nothing the window held is lost by a failed export.
    void expect_nothing_else_lost() {
        // Compares with the snapshots from SetUp, so it holds only while the test itself starts no
        // new calculation.
        EXPECT_EQ(window->session().statistics().current_run().get(), stats_run);
        EXPECT_EQ(control<QPlainTextEdit>("result_area")->toPlainText(), result);
        EXPECT_TRUE(control<QPushButton>("export_button")->isEnabled());
        EXPECT_TRUE(control<QPushButton>("statistics_button")->isEnabled());
        EXPECT_EQ(read_all(window->session().statistics().history_file_path()), history);
    }

    // Kept for an identity check only: it is never dereferenced and does not keep the run alive.
    const StatisticsRun* stats_run = nullptr;
    QString result;
    QByteArray history;

public:
    // The run_ methods are public because the parameter table below takes their addresses outside
    // the class, where protected members are out of reach.
    void run_quick_export() {
        const std::size_t shown = dialogs.calls.size();
        window->statistics_panel().exports().quick_export();
        ASSERT_TRUE(wait_for_boxes_after(dialogs, shown));
    }
    void run_csv_export() {
        const std::size_t shown = dialogs.calls.size();
        window->statistics_panel().exports().export_with_format(ExportFormat::Csv);
        ASSERT_TRUE(wait_for_boxes_after(dialogs, shown));
    }
    // The picker would start in the exports directory and is answered with it.
    void run_multi_format_export() { export_every_format(exports_dir()); }
};

// One way to start an export. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores.
struct ExportCommand {
    const char* name;
    void (ExportFaultTest::*run)();
    bool opens_picker;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would show the
// struct as raw bytes.
void PrintTo(const ExportCommand& command, std::ostream* out) {
    *out << command.name;
}

class ExportsPathTakenByAFile : public ExportFaultTest, public ::testing::WithParamInterface<ExportCommand> {};

TEST_P(ExportsPathTakenByAFile, ShowsTheReasonKeepsEverythingAndWorksOnceRepaired) {
    const QByteArray blocker_content("the user's own file\n");
    // A regular file under the directory's name makes creating the directory fail for every user,
    // root included. It needs the exports directory not to exist yet.
    write_all(exports_dir(), blocker_content);

    ::testing::internal::CaptureStderr();
    (this->*GetParam().run)();
    // Ends the capture before the first ASSERT, so an early return cannot leave standard error
    // redirected.
    const std::string diagnostic = ::testing::internal::GetCapturedStderr();
    // The directory is made before the picker opens, so the picker never did.
    EXPECT_EQ(dialogs.directory_answers.size(), GetParam().opens_picker ? 1u : 0u);

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Error);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("导出失败：\n无法创建目录“") + exports_dir()))
        << dialogs.calls[0].text.toStdString();
    EXPECT_NE(diagnostic.find(exports_dir().toStdString()), std::string::npos) << diagnostic;
    EXPECT_EQ(read_all(exports_dir()), blocker_content);
    expect_nothing_else_lost();

    // Repaired: the same command now writes into the exports directory.
    ASSERT_TRUE(QFile::remove(exports_dir()));
    // Both lists start afresh: the multi-format command left its first answer unused and queues
    // another, and the check below expects exactly one box from the second run.
    dialogs.calls.clear();
    dialogs.directory_answers.clear();
    (this->*GetParam().run)();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::Info) << dialogs.calls[0].text.toStdString();
    EXPECT_FALSE(QDir(exports_dir()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ExportsPathTakenByAFile,
                         ::testing::Values(ExportCommand{"quick", &ExportFaultTest::run_quick_export, false},
                                           ExportCommand{"csv", &ExportFaultTest::run_csv_export, false},
                                           ExportCommand{"multi", &ExportFaultTest::run_multi_format_export, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chosen directory that takes no files: each format fails on its own, the workbook
// with its own box, and the files already in the directory stay as they were.
class UnwritableChosenDirectory : public ExportFaultTest {
protected:
    // Three refused formats give two boxes: the workbook's own first, then a joint one for TXT and
    // CSV.
    void expect_every_format_refused(const QString& chosen) {
        export_every_format(chosen);
        ASSERT_EQ(dialogs.calls.size(), 2u);
        EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("错误"));
        EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("保存Excel文件失败：")))
            << dialogs.calls[0].text.toStdString();
        EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::Error);
        EXPECT_EQ(dialogs.calls[1].title, QStringLiteral("导出失败"));
        const QStringList lines = dialogs.calls[1].text.split(u'\n');
        // One heading plus one line for each of the two formats; a reason that itself held a line
        // break would raise the count and fail here.
        ASSERT_EQ(lines.size(), 3) << dialogs.calls[1].text.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("导出失败："));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("TXT格式："))) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("CSV格式："))) << lines[2].toStdString();
        expect_nothing_else_lost();
    }
};

TEST_F(UnwritableChosenDirectory, ReadOnlyDirectory) {
    const QString chosen = QDir(data_dir.path()).filePath(QStringLiteral("read_only"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const QString kept = QDir(chosen).filePath(QStringLiteral("kept.txt"));
    write_all(kept, "kept\n");
    // Mode 0555 lets everyone list and enter the directory but create nothing in it, so kept.txt
    // has to be written before this.
    ASSERT_EQ(chmod(QFile::encodeName(chosen).constData(), 0555), 0);
    // Permission bits do not stop root; then this case proves nothing.
    const bool writable = QFile(QDir(chosen).filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (writable) {
        QFile::remove(QDir(chosen).filePath(QStringLiteral("probe")));
        // Write permission is given back so that the temporary directory can be removed with its
        // contents.
        chmod(QFile::encodeName(chosen).constData(), 0755);
        GTEST_SKIP() << "this user writes into read-only directories (root); "
                        "UnwritableChosenDirectory.BelowAFile covers the refusal";
    }
    expect_every_format_refused(chosen);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also fail
    // the test.
    EXPECT_EQ(QDir(chosen).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.txt")});
    EXPECT_EQ(read_all(kept), QByteArray("kept\n"));
    // Reached even when a check in the helper fails, since its ASSERTs return only from the
    // helper.
    chmod(QFile::encodeName(chosen).constData(), 0755);
}

// The chosen path has a regular file as its parent, so nothing can be created there whatever the
// user's rights. This covers the refusal where the read-only case is skipped.
TEST_F(UnwritableChosenDirectory, BelowAFile) {
    const QString file = QDir(data_dir.path()).filePath(QStringLiteral("a_file"));
    write_all(file, "kept\n");
    expect_every_format_refused(QDir(file).filePath(QStringLiteral("below")));
    EXPECT_EQ(read_all(file), QByteArray("kept\n"));
}

}  // namespace
}  // namespace dc::test
