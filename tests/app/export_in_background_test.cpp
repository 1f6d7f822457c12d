// The workbook exports write on a worker: meanwhile the command's button is disabled and
// the cursor busy, and the boxes come once the file is whole.

#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace dc::test {
namespace {

// A workbook is a zip archive; a whole one ends with the archive's closing record.
bool whole_workbook(const QString& path) {
    QFile file(path);
    // A closing record without a trailing comment takes 22 bytes, so a shorter file cannot be
    // whole, and the seek from the end below would start before byte 0.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return false;
    const QByteArray start = file.read(2);
    // The record is looked for at one place only, exactly 22 bytes before the end, which holds for
    // an archive that carries no comment of its own.
    file.seek(file.size() - 22);
    return start == "PK" && file.read(4) == QByteArray("PK\x05\x06", 4);
}

bool cursor_busy() {
    // Qt gives a null pointer when no override cursor is set, so that is tested before the shape
    // is read.
    return QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

// The window at the moment a box opens.
struct AtTheBox {
    bool button_enabled = false;
    bool cursor_busy = false;
    bool file_whole = false;
};

class ExportInBackgroundTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The draws go in first because the statistics and the validation both work on them. With
        // both results in place, either export command has something to write.
        window->session().draws().publish(LotteryKind::D3,
                                          std::make_shared<const DrawTable>(random_table(LotteryKind::D3, 120, 3)));
        window->session().check_data_available();
        window->statistics_panel().calculate_results();
        control<QLineEdit>("validation_period_entry")->setText(QStringLiteral("60"));
        control<QPushButton>("validation_button")->click();
        // The validation's end shows only in the status line, so its wording is what the fixture
        // waits for.
        ASSERT_TRUE(wait_until([&] { return status_text().startsWith(QStringLiteral("历史验证完成")); }));
        // The tests count boxes from zero, so the preparation must not have shown one.
        ASSERT_TRUE(dialogs.calls.empty());
    }

    QString target(const QString& name) const { return QDir(data_dir.path()).filePath(name); }

public:
    // Public because the lambdas in the case list call it through a reference from outside the
    // class.
    void export_validation_to(const QString& path) {
        // The answer is queued before the click: the fake picker replies at once, and an empty
        // queue would count as a cancel.
        dialogs.save_file_answers.push_back(path);
        control<QPushButton>("export_validation_button")->click();
    }
    void export_validation(const char* name) { export_validation_to(target(QString::fromUtf8(name))); }
    void export_statistics_workbook() { window->statistics_panel().exports().export_with_format(ExportFormat::Xlsx); }
};

// One export command with its expected outcome: the button it disables, how it is started, and the
// kind and title of the single box that ends it.
struct Case {
    const char* name;
    const char* button;
    std::function<void(ExportInBackgroundTest&)> start;
    DialogCall::Kind box;
    const char* title;
};

class ExportCommands : public ExportInBackgroundTest, public ::testing::WithParamInterface<Case> {};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(ExportCommands, TheButtonAndCursorShowTheWriteAndTheBoxComesAfterIt) {
    const Case& c = GetParam();
    // A plain file whose name the unwritable case uses as a folder, so that its target path cannot
    // be created. The other cases leave it alone.
    QFile blocker(target(QStringLiteral("普通文件")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto* button = control<QPushButton>(c.button);
    std::vector<AtTheBox> at_boxes;
    // The fake runs this hook before it records the call, so the values are those of the moment
    // the box opens.
    dialogs.on_box = [&](const DialogCall& call) {
        // The path written stands on the box's second line.
        at_boxes.push_back({button->isEnabled(), cursor_busy(), whole_workbook(call.text.section(u'\n', 1, 1))});
    };

    c.start(*this);
    // The checks follow the command directly, with no turn of the event loop made by the test in
    // between.
    EXPECT_FALSE(button->isEnabled()) << "disabled while the file is written";
    EXPECT_TRUE(cursor_busy());
    EXPECT_TRUE(dialogs.calls.empty()) << "no box before the file is written";

    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));
    // Time for a wrongly sent second box to arrive before the count is taken.
    QTest::qWait(20);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, c.box);
    EXPECT_EQ(dialogs.calls[0].title, QString::fromUtf8(c.title));
    ASSERT_EQ(at_boxes.size(), 1u);
    EXPECT_TRUE(at_boxes[0].button_enabled) << "the box opens over a usable window";
    EXPECT_FALSE(at_boxes[0].cursor_busy);
    // In the error case the box's second line names no finished workbook, so the flag must be
    // false there.
    EXPECT_EQ(at_boxes[0].file_whole, c.box == DialogCall::Kind::Info) << "a success names a whole workbook";
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The last argument turns each case's name into the test's suffix, as in
// Workbooks/ExportCommands.TheButtonAndCursorShowTheWriteAndTheBoxComesAfterIt/validation.
INSTANTIATE_TEST_SUITE_P(
    Workbooks, ExportCommands,
    ::testing::Values(Case{"validation", "export_validation_button", [](auto& t) { t.export_validation("验证.xlsx"); },
                           DialogCall::Kind::Info, "成功"},
                      Case{"validation_unwritable", "export_validation_button",
                           [](auto& t) { t.export_validation("普通文件/验证.xlsx"); }, DialogCall::Kind::Error, "错误"},
                      Case{"statistics", "export_button", [](auto& t) { t.export_statistics_workbook(); },
                           DialogCall::Kind::Info, "成功"}),
    [](const auto& info) { return std::string(info.param.name); });

// A window closed while its workbook is written shows nothing afterwards, and the busy
// cursor does not outlive it.
TEST_F(ExportInBackgroundTest, ClosingTheWindowDuringTheWriteDropsTheBoxAndTheBusyCursor) {
    const QString path = target(QStringLiteral("验证.xlsx"));
    export_validation_to(path);
    ASSERT_TRUE(cursor_busy());
    // The fake dialogs belong to the fixture and not to the window, so their calls can still be
    // read after this.
    window.reset();
    // The override cursor is the application's, so destroying the window's widgets does not by
    // itself take it away.
    ASSERT_TRUE(wait_until([] { return QApplication::overrideCursor() == nullptr; }));
    QTest::qWait(20);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(whole_workbook(path)) << "this process goes on, so the worker finished its file";
}

}  // namespace
}  // namespace dc::test
