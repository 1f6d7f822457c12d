// "fetch": the feeds written as the server sent them, each only once it parses, and the
// window's texts for each kind's outcome.

#include "cli/cli_fixture.h"
#include "draws/draw_download.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace dc {
namespace {

using test::CliRun;

// What the server answers for one path. The status is free, so a test can send an error or a 200
// whose body is no feed.
struct Route {
    int status;
    QByteArray body;
};

// Serves each path's route; anything else is 404.
class FeedServer {
public:
    // The handler captures this and reads routes_ while the server runs. routes_ is declared
    // before server_, so it is built first and destroyed last; swapping the two members would let
    // a request reach a map that does not exist.
    explicit FeedServer(std::map<std::string, Route> routes)
        : routes_(std::move(routes)), server_([this](httplib::Server& http) {
              http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
                  const auto found = routes_.find(request.path);
                  response.status = found == routes_.end() ? 404 : found->second.status;
                  if (found != routes_.end())
                      response.set_content(found->second.body.toStdString(), "text/plain");
              });
          }) {}

    QString base_url() const { return QString::fromStdString(server_.base_url()); }

private:
    const std::map<std::string, Route> routes_;
    test::LocalHttpServer server_;
};

// Keyed by the path the program requests, such as "/pl5_asc.txt", so a test can replace a single
// feed and keep the others good.
std::map<std::string, Route> demo_routes() {
    std::map<std::string, Route> routes;
    for (LotteryKind kind : all_lottery_kinds)
        routes[feed_path(kind).toStdString()] = {200, test::demo_feed(kind)};
    return routes;
}

// The line expected on standard output for one kind, with the row count taken from parsing the
// same feed in the test process.
QString succeeded(LotteryKind kind) {
    const std::size_t rows = test::table_of_feed(test::demo_feed(kind), kind).row_count();
    return download_succeeded_message(kind, rows) + u'\n';
}

using CliFetch = test::CliTest;

TEST_F(CliFetch, WritesEveryFeedAsSentIntoANewDirectory) {
    const FeedServer server(demo_routes());
    // Neither folder of the relative path exists yet, so the run has to make both below the
    // working directory.
    const CliRun run = cli({"fetch", "--server", server.base_url(), "--kind", "all", "--out", "下载/今晚"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    // The messages must come in the order 3D, P3, P5.
    EXPECT_EQ(run.out_text(), succeeded(LotteryKind::D3) + succeeded(LotteryKind::P3) + succeeded(LotteryKind::P5));
    const QDir out(path("下载/今晚"));
    EXPECT_EQ(out.entryList(QDir::Files, QDir::Name), (QStringList{"3d_asc.txt", "pl3_asc.txt", "pl5_asc.txt"}));
    for (LotteryKind kind : all_lottery_kinds)
        EXPECT_EQ(test::file_bytes(out.filePath(feed_path(kind).mid(1))), test::demo_feed(kind));
}

// A kind that fails leaves no file and the window's error text; the others are written.
TEST_F(CliFetch, AFailedKindWritesNothingAndTheOthersGoOn) {
    // Two of the bodies arrive with status 200 and fail only because no draw can be parsed from
    // them; the 404 fails on its status.
    const struct {
        const char* name;
        Route p5_route;
        const char* error;
    } cases[] = {
        {"an HTML page", {200, "<!DOCTYPE html>\n<html><body>维护中</body></html>\n"}, "未获取到有效数据"},
        {"a missing feed", {404, "gone"}, "HTTP 404"},
        {"header lines only", {200, "开奖期号 开奖日期 开奖号码\n期号 日期\n"}, "未获取到有效数据"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, Route> routes = demo_routes();
        routes["/pl5_asc.txt"] = c.p5_route;
        const FeedServer server(routes);
        // The cases share one directory name. Files left by the case before would let the listing
        // below pass even if this run wrote nothing.
        QDir(path("out")).removeRecursively();
        const CliRun run = cli({"fetch", "--server", server.base_url(), "--kind", "all", "--out", "out"});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err_text(), QStringLiteral("更新P5数据失败：\n") + QString::fromUtf8(c.error) + u'\n');
        EXPECT_EQ(run.out_text(), succeeded(LotteryKind::D3) + succeeded(LotteryKind::P3));
        EXPECT_EQ(QDir(path("out")).entryList(QDir::Files, QDir::Name), (QStringList{"3d_asc.txt", "pl3_asc.txt"}));
    }
}

// Into an existing empty directory, so the file found there can only be the one fetched.
TEST_F(CliFetch, OneKindFromTheConfiguredServer) {
    const FeedServer server(demo_routes());
    // The command has no --server, so the address must come from this variable.
    environment.insert("DIGIT_COMPASS_SERVER_URL", server.base_url());
    ASSERT_TRUE(QDir(work).mkdir(QStringLiteral("empty")));
    const CliRun run = cli({"fetch", "--kind", "P3", "--out", "empty"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out_text(), succeeded(LotteryKind::P3));
    EXPECT_EQ(QDir(path("empty")).entryList(QDir::Files, QDir::Name), QStringList{"pl3_asc.txt"});
    EXPECT_EQ(test::file_bytes(path("empty/pl3_asc.txt")), test::demo_feed(LotteryKind::P3));
}

// Nothing to write, nothing made: neither the directory nor the folders above it.
TEST_F(CliFetch, WhenEveryDownloadFailsNoDirectoryIsMade) {
    // The three kinds fail in different ways: 3D by its 404, P3 by a page without draws, and P5
    // because its path has no route and so gets 404 too.
    const FeedServer server({{"/3d_asc.txt", {404, "gone"}}, {"/pl3_asc.txt", {200, "<html></html>\n"}}});
    const CliRun run = cli({"fetch", "--server", server.base_url(), "--kind", "all", "--out", "新的/今晚"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err_text(), QStringLiteral("更新3D数据失败：\nHTTP 404\n"
                                             "更新P3数据失败：\n未获取到有效数据\n"
                                             "更新P5数据失败：\nHTTP 404\n"));
    EXPECT_EQ(run.out, "");
    // Checking the upper folder is enough, as "今晚" cannot exist without it.
    EXPECT_FALSE(QFileInfo::exists(path("新的"))) << written_entries().join(u' ').toStdString();
}

TEST_F(CliFetch, ADirectoryThatCannotBeMadeStopsBeforeDownloading) {
    // A regular file stands where a parent folder is needed, so making "taken/out" fails with "Not
    // a directory".
    QFile blocker(path("taken"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Nothing listens on this port, so a download attempt would add connection errors. Standard
    // error holding just the directory message shows that none was reported.
    const CliRun run = cli({"fetch", "--server", test::local_url(test::unused_local_port()).c_str(), "--kind", "all",
                            "--out", "taken/out"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err_text(), QStringLiteral("无法创建目录“taken/out”：Not a directory\n"));
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace dc
