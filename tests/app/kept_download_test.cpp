/*
 * Presses the update buttons against an HTTP server run inside the test and compares the files in
 * the data directory's draws folder with what was served. A test starts its server, rebuilds the
 * window around that server's address with use_server, presses a button and waits until the
 * fixture's dialog record holds enough boxes. The cases cover a download that succeeds, one that
 * brings no usable feed, and one whose feed has nowhere to be written.
 */
#include "captured_stderr.h"
#include "support/feed_route.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace dc::test {
namespace {

using Kind = DialogCall::Kind;

std::string feed_of(LotteryKind kind, const std::vector<std::int64_t>& issues) {
    return sample_feed(kind, issues).toStdString();
}

class KeptDownloadTest : public WindowTest {
protected:
    // The old window is destroyed before the new one is made, so widget pointers taken earlier
    // must not be used after this call.
    void use_server(const std::string& base_url) {
        window.reset();
        make_window(test_settings(QString::fromStdString(base_url)));
    }

    QString kept(const char* name) const { return QDir(data_dir.path()).filePath(QStringLiteral("draws/") + name); }

    // A file that cannot be opened reads as empty, so a missing kept file shows up as a plain
    // mismatch against the served bytes.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The count is the total since the test began, not the number of new boxes, so a second press
    // in one test would have to ask for a higher total.
    void press_and_wait(const char* button, std::size_t boxes) {
        control<QPushButton>(button)->click();
        ASSERT_TRUE(wait_until([&] { return dialogs.calls.size() >= boxes; }));
    }
};

TEST_F(KeptDownloadTest, EverySuccessfulDownloadKeepsItsFeedAsItCame) {
    // Line ends and spacing as a server may send them: kept byte for byte, not rewritten.
    const std::string bodies[] = {
        feed_of(LotteryKind::D3, {2024001, 2024002}),
        (feed_line(LotteryKind::P3, QStringLiteral("2024001"), {}, QStringLiteral("\t")) + QStringLiteral("\r\n") +
         feed_line(LotteryKind::P3, 2024002) + QStringLiteral("\r\n"))
            .toStdString(),
        feed_of(LotteryKind::P5, {2024007})};
    // The handlers read bodies by reference while the server runs, so the array is declared first
    // and outlives the server.
    LocalHttpServer server([&](httplib::Server& s) {
        serve_feed(s, LotteryKind::D3, bodies[0]);
        serve_feed(s, LotteryKind::P3, bodies[1]);
        serve_feed(s, LotteryKind::P5, bodies[2]);
    });
    use_server(server.base_url());

    // One box is expected for each of the three kinds. The loop below does not rely on which kind
    // finishes first.
    press_and_wait("update_all_button", 3);
    for (const DialogCall& call : dialogs.calls) {
        EXPECT_EQ(call.kind, Kind::Info) << call.text.toStdString();
    }
    EXPECT_EQ(contents(kept("3d_asc.txt")), QByteArray::fromStdString(bodies[0]));
    EXPECT_EQ(contents(kept("pl3_asc.txt")), QByteArray::fromStdString(bodies[1]));
    EXPECT_EQ(contents(kept("pl5_asc.txt")), QByteArray::fromStdString(bodies[2]));
}

// The server answers normally but with an HTML page, so the failure comes from the content and not
// from the connection.
TEST_F(KeptDownloadTest, AFailedDownloadLeavesTheKeptFeedAlone) {
    LocalHttpServer server([](httplib::Server& s) {
        s.Get("/pl5_asc.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>\n<body>维护中</body>\n</html>\n", "text/html");
        });
    });
    use_server(server.base_url());
    // QFile does not create missing parent folders, so the folder has to exist before yesterday's
    // file can be written.
    ASSERT_TRUE(QDir(data_dir.path()).mkpath(QStringLiteral("draws")));
    const QByteArray yesterday = QByteArray::fromStdString(feed_of(LotteryKind::P5, {2024001}));
    QFile file(kept("pl5_asc.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(yesterday);
    // Closing flushes the old feed to disk, so the download meets a complete file.
    file.close();

    press_and_wait("update_p5_button", 1);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Error);
    EXPECT_EQ(contents(kept("pl5_asc.txt")), yesterday);
}

TEST_F(KeptDownloadTest, AFeedThatCannotBeKeptIsOneLineOnStandardErrorAndTheDownloadStillSucceeds) {
    const std::string body = feed_of(LotteryKind::D3, {2024001, 2024002, 2024003});
    LocalHttpServer server([&](httplib::Server& s) { serve_feed(s, LotteryKind::D3, body); });
    use_server(server.base_url());
    // A file where the folder would go: nothing can be written below it, even as root.
    QFile blocker(QDir(data_dir.path()).filePath(QStringLiteral("draws")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Capturing starts after the window is built, so what it writes while starting is not counted
    // as part of the download.
    CapturedStandardError captured;
    press_and_wait("update_3d_button", 1);
    const QString written = captured.text();

    // Exactly one box: the failed write goes to standard error and must not raise a second one.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Info);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("成功更新 3 条3D数据记录！"));
    EXPECT_EQ(status_text(), QStringLiteral("3D数据更新成功，共3条记录"));
    ASSERT_TRUE(window->session().draws().table(LotteryKind::D3));
    EXPECT_EQ(window->session().draws().table(LotteryKind::D3)->row_count(), 3u);
    // One newline in the whole capture means one line. The next two checks pin its beginning and
    // the path it names.
    EXPECT_EQ(written.count(u'\n'), 1) << written.toStdString();
    EXPECT_TRUE(written.startsWith(QStringLiteral("保存下载的3D数据失败："))) << written.toStdString();
    EXPECT_TRUE(written.contains(kept("3d_asc.txt"))) << written.toStdString();
}

}  // namespace
}  // namespace dc::test
