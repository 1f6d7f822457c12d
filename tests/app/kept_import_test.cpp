/*
 * Covers the other way draws reach the kept files, importing a CSV, and the button that loads
 * those files back. The tests put files in place, queue a path for the open-file dialog where one
 * is needed, press a button and wait for a new box. They then check the box, the bytes on disk and
 * the tables held by the window's session. The draws folder that the import writes to is the same
 * one the load button reads.
 */
#include "support/qt_printers.h"
#include "support/sample_feed.h"
#include "support/text_line_ends.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace dc::test {
namespace {

using Kind = DialogCall::Kind;

class KeptImportTest : public WindowTest {
protected:
    // This override hides the base set-up from the test framework, so it has to be called
    // explicitly, before anything uses the window.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
    }

    // Opening with WriteOnly empties an existing file. The QFile closes when the helper returns,
    // so the bytes are on disk before the next button press.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString kept(const char* name) const { return QDir(data_dir.path()).filePath(QStringLiteral("draws/") + name); }
    void make_draws_folder() const { ASSERT_TRUE(QDir(data_dir.path()).mkpath(QStringLiteral("draws"))); }

    // Counts from the boxes already shown, so it can be used several times in one test.
    void press_and_wait(const char* button) {
        const std::size_t shown = dialogs.calls.size();
        control<QPushButton>(button)->click();
        ASSERT_TRUE(wait_for_boxes_after(dialogs, shown));
    }
    // The answer is queued before the click because the import asks for its file as a result of
    // that click.
    void import(const QString& path) {
        dialogs.open_file_answers.push_back(path);
        press_and_wait("import_button");
    }

    // Holds the files to import, apart from the data directory, and is deleted with the fixture.
    QTemporaryDir files;
};

// The CSV lists 2026002 before 2026001, and the kept file must reverse that. The joined number 948
// becomes the fields 9 4 8; issue, date and three digits make five fields, and twelve dashes fill
// up the seventeen.
TEST_F(KeptImportTest, AnImportIsKeptAsAFeedOldestFirst) {
    const QString csv = files.filePath(QStringLiteral("3d.csv"));
    write(csv, "期号,开奖日期,开奖号码\n2026002,2026-01-02,948\n2026001,2026-01-01,123\n");
    import(csv);

    ASSERT_EQ(dialogs.calls.back().kind, Kind::Info) << dialogs.calls.back().text.toStdString();
    // The feed's seventeen 3D fields, those the file lacks as "-".
    EXPECT_EQ(contents(kept("3d_asc.txt")),
              with_platform_line_ends("2026001 2026-01-01 1 2 3 - - - - - - - - - - - -\n"
                                      "2026002 2026-01-02 9 4 8 - - - - - - - - - - - -\n"));
}

TEST_F(KeptImportTest, AFailedImportLeavesTheKeptFileAlone) {
    make_draws_folder();
    const QByteArray yesterday = sample_feed(LotteryKind::D3, {2024001}).toUtf8();
    write(kept("3d_asc.txt"), yesterday);
    const QString broken = files.filePath(QStringLiteral("broken.csv"));
    write(broken, "no draws here\n");
    import(broken);

    ASSERT_EQ(dialogs.calls.back().kind, Kind::Error);
    EXPECT_EQ(contents(kept("3d_asc.txt")), yesterday);
}

// Three states meet in one press: 3D has a good file, P3 has none and P5 has a damaged one. The
// damaged file must not stop the 3D draws from loading.
TEST_F(KeptImportTest, TheKeptFilesLoadInOneStepAndADamagedOneNamesItself) {
    make_draws_folder();
    write(kept("3d_asc.txt"), sample_feed(LotteryKind::D3, {2024001, 2024002, 2024003}).toUtf8());
    write(kept("pl5_asc.txt"), "<html>维护中</html>\n");
    EXPECT_FALSE(window->session().draws().table(LotteryKind::D3)) << "nothing is loaded until the user asks";

    press_and_wait("load_kept_button");

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Warning);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("警告"));
    // One heading and one line per kind make four lines.
    const QStringList lines = dialogs.calls[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 4) << dialogs.calls[0].text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("已载入保存的数据："));
    EXPECT_EQ(lines[1], QStringLiteral("3D：3条记录"));
    EXPECT_EQ(lines[2], QStringLiteral("P3：没有保存的数据"));
    // Only the start of the line is compared, because the reason that follows is not pinned here.
    // The path is converted because the box shows it with the platform's own separators.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("P5：未载入，") + QDir::toNativeSeparators(kept("pl5_asc.txt")) +
                                    QStringLiteral(" 无法使用：")))
        << lines[3].toStdString();
    ASSERT_TRUE(window->session().draws().table(LotteryKind::D3));
    EXPECT_EQ(window->session().draws().table(LotteryKind::D3)->row_count(), 3u);
    EXPECT_FALSE(window->session().draws().table(LotteryKind::P5));
    EXPECT_EQ(status_text(), QStringLiteral("已载入保存的3D数据，共3条记录"));
    EXPECT_TRUE(control<QPushButton>("statistics_button")->isEnabled()) << "3D is the chosen kind";
}

// Having no kept files is not treated as an error: the box is an Info one and names the folder.
TEST_F(KeptImportTest, WithoutKeptFilesTheBoxSaysWhereTheyWillBe) {
    press_and_wait("load_kept_button");

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Info);
    EXPECT_EQ(dialogs.calls[0].text,
              QStringLiteral("还没有保存的数据。\n每次下载或导入成功后，数据会保存在：\n") +
                  QDir::toNativeSeparators(QDir(data_dir.path()).filePath(QStringLiteral("draws"))));
    EXPECT_FALSE(window->session().draws().table(LotteryKind::D3));
}

}  // namespace
}  // namespace dc::test
