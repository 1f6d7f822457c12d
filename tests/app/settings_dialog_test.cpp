/*
 * Tests the settings dialog alone and then inside the main window. The dialog tests enter an
 * address, press the OK button and look at four outcomes: the reason shown in the dialog, the
 * boxes recorded by FakeDialogs, the address_saved signal and the settings file. The window tests
 * open the dialog through its button and check that a saved address reaches the session, the file
 * and the next download, while a cancelled one reaches neither session nor file. Temporary folders
 * keep the user's own settings out of it.
 */
#include "app/data/settings_dialog.h"
#include "settings/app_settings.h"
#include "settings/server_address.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

namespace dc::test {
namespace {

using Kind = DialogCall::Kind;

const QString start_address = QStringLiteral("http://127.0.0.1:9");

// The values the file gives, read as the program reads them at start.
ResolvedSettings read_back(const QString& file) {
    // The process environment passed in is empty, so no variable set on the machine can take the
    // place of a value from the file.
    return resolve_app_settings(file, QProcessEnvironment());
}

class SettingsDialogTest : public ::testing::Test {
protected:
    // The dialog is built here and not in a member initialiser, so that a temporary folder that
    // could not be made fails the test first.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        dialog = std::make_unique<SettingsDialog>(start_address, settings_file, dialogs, nullptr);
        QObject::connect(dialog.get(), &SettingsDialog::address_saved,
                         [this](const QString& address) { saved << address; });
    }

    // Enters `address` and presses "确定".
    void save(const QString& address) {
        // click() handles the press before it returns, so callers can check the outcome straight
        // away.
        dialog->set_address(address);
        dialog->findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
    }

    QLabel* problem_label() const { return dialog->findChild<QLabel*>(QStringLiteral("settings_problem_label")); }

    QTemporaryDir config;
    // Uses `config`, which therefore has to be declared above it. The digit-compass folder is not
    // created here, so a successful write has to make it.
    const QString settings_file = config.filePath(QStringLiteral("digit-compass/digit-compass.conf"));
    FakeDialogs dialogs;
    std::unique_ptr<SettingsDialog> dialog;
    QStringList saved;
};

TEST_F(SettingsDialogTest, StartsWithTheAddressInForce) {
    EXPECT_EQ(dialog->address(), start_address);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("设置"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("ok_button"))->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("cancel_button"))->text(), QStringLiteral("取消"));
    EXPECT_TRUE(dialog->problem().isEmpty());
}

struct RefusedAddress {
    const char* address;
    const char* problem;  // as the dialog shows it
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it a failure would show the struct's raw bytes.
void PrintTo(const RefusedAddress& refused, std::ostream* out) {
    *out << '"' << refused.address << '"';
}

class RefusedAddressTest : public SettingsDialogTest, public ::testing::WithParamInterface<RefusedAddress> {};

TEST_P(RefusedAddressTest, StaysOpenWithTheReasonInRedAndWritesNothing) {
    const QString address = QString::fromUtf8(GetParam().address);
    save(address);

    // The text is compared twice: with the shared check, so the dialog can't drift away from it,
    // and with the literal in the table, so a change of wording is noticed too.
    const std::optional<QString> reason = server_address_problem(address);
    ASSERT_TRUE(reason) << "refused by the same check as the command line";
    EXPECT_EQ(dialog->problem(), *reason);
    EXPECT_EQ(dialog->problem(), QString::fromUtf8(GetParam().problem));
    EXPECT_FALSE(problem_label()->isHidden());
    EXPECT_EQ(text_colour(problem_label()), QColor(QStringLiteral("red")));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(dialogs.calls.empty()) << "the reason is shown in the dialog, not in a box";
    EXPECT_FALSE(QFile::exists(settings_file));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedAddressTest,
    ::testing::Values(RefusedAddress{"notaurl", "服务器地址“notaurl”无效：只接受以 http:// 或 https:// 开头的完整地址"},
                      RefusedAddress{
                          "ftp://draws.example.org",
                          "服务器地址“ftp://draws.example.org”无效：只接受以 http:// 或 https:// 开头的完整地址"},
                      RefusedAddress{"", "服务器地址不能为空"},
                      RefusedAddress{"http://", "服务器地址“http://”无效：缺少服务器名"},
                      RefusedAddress{"127.0.0.1:8765", "服务器地址“127.0.0.1:8765”无效：地址格式不正确"}));

TEST_F(SettingsDialogTest, AValidAddressIsWrittenBesideTheOtherSettingsAndAnnounced) {
    // Puts a notice line in the file beforehand, so the test can tell whether saving the address
    // keeps the other settings or rewrites the file without them.
    SettingsChange notice;
    notice.notice_line = QStringLiteral("自己的提示");
    ASSERT_EQ(write_settings_file(settings_file, notice), std::nullopt);
    save(QStringLiteral("notaurl"));  // refused first: its reason goes once a valid one is saved

    // The spaces around the address are deliberate: the signal and the file must both have it
    // without them.
    save(QStringLiteral(" https://draws.example.org/feeds "));

    EXPECT_TRUE(dialog->problem().isEmpty());
    EXPECT_TRUE(problem_label()->isHidden());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(saved, QStringList{QStringLiteral("https://draws.example.org/feeds")});
    EXPECT_TRUE(dialogs.calls.empty());
    const ResolvedSettings file = read_back(settings_file);
    EXPECT_EQ(file.draw_server_base_url.value, QStringLiteral("https://draws.example.org/feeds"));
    EXPECT_EQ(file.draw_server_base_url.source, SettingSource::file);
    EXPECT_EQ(file.notice_line.value, QStringLiteral("自己的提示")) << "the notice lines stay as the file has them";
}

TEST_F(SettingsDialogTest, AFileThatCannotBeWrittenIsOneErrorBoxAndTheDialogStaysOpen) {
    // A file where the settings folder would go.
    QFile blocker(config.filePath(QStringLiteral("digit-compass")));
    // Opening for writing creates the file, and a folder of the same name can't then be made, so
    // the write fails whatever rights the user has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    save(QStringLiteral("http://draws.example.org"));

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Error);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("错误"));
    // Only the beginning is compared; what follows the path is left open.
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("无法写入设置文件 ") + settings_file))
        << dialogs.calls[0].text.toStdString();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(dialog->problem().isEmpty());
}

// Without a window manager (and so on a screen too small for it to help) nothing but the
// dialog itself makes room for a reason of several lines.
TEST_F(SettingsDialogTest, AReasonOfSeveralLinesIsShownWhole) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const int height_before = dialog->height();

    // Twelve copies of 31 characters, spaces included, make a 372-character address that is
    // refused, and the reason quotes it, which makes the text long enough to wrap.
    save(QStringLiteral("http://draws.example.org/feeds ").repeated(12));
    // Lets pending layout and resize events run before the geometry is measured.
    QCoreApplication::processEvents();

    QLabel* label = problem_label();
    ASSERT_TRUE(label->isVisible());
    const int needed = label->heightForWidth(label->width());
    // A guard for the checks below: with a reason of only a line or two they could pass without
    // the dialog having made any room.
    ASSERT_GT(needed, 3 * label->fontMetrics().height()) << "the reason takes several lines";
    EXPECT_GE(label->height(), needed) << "lines cut off at the top or the bottom";
    EXPECT_GE(label->y(), 0);
    EXPECT_LE(label->geometry().bottom(), dialog->rect().bottom());
    EXPECT_GT(dialog->height(), height_before) << "the dialog grew with its text";
    for (const char* name : {"settings_file_label", "ok_button"}) {
        // Widgets under the label have to move down with it and still lie inside the dialog. mapTo
        // gives their position in the dialog's coordinates, whichever parent they have.
        const auto* below = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_GE(below->mapTo(dialog.get(), QPoint(0, 0)).y(), label->geometry().bottom()) << name;
        EXPECT_TRUE(dialog->rect().contains(QRect(below->mapTo(dialog.get(), QPoint(0, 0)), below->size()))) << name;
    }
}

// The settings file of the window lives under XDG_CONFIG_HOME, pointed here at a
// temporary folder for the test's duration.
class SettingsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        previous = qgetenv("XDG_CONFIG_HOME");
        // qgetenv returns an empty array both for an unset variable and for an empty one, so this
        // flag is what lets TearDown restore the right state.
        had_previous = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        // Set before the base SetUp, so whatever that creates already sees the temporary folder;
        // TearDown goes in reverse and restores the variable last.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        if (had_previous) {
            qputenv("XDG_CONFIG_HOME", previous);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    QTemporaryDir config;
    QByteArray previous;
    bool had_previous = false;
};

TEST_F(SettingsWindowTest, ASavedAddressIsWhereTheNextDownloadGoes) {
    // Serves a single 3D record, which is why the success box at the end counts 1. That box can
    // only appear if the download went to the newly saved address.
    LocalHttpServer server([](httplib::Server& s) {
        s.Get("/3d_asc.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("2024001 2024-01-01 3 7 0 1 2 3 4 5 6 7 8 9 10 11 12\n", "text/plain");
        });
    });
    control<QPushButton>("settings_button")->click();
    // A QPointer turns null when the dialog is deleted, which is what the wait below watches for.
    QPointer<SettingsDialog> dialog = window->findChild<SettingsDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->address(), test_settings().draw_server_base_url);
    control<QPushButton>("settings_button")->click();
    EXPECT_EQ(window->findChildren<SettingsDialog*>().size(), 1) << "one settings dialog at a time";

    const QString address = QString::fromStdString(server.base_url());
    // The slash added here must be gone from both the session and the file, which are compared
    // with the bare address.
    dialog->set_address(address + u'/');
    dialog->findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
    ASSERT_TRUE(wait_until([&] { return dialog.isNull(); })) << "closed once saved";

    EXPECT_EQ(window->session().settings().draw_server_base_url, address);
    EXPECT_EQ(read_back(settings_file_path()).draw_server_base_url.value, address);
    EXPECT_TRUE(settings_file_path().startsWith(config.path()));
    EXPECT_EQ(window->session().settings().notice_line, test_settings().notice_line) << "notices are not touched";

    control<QPushButton>("update_3d_button")->click();
    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("成功更新 1 条3D数据记录！"));
}

TEST_F(SettingsWindowTest, CancelKeepsTheAddressAndTheFile) {
    control<QPushButton>("settings_button")->click();
    QPointer<SettingsDialog> dialog = window->findChild<SettingsDialog*>();
    ASSERT_TRUE(dialog);
    dialog->set_address(QStringLiteral("http://elsewhere.example.org"));
    dialog->findChild<QPushButton*>(QStringLiteral("cancel_button"))->click();
    ASSERT_TRUE(wait_until([&] { return dialog.isNull(); }));
    EXPECT_EQ(window->session().settings().draw_server_base_url, test_settings().draw_server_base_url);
    // No file existed before, so its absence shows that cancelling wrote nothing at all.
    EXPECT_FALSE(QFile::exists(settings_file_path()));
}

}  // namespace
}  // namespace dc::test
