/*
 * Downloads feeds from an HTTP server on this machine and checks what comes back: row counts,
 * failure descriptions, the treatment of broken bytes and the status texts. A server test maps
 * paths to replies in a FeedServer, takes settings that point at it and usually hands these to
 * download(), which turns either a table or a CompassError into one comparable Outcome. The
 * fixture starts the HTTP client once, before its first test and so before worker threads exist.
 * The last two tests touch no network and compare texts alone.
 */
#include "draws/draw_download.h"
#include "common/compass_error.h"
#include "support/draw_fixture.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "support/sample_feed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <variant>

namespace dc {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

struct Reply {
    int status = 200;
    std::string body;
    std::string location = {};  // for a redirect
};

// Answers each registered path with its reply and anything else with 404. The base
// address may carry a prefix ("/html"), so one server answers a whole table of cases.
class FeedServer {
public:
    // The handler keeps this, so the object must stay where it was built.
    explicit FeedServer(std::map<std::string, Reply> replies)
        : replies_(std::move(replies)), server_([this](httplib::Server& http) {
              http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
                  answer(request, response);
              });
          }) {}

    DownloadSettings settings(const std::string& prefix = {}) const {
        DownloadSettings settings;
        // The prefix becomes part of the path requested: "/html" leads to "/html/3d_asc.txt", the
        // key its reply is stored under.
        settings.base_url = QString::fromStdString(server_.base_url() + prefix);
        settings.limits.connect_timeout = 1s;
        settings.limits.stall_timeout = 1s;
        return settings;
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response) const {
        // The lookup takes the whole path, prefix included. It needs no lock though requests may
        // overlap, because the map does not change after construction.
        const auto found = replies_.find(request.path);
        if (found == replies_.end()) {
            response.status = 404;
            return;
        }
        const Reply& reply = found->second;
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        response.set_content(reply.body, "text/plain; charset=utf-8");
    }

    // Declared ahead of server_, since members are built in this order and destroyed in reverse:
    // the handler must find the map alive for as long as the server exists.
    const std::map<std::string, Reply> replies_;
    test::LocalHttpServer server_;
};

std::string feed_of(LotteryKind kind, const std::vector<std::int64_t>& issues) {
    return test::sample_feed(kind, issues).toStdString();
}

// The row count of the downloaded table, or the failure's description.
using Outcome = std::variant<std::size_t, QString>;

// Only a CompassError becomes an Outcome. Another exception fails the calling test, or ends the
// program when it leaves a worker thread.
Outcome download(const DownloadSettings& settings, LotteryKind kind) {
    try {
        const DrawTablePtr table = download_draw_table(settings, kind);
        EXPECT_EQ(table->kind(), kind);
        return table->row_count();
    } catch (const CompassError& error) {
        return error.description();
    }
}

class DrawDownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { init_http_client(); }
};

TEST_F(DrawDownloadTest, FetchesEachKindFromItsOwnFeedPath) {
    // Each feed has a different number of rows, so a kind fetched from another's path shows up as
    // a wrong count.
    const FeedServer server({
        {"/3d_asc.txt", {200, feed_of(LotteryKind::D3, {1, 2, 3})}},
        {"/pl3_asc.txt", {200, feed_of(LotteryKind::P3, {1, 2, 3, 4})}},
        {"/pl5_asc.txt", {200, feed_of(LotteryKind::P5, {1, 2, 3, 4, 5})}},
    });
    EXPECT_EQ(download(server.settings(), LotteryKind::D3), Outcome(std::size_t{3}));
    EXPECT_EQ(download(server.settings(), LotteryKind::P3), Outcome(std::size_t{4}));
    EXPECT_EQ(download(server.settings(), LotteryKind::P5), Outcome(std::size_t{5}));
}

TEST_F(DrawDownloadTest, ReportsWhatTheServerAnswered) {
    const std::string d3_feed = feed_of(LotteryKind::D3, {2024001, 2024002, 2024003});
    const QString no_rows = QStringLiteral("未获取到有效数据");
    // Each prefix marks out one case on the shared server. "/moved" points at the reply of "/ok"
    // and so ends with its 3 rows, while "/moved-to-nothing" leads to a path with no entry, which
    // gives 404. The junk body states its length of 13 because its first byte is a zero, where a
    // plain C string would end.
    const struct {
        const char* prefix;
        LotteryKind kind;
        Reply reply;
        Outcome expected;
    } cases[] = {
        {"/ok", LotteryKind::D3, {200, d3_feed}, std::size_t{3}},
        {"/html", LotteryKind::D3, {200, "<!DOCTYPE html>\n<html>\n<body>维护中</body>\n</html>\n"}, no_rows},
        {"/empty", LotteryKind::D3, {200, ""}, no_rows},
        {"/junk", LotteryKind::D3, {200, std::string("\x00\x01\xff\xfe junk\n\x7f??", 13)}, no_rows},
        {"/missing", LotteryKind::P5, {404, "<html>Not Found</html>"}, QStringLiteral("HTTP 404")},
        // The status decides, even when the body would parse.
        {"/broken", LotteryKind::D3, {500, d3_feed}, QStringLiteral("HTTP 500")},
        {"/no-content", LotteryKind::D3, {204, ""}, QStringLiteral("HTTP 204")},
        // A byte-order mark must not cost the first line.
        {"/bom", LotteryKind::D3, {200, "\xEF\xBB\xBF" + d3_feed}, std::size_t{3}},
        {"/moved", LotteryKind::D3, {302, "", "/ok/3d_asc.txt"}, std::size_t{3}},
        {"/moved-to-nothing", LotteryKind::D3, {301, "", "/nowhere/3d_asc.txt"}, QStringLiteral("HTTP 404")},
    };
    std::map<std::string, Reply> replies;
    for (const auto& c : cases)
        replies[c.prefix + feed_path(c.kind).toStdString()] = c.reply;
    const FeedServer server(replies);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(download(server.settings(c.prefix), c.kind), c.expected);
    }
}

TEST_F(DrawDownloadTest, ParsesAroundBytesThatAreNotUtf8) {
    // Four lines go out and three rows come back, newest first: row 0 is 2024003, row 1 is
    // 2024002. A lone FF is never valid UTF-8, E4 B8 is a three-byte character cut short, and C3
    // calls for a continuation byte, which 28 is not.
    const std::string feed = feed_of(LotteryKind::D3, {2024001}) +
                             // A digit made unreadable: the row stays, the cell is missing.
                             "2024002 2024-01-02 4 \xff 6 1 2 3 4 5 6 7 8 9 10 11 12\n" +
                             // A date with a broken character: kept as text, U+FFFD in its place.
                             "2024003 2024-01-\xe4\xb8 7 8 9 1 2 3 4 5 6 7 8 9 10 11 12\n" +
                             // An issue made unreadable: the line is skipped.
                             "20240\xc3\x28 2024-01-04 1 2 3 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const FeedServer server({{"/3d_asc.txt", {200, feed}}});

    const DrawTablePtr table = download_draw_table(server.settings(), LotteryKind::D3);
    ASSERT_EQ(table->row_count(), 3u);
    EXPECT_EQ(table->row(0).issue(), 2024003);
    const QString date = test::cell_text(*table, 0, u"开奖日期");
    EXPECT_TRUE(date.startsWith(u"2024-01-") && date.endsWith(QChar(0xFFFD))) << date.toStdString();
    EXPECT_EQ(test::digit_number(table->row(0), 0), 7.0);
    EXPECT_EQ(test::digit_number(table->row(1), 0), 4.0);
    EXPECT_FALSE(test::digit_number(table->row(1), 1).has_value());
    EXPECT_EQ(table->row(1).digit(1).state, DigitCell::State::Missing);
    EXPECT_EQ(test::digit_number(table->row(1), 2), 6.0);

    // The two halves of a download, as a feed file is read: the bytes exactly as sent, and
    // from them the same table.
    const QByteArray bytes = download_feed(server.settings(), LotteryKind::D3);
    // Equality with the broken bytes still in place shows that decoding belongs to the parsing
    // half.
    EXPECT_EQ(bytes, QByteArray::fromStdString(feed));
    const DrawTable from_bytes = parse_feed_bytes(bytes, LotteryKind::D3);
    ASSERT_EQ(from_bytes.row_count(), 3u);
    EXPECT_EQ(test::cell_text(from_bytes, 0, u"开奖日期"), date);
    EXPECT_EQ(from_bytes.row(1).digit(1).state, DigitCell::State::Missing);
}

TEST_F(DrawDownloadTest, PassesOnTheNetworkFailure) {
    DownloadSettings settings;
    // Nothing listens on this port, so the connection fails and there is no HTTP status to report.
    settings.base_url = QString::fromStdString(test::local_url(test::unused_local_port()));
    const Outcome outcome = download(settings, LotteryKind::D3);
    ASSERT_TRUE(std::holds_alternative<QString>(outcome));
    EXPECT_THAT(std::get<QString>(outcome).toStdString(), HasSubstr("Couldn't connect"));
}

// "更新全部数据" runs three downloads at once, and a kind may be fetched twice at once.
TEST_F(DrawDownloadTest, RunsDownloadsSideBySide) {
    const FeedServer server({
        {"/3d_asc.txt", {200, feed_of(LotteryKind::D3, {1, 2, 3})}},
        {"/pl3_asc.txt", {200, feed_of(LotteryKind::P3, {1, 2, 3, 4})}},
        {"/pl5_asc.txt", {200, feed_of(LotteryKind::P5, {1, 2, 3, 4, 5})}},
    });
    const std::size_t expected[] = {3, 4, 5};
    // Sized before the threads start: each writes its own element, so no lock is needed, and
    // growing the vector would move elements under a running thread.
    std::vector<Outcome> outcomes(6);
    std::vector<std::thread> workers;
    // i is copied because the loop goes on changing it. Six workers over three kinds fetch each
    // kind twice: i % 3 pairs 0 with 3, 1 with 4 and 2 with 5.
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        workers.emplace_back([&, i] { outcomes[i] = download(server.settings(), all_lottery_kinds[i % 3]); });
    // The results may be read only after the joins, and the threads use server, which must still
    // exist until then.
    for (std::thread& worker : workers)
        worker.join();
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i], Outcome(expected[i % 3])) << i;
}

TEST(LotteryKindTest, IsReadBackFromItsTextOnly) {
    for (LotteryKind kind : all_lottery_kinds)
        EXPECT_EQ(kind_from_text(kind_text(kind)), kind);
    // The match is exact in case and spacing. D3 is the name used in the code, while the text is
    // 3D.
    for (const char* text : {"", "3d", "p5", " P3", "P5 ", "D3", "all"})
        EXPECT_EQ(kind_from_text(QString::fromUtf8(text)), std::nullopt) << text;
}

TEST(DownloadMessagesTest, NameTheKindAndTheOutcome) {
    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {download_started_status(LotteryKind::D3), "正在更新3D数据..."},
        {download_succeeded_status(LotteryKind::P3, 7356), "P3数据更新成功，共7356条记录"},
        {download_succeeded_message(LotteryKind::P5, 1), "成功更新 1 条P5数据记录！"},
        {download_failed_status(LotteryKind::P5), "P5数据更新失败"},
        {download_failed_message(LotteryKind::P5, QStringLiteral("HTTP 404")), "更新P5数据失败：\nHTTP 404"},
        // A description is shown as it is, even one that looks like a placeholder.
        {download_failed_message(LotteryKind::D3, QStringLiteral("100%1 %2")), "更新3D数据失败：\n100%1 %2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
}

}  // namespace
}  // namespace dc
