/*
 * Tests the import of a draw file from the button press to the final box. The fixture writes
 * sample feeds into a temporary directory apart from the data directory, queues the path as the
 * picker's answer, presses the button and waits for the box. Successful imports are checked for
 * the order of their effects and against the table a download would give, refused files for
 * leaving the earlier table in place. The remaining tests cover what the picker is asked and an
 * import held in the middle of its read.
 */
#include "draws/draw_download.h"
#include "draws/import/draw_import.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace dc::test {
namespace {

using Kind = DialogCall::Kind;

// Consecutive issue numbers in rising order: a first of 2024001 and a count of 4 give 2024001 to
// 2024004.
std::vector<std::int64_t> issues_from(std::int64_t first, int count) {
    std::vector<std::int64_t> issues;
    issues.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        issues.push_back(first + i);
    }
    return issues;
}

class ImportTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
    }

    // A file outside the data directory, as a user's download folder would hold it.
    QString write_file(const QString& name, const QByteArray& bytes) const {
        QString path = files.filePath(name);
        QFile file(path);
        // An EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file object closes and flushes as it goes out of scope, so the caller gets the path
        // of a complete file.
        return path;
    }

    QString write_feed(const QString& name, LotteryKind kind, int rows) const {
        return write_file(name, sample_feed(kind, issues_from(2024001, rows)).toUtf8());
    }

    // Presses "导入数据" with `path` as the picker's answer and waits for the box.
    void import(const QString& path) {
        dialogs.open_file_answers.push_back(path);
        // Counted before the press, so that the wait is for a new box even when earlier ones are
        // on record.
        const std::size_t shown = dialogs.calls.size();
        button("import_button")->click();
        ASSERT_TRUE(wait_for_boxes_after(dialogs, shown));
    }

    void choose(const char* radio) const { control<QRadioButton>(radio)->click(); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QString draws_dir() const { return QDir(data_dir.path()).filePath(QStringLiteral("draws")); }

    QTemporaryDir files;
};

TEST_F(ImportTest, SuccessPublishesThenEnablesThenTellsTheUser) {
    choose("kind_p3_radio");
    const QString path = write_feed(QStringLiteral("p3.txt"), LotteryKind::P3, 4);

    QStringList order;
    // The hook looks at the window from inside the box, which is how the test sees the order:
    // status, colour and buttons must already be settled when the user is told.
    dialogs.on_box = [&](const DialogCall&) {
        order << QStringLiteral("box after: ") + status_text();
        EXPECT_EQ(status_colour(), QColor(QStringLiteral("green")));
        EXPECT_TRUE(button("statistics_button")->isEnabled());
        EXPECT_TRUE(button("validation_button")->isEnabled());
    };
    import(path);

    // The one-element list also shows that the hook ran exactly once.
    EXPECT_EQ(order, QStringList{QStringLiteral("box after: P3数据导入成功，共4条记录")});
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Info);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("成功导入 4 条P3数据记录！"));
    const DrawTablePtr table = window->session().draws().table(LotteryKind::P3);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->row_count(), 4u);
    // The feed was written from 2024001 up to 2024004, so the import has turned the order round.
    EXPECT_EQ(table->rows().front().issue(), 2024004) << "newest first, as a download gives";
    EXPECT_FALSE(window->session().draws().table(LotteryKind::D3)) << "only the chosen kind";
    EXPECT_FALSE(button("export_button")->isEnabled()) << "only a run enables its exports";
}

TEST_F(ImportTest, ImportedTableIsWhatTheSameFeedDownloadedGives) {
    // The issues jump from 2024002 to 2024005, so the comparison also covers a feed with a gap.
    const QByteArray feed = sample_feed(LotteryKind::D3, {2024001, 2024002, 2024005}).toUtf8();
    import(write_file(QStringLiteral("3d_asc.txt"), feed));

    // The same bytes go through the parser that downloads use, which gives the table to compare
    // with.
    const DrawTable downloaded = parse_feed_bytes(feed, LotteryKind::D3);
    const DrawTablePtr imported = window->session().draws().table(LotteryKind::D3);
    ASSERT_TRUE(imported);
    EXPECT_EQ(feed_text(*imported), feed_text(downloaded));
    EXPECT_EQ(feed_text(*imported), QString::fromUtf8(feed)) << "the feed's own lines, oldest first";
}

// One file the import must refuse, with the name its test gets.
struct RefusedFile {
    const char* title;
    // The file's content; none for a file that does not exist.
    std::optional<QByteArray> content;
};

// Without this GoogleTest would print the file's raw bytes in its messages.
void PrintTo(const RefusedFile& c, std::ostream* out) {
    *out << c.title;
}

class RefusedImportTest : public ImportTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedImportTest, ShowsRedStatusThenOneErrorAndKeepsTheOldTable) {
    const RefusedFile& c = GetParam();
    // Kept in a variable because the check at the end compares pointers: the very same table must
    // still be published, not an equal copy.
    const auto earlier = std::make_shared<const DrawTable>(table_of(LotteryKind::D3, {"370", "125"}));
    window->session().draws().publish(LotteryKind::D3, earlier);
    // The kind is chosen after the publishing, and the button's state then confirms that the
    // window has taken up the old table before the import fails.
    choose("kind_3d_radio");
    ASSERT_TRUE(button("statistics_button")->isEnabled());
    // For the missing file a path is only made up and nothing is written, so opening it fails.
    const QString path = c.content ? write_file(QStringLiteral("draws.txt"), *c.content)
                                   : files.filePath(QStringLiteral("no_such_file.csv"));

    // The red status must be in place when the box opens, not follow once it is closed.
    dialogs.on_box = [&](const DialogCall&) {
        EXPECT_EQ(status_text(), QStringLiteral("3D数据导入失败"));
        EXPECT_EQ(status_colour(), QColor(QStringLiteral("red")));
    };
    import(path);
    QTest::qWait(50);  // nothing more is to come

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Error);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("错误"));
    const QString prefix = QStringLiteral("导入3D数据失败：\n");
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(prefix)) << dialogs.calls[0].text.toStdString();
    // The prefix alone would leave the user without a cause, so the text must be longer than it.
    EXPECT_GT(dialogs.calls[0].text.size(), prefix.size()) << "the reason follows";
    EXPECT_EQ(window->session().draws().table(LotteryKind::D3), earlier);
    EXPECT_TRUE(button("statistics_button")->isEnabled());
    EXPECT_TRUE(button("validation_button")->isEnabled());
}

// Three ways to fail: no file, a feed of another kind, and readable text without draws. The titles
// become test names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImportTest,
    ::testing::Values(RefusedFile{"Missing", std::nullopt},
                      RefusedFile{"P5FeedAs3D", sample_feed(LotteryKind::P5, issues_from(2024001, 5)).toUtf8()},
                      RefusedFile{"NoDraws", QByteArrayLiteral("<html>\n<body>维护中</body>\n</html>\n")}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return info.param.title; });

TEST_F(ImportTest, ACancelledPickerChangesNothing) {
    // No answer is queued, which the fake picker gives as a cancel. The import helper is not used
    // here, as it would wait for a box that never comes.
    button("import_button")->click();
    QTest::qWait(50);
    EXPECT_EQ(dialogs.open_pickers.size(), 1u);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(status_text(), QStringLiteral("请先更新数据"));
    EXPECT_FALSE(window->session().draws().table(LotteryKind::D3));
}

TEST_F(ImportTest, PickerNamesTheChosenKindAndStartsInTheDrawsFolder) {
    choose("kind_p5_radio");
    button("import_button")->click();

    ASSERT_EQ(dialogs.open_pickers.size(), 1u);
    const PickerCall& picker = dialogs.open_pickers[0];
    EXPECT_EQ(picker.title, QStringLiteral("导入P5数据"));
    EXPECT_EQ(picker.filter, QStringLiteral("开奖数据 (*.txt *.csv *.xlsx);;所有文件 (*)"));
    EXPECT_EQ(picker.start_directory, draws_dir());
    // The test never makes the folder itself, so finding it shows that the command did.
    EXPECT_TRUE(QFileInfo(draws_dir()).isDir()) << "made for the picker to open in";
}

TEST_F(ImportTest, PickerStartsInTheDataDirectoryWhenNoDrawsFolderCanBeMade) {
    QFile blocker(draws_dir());
    // Opening for writing creates the empty file, which is all that is needed to block the folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
    blocker.close();
    button("import_button")->click();
    ASSERT_EQ(dialogs.open_pickers.size(), 1u);
    EXPECT_EQ(dialogs.open_pickers[0].start_directory, data_dir.path());
}

// A pipe whose writer waits for the test: the import is caught while it reads.
TEST_F(ImportTest, StatusIsBlueWhileTheFileIsReadAndTheWindowKeepsWorking) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
    const QString pipe = files.filePath(QStringLiteral("slow.txt"));
    // Opening a named pipe for reading blocks until someone opens it for writing, so the worker
    // stays in its read for as long as the test wants.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    dialogs.open_file_answers.push_back(pipe);
    // Pressed directly, since the import helper would wait for a box that cannot come before the
    // pipe is fed.
    button("import_button")->click();

    // The GUI thread returned from the press while the worker still waits for the file.
    EXPECT_EQ(status_text(), QStringLiteral("正在导入3D数据..."));
    EXPECT_EQ(status_colour(), QColor(QStringLiteral("blue")));
    EXPECT_TRUE(dialogs.calls.empty());
    // Changing the kind during the import does two things: it shows that the window still reacts,
    // and it sets a trap for an import that reads the chosen kind only at its end.
    choose("kind_p3_radio");
    EXPECT_EQ(window->session().draws().selected_kind(), LotteryKind::P3);

    QFile writer(pipe);
    // This open in turn waits until the worker has the pipe open for reading, so the two meet here
    // whichever comes first.
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write(sample_feed(LotteryKind::D3, issues_from(2024001, 2)).toUtf8());
    // Closing the only writer gives the reader its end of file; without it the worker would go on
    // waiting for more bytes.
    writer.close();
    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("成功导入 2 条3D数据记录！")) << "the kind of the press";
    // The draws went to 3D, so the buttons, which follow the chosen kind, must stay off.
    EXPECT_FALSE(button("statistics_button")->isEnabled()) << "P3, now chosen, still has no data";
#endif
}

}  // namespace
}  // namespace dc::test
