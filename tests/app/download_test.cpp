/*
 * Clicks the update buttons against servers on the local machine and follows each download to the
 * status line, the message box and the stored table. A test starts its server first, then calls
 * use_server() to rebuild the window around that address, then clicks and waits for boxes to be
 * recorded. Requests are answered on the server's own threads, so a Gate can hold a response back
 * while the test looks at the window in mid-download. Failed responses share one parameterised
 * test, while refused and stalled connections have their own.
 */
#include "draws/kept_draws.h"
#include "support/draw_fixture.h"
#include "support/feed_route.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"
#include "window_fixture.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <condition_variable>
#include <mutex>

namespace dc::test {
namespace {

using Kind = DialogCall::Kind;

// Holds requests until the test opens it, so a download can be caught in the middle.
class Gate {
public:
    void wait() {
        // The predicate covers spurious wake-ups and a gate that is already open, in which case
        // the request passes straight through.
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        {
            // Setting the flag under the mutex means a waiter cannot miss the notification between
            // testing the flag and going to sleep. The inner block releases the lock first, so
            // woken threads need not wait for it.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    // Goes from false to true and never back, so opening twice is harmless: tests open the gate
    // themselves and GateOpener opens it again.
    bool open_ = false;
};

// Opens the gate before the server that waits on it shuts down.
struct GateOpener {
    // Only a reference, so the gate must be declared before its opener.
    Gate& gate;
    ~GateOpener() { gate.open(); }
};

// Issue numbers run upwards from 2024001, so rows = 3 gives 2024001, 2024002 and 2024003.
std::string feed_text(LotteryKind kind, int rows) {
    std::vector<std::int64_t> issues;
    issues.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        issues.push_back(2024001 + i);
    }
    return sample_feed(kind, issues).toStdString();
}

// Calls `on_event` for every event `target` receives.
class EventSpy : public QObject {
public:
    // The callback is stored before the filter is installed, so there is something to call from
    // the first event on.
    EventSpy(QObject* target, std::function<void(QEvent*)> on_event) : on_event_(std::move(on_event)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        on_event_(event);
        // False lets the event travel on to the target, so watching does not change how it
        // behaves.
        return false;
    }

private:
    std::function<void(QEvent*)> on_event_;
};

class DownloadTest : public WindowTest {
protected:
    // Destroys the fixture's window and makes another, so call it before fetching any control or
    // publishing any table; earlier pointers and data go with the old window. The limits are set
    // last because they belong to the new window's session.
    void use_server(const std::string& base_url) {
        window.reset();
        make_window(test_settings(QString::fromStdString(base_url)));
        // Short limits keep the stalled-server cases quick.
        window->session().set_fetch_limits(FetchLimits{std::chrono::seconds(2), std::chrono::seconds(1)});
    }

    bool wait_for_boxes(std::size_t count) {
        // Counts from the start of the test and accepts extra boxes, so tests that want exactly
        // one also assert the size.
        return wait_until([&] { return dialogs.calls.size() >= count; });
    }

    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
};

TEST_F(DownloadTest, SuccessShowsStatusThenEnablesThenTellsTheUser) {
    LocalHttpServer server([](httplib::Server& s) { serve_feed(s, LotteryKind::D3, feed_text(LotteryKind::D3, 3)); });
    use_server(server.base_url());

    // Both callbacks below write to this one list, which is what makes their relative order
    // visible.
    QStringList order;
    EventSpy spy(button("statistics_button"), [&](QEvent* event) {
        // Qt sends this event for disabling too, and after the state has changed, so isEnabled()
        // picks out the moment of enabling.
        if (event->type() == QEvent::EnabledChange && button("statistics_button")->isEnabled()) {
            order << QStringLiteral("enabled after: ") + status_text();
        }
    });
    // Runs as the box is reported, so these checks see the window as the user would with the box
    // in front of it.
    dialogs.on_box = [&](const DialogCall&) {
        order << QStringLiteral("box after: ") + status_text();
        EXPECT_EQ(status_colour(), QColor(QStringLiteral("green")));
        EXPECT_TRUE(button("validation_button")->isEnabled());
    };

    button("update_3d_button")->click();
    ASSERT_TRUE(wait_for_boxes(1));

    // One entry of each sort: the button is enabled once, and the final status is already there
    // both times.
    EXPECT_EQ(order, (QStringList{QStringLiteral("enabled after: 3D数据更新成功，共3条记录"),
                                  QStringLiteral("box after: 3D数据更新成功，共3条记录")}));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Info);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("成功"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("成功更新 3 条3D数据记录！"));
    ASSERT_TRUE(window->session().draws().has_data(LotteryKind::D3));
    EXPECT_EQ(window->session().draws().table(LotteryKind::D3)->row_count(), 3u);
    // A download never touches the buttons that only a run can enable.
    EXPECT_FALSE(button("export_button")->isEnabled());
}

TEST_F(DownloadTest, StatusIsBlueWhileTheFeedIsOnItsWay) {
    Gate gate;
    const std::string body = feed_text(LotteryKind::P3, 2);
    LocalHttpServer server([&](httplib::Server& s) {
        s.Get("/pl3_asc.txt", [&](const httplib::Request&, httplib::Response& response) {
            // Blocks the server's thread, not the test's, so the window keeps handling events.
            gate.wait();
            response.set_content(body, "text/plain");
        });
    });
    // Declared after the server and so destroyed before it. If an ASSERT below returns early, the
    // waiting handler is released before the server is taken down.
    GateOpener opener{gate};
    use_server(server.base_url());

    button("update_p3_button")->click();
    ASSERT_TRUE(wait_until([&] { return status_text() == QStringLiteral("正在更新P3数据..."); }));
    EXPECT_EQ(status_colour(), QColor(QStringLiteral("blue")));
    EXPECT_TRUE(dialogs.calls.empty());
    // The buttons stay usable while a download runs.
    EXPECT_TRUE(button("update_p3_button")->isEnabled());

    gate.open();
    ASSERT_TRUE(wait_for_boxes(1));
    EXPECT_EQ(status_text(), QStringLiteral("P3数据更新成功，共2条记录"));
}

TEST_F(DownloadTest, DownloadOfAnotherKindChecksOnlyTheSelectedOne) {
    LocalHttpServer server([](httplib::Server& s) { serve_feed(s, LotteryKind::D3, feed_text(LotteryKind::D3, 4)); });
    use_server(server.base_url());
    // P5 stays selected and empty, so the 3D table is stored but enables nothing.
    control<QRadioButton>("kind_p5_radio")->click();

    button("update_3d_button")->click();
    ASSERT_TRUE(wait_for_boxes(1));
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Info);
    EXPECT_TRUE(window->session().draws().has_data(LotteryKind::D3));
    EXPECT_FALSE(button("statistics_button")->isEnabled());
    EXPECT_FALSE(button("validation_button")->isEnabled());
}

TEST_F(DownloadTest, UpdateAllRunsThreeDownloadsEachWithItsOwnBox) {
    // Row counts of 3, 4 and 5 let each box be matched to its download.
    LocalHttpServer server([](httplib::Server& s) {
        serve_feed(s, LotteryKind::D3, feed_text(LotteryKind::D3, 3));
        serve_feed(s, LotteryKind::P3, feed_text(LotteryKind::P3, 4));
        serve_feed(s, LotteryKind::P5, feed_text(LotteryKind::P5, 5));
    });
    use_server(server.base_url());

    button("update_all_button")->click();
    ASSERT_TRUE(wait_for_boxes(3));
    QStringList texts;
    for (const DialogCall& call : dialogs.calls) {
        EXPECT_EQ(call.kind, Kind::Info);
        texts << call.text;
    }
    // The downloads may finish in any order. After sorting, the row counts, the first characters
    // that differ, decide the order.
    texts.sort();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("成功更新 3 条3D数据记录！"), QStringLiteral("成功更新 4 条P3数据记录！"),
                           QStringLiteral("成功更新 5 条P5数据记录！")}));
    // No radio was clicked, so this is the rule applied to the kind selected at start, which now
    // has rows.
    EXPECT_TRUE(button("statistics_button")->isEnabled());
}

// The status and body are what the server replies with; the error is the text expected after the
// first line of the message.
struct FailureCase {
    const char* title;
    int status;
    std::string body;
    QString error;
};

// gtest_discover_tests names each case by its printed parameter; the title keeps it short.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.title;
}

class DownloadFailureTest : public DownloadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, ShowsRedStatusThenErrorAndKeepsTheOldTable) {
    const FailureCase& c = GetParam();
    LocalHttpServer server([&](httplib::Server& s) {
        s.Get("/pl5_asc.txt", [&](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            response.set_content(c.body, "text/html");
        });
    });
    use_server(server.base_url());
    // Kept as a shared pointer so the check at the end can compare identity: a rebuilt table with
    // equal rows would not pass.
    const auto earlier = std::make_shared<const DrawTable>(table_of(LotteryKind::P5, {"37012"}));
    window->session().draws().publish(LotteryKind::P5, earlier);
    // Publishing does not enable the buttons by itself; the click makes the window look at the new
    // table.
    control<QRadioButton>("kind_p5_radio")->click();
    ASSERT_TRUE(button("statistics_button")->isEnabled());

    // The red status must already be in place when the error box comes up.
    dialogs.on_box = [&](const DialogCall&) {
        EXPECT_EQ(status_text(), QStringLiteral("P5数据更新失败"));
        EXPECT_EQ(status_colour(), QColor(QStringLiteral("red")));
    };
    button("update_p5_button")->click();
    ASSERT_TRUE(wait_for_boxes(1));

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Error);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("错误"));
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("更新P5数据失败：\n") + c.error);
    EXPECT_EQ(window->session().draws().table(LotteryKind::P5), earlier);
    // A failure never disables anything.
    EXPECT_TRUE(button("statistics_button")->isEnabled());
    EXPECT_TRUE(button("validation_button")->isEnabled());
}

// HtmlPage answers 200, so it fails on its content and not on the HTTP status. Titles become part
// of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Responses, DownloadFailureTest,
                         ::testing::Values(FailureCase{"NotFound", 404, "<html>missing</html>",
                                                       QStringLiteral("HTTP 404")},
                                           FailureCase{"HtmlPage", 200, "<html>\n<body>维护中</body>\n</html>\n",
                                                       QStringLiteral("未获取到有效数据")}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.title; });

TEST_F(DownloadTest, RefusedConnectionReportsTheClientsDescription) {
    use_server(local_url(unused_local_port()));
    button("update_3d_button")->click();
    ASSERT_TRUE(wait_for_boxes(1));
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Error);
    const QString prefix = QStringLiteral("更新3D数据失败：\n");
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(prefix)) << dialogs.calls[0].text.toStdString();
    // The wording comes from the HTTP client, so the test only asks that some text follows the
    // prefix.
    EXPECT_GT(dialogs.calls[0].text.size(), prefix.size()) << "the failure's own description follows";
    EXPECT_EQ(status_text(), QStringLiteral("3D数据更新失败"));
    // A failed first download leaves the slot without a table, not with an empty one.
    EXPECT_FALSE(window->session().draws().table(LotteryKind::D3));
}

TEST_F(DownloadTest, StalledServerFailsWithinTheWindowsLimits) {
    SilentListener silent;
    // The limits set in here are what should end the download, so they must stay shorter than the
    // time wait_for_boxes() allows.
    use_server(silent.base_url());
    button("update_p3_button")->click();
    ASSERT_TRUE(wait_for_boxes(1));
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Error);
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(QStringLiteral("更新P3数据失败：\n")));
}

TEST_F(DownloadTest, AWorkerThatOutlivesItsWindowTouchesNothing) {
    Gate gate;
    const std::string body = feed_text(LotteryKind::D3, 2);
    LocalHttpServer server([&](httplib::Server& s) {
        s.Get("/3d_asc.txt", [&](const httplib::Request&, httplib::Response& response) {
            gate.wait();
            response.set_content(body, "text/plain");
        });
    });
    GateOpener opener{gate};
    use_server(server.base_url());
    // Worked out up front; the file's appearance is the only sign of the worker once the window is
    // gone.
    const QString kept = kept_feed_path(data_dir.path(), LotteryKind::D3);

    button("update_3d_button")->click();
    // Makes sure the download has begun before the window is destroyed; otherwise there might be
    // no worker to outlive it.
    ASSERT_TRUE(wait_until([&] { return status_text() == QStringLiteral("正在更新3D数据..."); }));
    window.reset();  // as when the window closes mid-download
    gate.open();

    // The worker still keeps the feed for the next start, then its posted steps find the
    // window gone and do nothing.
    ASSERT_TRUE(wait_until([&] { return QFileInfo::exists(kept); }));
    // The kept file may appear before the worker posts its steps. Nothing visible is expected to
    // follow, so there is no condition to wait for; a fixed wait runs the event loop and gives
    // late steps the chance to show a box.
    QTest::qWait(200);
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace dc::test
