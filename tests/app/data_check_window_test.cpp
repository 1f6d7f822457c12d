/*
 * Puts feeds into the main window the way a user would and compares what the check button and the
 * check windows then show with results worked out from the stored tables. Most tests go through
 * import(), which writes a feed file, answers the file dialog with it and waits for the resulting
 * box. Because import() leaves its kind selected, a following open_check() or look at the button
 * concerns that kind. The last test rebuilds the window around a local HTTP server to show that a
 * download leads to the same check.
 */
#include "app/data/data_check_dialog.h"
#include "draws/check/data_check.h"
#include "draws/draw_download.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"
#include "window_fixture.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace dc::test {
namespace {

using Kind = DialogCall::Kind;

// 2024003 is missing: a hole inside a year.
const std::vector<std::int64_t> holed_issues{2024001, 2024002, 2024004, 2024005};
const std::vector<std::int64_t> whole_issues{2024001, 2024002, 2024003};

const char* radio_of(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::D3: return "kind_3d_radio";
    case LotteryKind::P3: return "kind_p3_radio";
    case LotteryKind::P5: return "kind_p5_radio";
    }
    return "";
}

class DataCheckWindowTest : public WindowTest {
protected:
    // The base fixture is set up first. An unusable temporary directory ends the test here,
    // because import() writes its feeds there.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
    }

    // Imports `feed` as `kind` through the window, which leaves `kind` chosen.
    void import(LotteryKind kind, const QString& feed) {
        // The counter keeps paths apart when a kind is imported twice: D3, P3, D3 gives the
        // suffixes _1, _2 and _3. A failed ASSERT below leaves only import(), so the calling test
        // records the failure and carries on.
        const QString path = files.filePath(kind_text(kind) + QStringLiteral("_%1.txt").arg(++imported));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(feed.toUtf8());
        // Closing flushes the buffered text, so the window reads the whole feed.
        file.close();
        choose(kind);
        // The answer has to be queued before the click that asks for a file.
        dialogs.open_file_answers.push_back(path);
        // Counted before the click, so a box shown during the click itself is noticed and boxes of
        // earlier imports are not.
        const std::size_t shown = dialogs.calls.size();
        button("import_button")->click();
        ASSERT_TRUE(wait_for_boxes_after(dialogs, shown));
        ASSERT_EQ(dialogs.calls.back().kind, Kind::Info) << dialogs.calls.back().text.toStdString();
    }

    void choose(LotteryKind kind) const { control<QRadioButton>(radio_of(kind))->click(); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }

    // Presses "数据检查" for the chosen kind and finds its window.
    DataCheckDialog* open_check() const {
        button("check_button")->click();
        // Looks the window up by the session's selected kind, not by a parameter, so choose the
        // kind first.
        return check_window(window->session().draws().selected_kind());
    }

    // Finds the dialog by object name among the main window's children, hidden ones included; null
    // when that kind's window was never made.
    DataCheckDialog* check_window(LotteryKind kind) const {
        return window->findChild<DataCheckDialog*>(QStringLiteral("data_check_dialog_") + kind_text(kind));
    }

    // What the button should read for the table now in the kind's slot.
    QString expected_button_text(LotteryKind kind) const {
        // Checks the table afresh instead of reading the stored result, so a stale stored check
        // shows up as a mismatch. A kind without a table counts as 0 problems. P3 is checked
        // without its P5 partner here, so this suits P3 only while P5 has no data.
        const DrawTablePtr table = window->session().draws().table(kind);
        return data_check_button_text(table ? check_draw_table(*table).problem_count() : 0);
    }

    QTemporaryDir files;
    int imported = 0;
};

TEST_F(DataCheckWindowTest, FindingsChangeOnlyTheButtonNeverTheStatusOrTheBoxes) {
    import(LotteryKind::D3, sample_feed(LotteryKind::D3, holed_issues));

    // The single box is the import's own success message; the finding adds no second one.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("成功导入 4 条3D数据记录！"));
    EXPECT_EQ(status_text(), QStringLiteral("3D数据导入成功，共4条记录"));
    ASSERT_TRUE(window->session().draws().data_check(LotteryKind::D3));
    // Counts the rows present: four, although the issues span five numbers.
    EXPECT_EQ(window->session().draws().data_check(LotteryKind::D3)->rows, 4u);
    EXPECT_EQ(button("check_button")->text(), expected_button_text(LotteryKind::D3));
    // The literal pins the real wording, which the helper above takes from the same function as
    // any other caller.
    EXPECT_EQ(button("check_button")->text(), QStringLiteral("数据检查（1）")) << "the one missing issue";
    EXPECT_EQ(button("check_button")->accessibleName(), button("check_button")->text());
}

TEST_F(DataCheckWindowTest, ButtonFollowsTheChosenKindAndItsTable) {
    import(LotteryKind::D3, sample_feed(LotteryKind::D3, holed_issues));
    import(LotteryKind::P3, sample_feed(LotteryKind::P3, whole_issues));
    // Kept as text while the table with the hole is in place, since the import at the end replaces
    // that table.
    const QString holed_3d = expected_button_text(LotteryKind::D3);
    ASSERT_EQ(holed_3d, QStringLiteral("数据检查（1）"));
    ASSERT_EQ(expected_button_text(LotteryKind::P3), QStringLiteral("数据检查"));

    // D3 comes round again last, to show that its count returns after two kinds without findings.
    const struct {
        LotteryKind kind;
        QString text;
    } steps[] = {{LotteryKind::D3, holed_3d},
                 {LotteryKind::P3, expected_button_text(LotteryKind::P3)},
                 {LotteryKind::P5, QStringLiteral("数据检查")},  // no data, nothing found
                 {LotteryKind::D3, holed_3d}};
    for (const auto& step : steps) {
        SCOPED_TRACE(kind_text(step.kind).toStdString());
        choose(step.kind);
        EXPECT_EQ(button("check_button")->text(), step.text);
    }

    // A new table for the chosen kind: the button reads its check.
    import(LotteryKind::D3, sample_feed(LotteryKind::D3, whole_issues));
    EXPECT_EQ(button("check_button")->text(), expected_button_text(LotteryKind::D3));
    // The stored check went from 4 rows to 3, so it belongs to the new table.
    EXPECT_EQ(window->session().draws().data_check(LotteryKind::D3)->rows, 3u);
}

TEST_F(DataCheckWindowTest, WithoutDataTheWindowSaysSo) {
    choose(LotteryKind::P5);
    DataCheckDialog* dialog = open_check();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Being non-modal, the window can stay open while the main window is used, which the next test
    // depends on.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("数据检查 — P5"));
    EXPECT_EQ(dialog->text(), QStringLiteral("P5暂无数据，请先更新或导入数据"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(DataCheckWindowTest, OneWindowPerKindFollowsItsTable) {
    // No radio has been clicked yet, so this relies on 3D being selected at start. The window is
    // opened before any data exists.
    DataCheckDialog* dialog_3d = open_check();
    ASSERT_NE(dialog_3d, nullptr);

    // Published while the window is open: its text follows.
    import(LotteryKind::D3, sample_feed(LotteryKind::D3, holed_issues));
    const std::optional<DataCheck>& check = window->session().draws().data_check(LotteryKind::D3);
    ASSERT_TRUE(check);
    EXPECT_EQ(dialog_3d->text(), data_check_text(*check));

    dialog_3d->close();
    // Comparing pointers shows that the same object came back, so close() must only hide the
    // window and not delete it.
    EXPECT_EQ(open_check(), dialog_3d) << "closed windows are shown again, not made anew";
    EXPECT_TRUE(dialog_3d->isVisible());

    choose(LotteryKind::P3);
    DataCheckDialog* dialog_p3 = open_check();
    ASSERT_NE(dialog_p3, nullptr);
    EXPECT_NE(dialog_p3, dialog_3d);
    // open_check() ran three times, yet there are two windows: one for 3D and one for P3.
    EXPECT_EQ(window->findChildren<DataCheckDialog*>().size(), 2);
    EXPECT_EQ(dialog_3d->text(), data_check_text(*check)) << "each window keeps to its kind";
}

TEST_F(DataCheckWindowTest, P3IsCheckedAgainWhenP5Arrives) {
    import(LotteryKind::P3, sample_feed(LotteryKind::P3, whole_issues));
    DataCheckDialog* dialog_p3 = open_check();
    ASSERT_NE(dialog_p3, nullptr);

    // P5 with other first digits than P3 in the issues both have.
    QString p5_feed;
    for (const std::int64_t issue : whole_issues) {
        p5_feed += feed_line(LotteryKind::P5, issue, {"9", "8", "7", "6", "5"}) + u'\n';
    }
    // Declared before the listener, so the listener is destroyed first and the connection ends
    // while the list still exists. Connecting after the P3 import keeps that import's signals out
    // of the list.
    QList<LotteryKind> kinds_checked;
    QObject listener;  // ends the connection with the test
    QObject::connect(&window->session().draws(), &DrawData::data_check_changed, &listener,
                     [&](LotteryKind kind) { kinds_checked << kind; });
    import(LotteryKind::P5, p5_feed);

    EXPECT_TRUE(kinds_checked.contains(LotteryKind::P3));
    EXPECT_TRUE(kinds_checked.contains(LotteryKind::P5));
    EXPECT_FALSE(kinds_checked.contains(LotteryKind::D3));
    const DrawTablePtr p3 = window->session().draws().table(LotteryKind::P3);
    const DrawTablePtr p5 = window->session().draws().table(LotteryKind::P5);
    // Uses the two-table check, because P3's findings now depend on P5 as well. The window was
    // opened before P5 arrived and is not reopened, so its text must have been refreshed.
    EXPECT_EQ(dialog_p3->text(), data_check_text(check_draw_table(*p3, p5.get())));
}

TEST_F(DataCheckWindowTest, ADownloadIsCheckedToo) {
    // Declared before the server because the handler holds it by reference; the server is
    // destroyed first.
    const std::string body = sample_feed(LotteryKind::D3, holed_issues).toStdString();
    LocalHttpServer server([&](httplib::Server& s) {
        s.Get("/3d_asc.txt",
              [&](const httplib::Request&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    });
    // The fixture's window does not know the server's address, so it is replaced by one built with
    // it.
    window.reset();
    make_window(test_settings(QString::fromStdString(server.base_url())));

    button("update_3d_button")->click();
    ASSERT_TRUE(wait_for_boxes_after(dialogs, 0));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Info);
    ASSERT_TRUE(window->session().draws().data_check(LotteryKind::D3));
    EXPECT_EQ(window->session().draws().data_check(LotteryKind::D3)->rows, holed_issues.size());
    EXPECT_EQ(button("check_button")->text(), expected_button_text(LotteryKind::D3));
}

}  // namespace
}  // namespace dc::test
