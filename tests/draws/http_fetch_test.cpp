/*
 * Runs http_get against small servers on the local machine and checks the response it returns or
 * the CompassError it throws. Routes are registered on a LocalHttpServer, the address is built
 * from its base_url(), and short limits make a hang end soon. Tests that expect a failure go
 * through failure_of, which turns the exception into its text for matching. Route handlers share
 * local variables with the test body, so those are declared ahead of the server and, where a
 * handler writes to them, guarded by a mutex.
 */
#include "draws/http_fetch.h"
#include "common/compass_error.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace dc {
namespace {

using namespace std::chrono_literals;
using test::LocalHttpServer;
using ::testing::AnyOf;
using ::testing::HasSubstr;

// Short limits so the failure cases end within a second or two.
FetchLimits quick_limits() {
    FetchLimits limits;
    // The connect limit ends the case of a connection that never completes; the stall limit ends
    // the one where the server accepts but sends nothing.
    limits.connect_timeout = 500ms;
    limits.stall_timeout = 1s;
    return limits;
}

// Plain concatenation, so the path must bring its own leading slash.
QString url(const std::string& base, const char* path) {
    return QString::fromStdString(base) + QString::fromUtf8(path);
}

// The failure description of a fetch that must fail.
QString failure_of(const QString& target, const FetchLimits& limits = quick_limits()) {
    // A fetch that succeeds is recorded as a failure without stopping the test, and the empty
    // string returned below then misses the caller's matcher too. Exceptions of other types are
    // not caught here; they reach GoogleTest and fail the test.
    try {
        const HttpResponse response = http_get(target, limits);
        ADD_FAILURE() << "fetch succeeded with status " << response.status;
    } catch (const CompassError& error) {
        return error.description();
    }
    return {};
}

class HttpFetchTest : public ::testing::Test {
protected:
    // RedirectTest inherits this, and GoogleTest runs it once for each suite, so
    // init_http_client() is called twice when both suites run in one process.
    static void SetUpTestSuite() { init_http_client(); }
};

TEST_F(HttpFetchTest, SendsTheBrowserHeadersOnceEach) {
    // Both variables are captured by reference and must outlive the server, which is why they are
    // declared before it: locals are destroyed in reverse order.
    std::mutex mutex;
    std::optional<httplib::Headers> received;
    LocalHttpServer server([&](httplib::Server& http) {
        http.Get("/feed", [&](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            received = request.headers;
            response.set_content("ok", "text/plain");
        });
    });
    const HttpResponse response = http_get(url(server.base_url(), "/feed"), quick_limits());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "ok");

    // The handler writes the headers while serving the request, so the test body takes the same
    // lock before it reads them.
    std::lock_guard lock(mutex);
    ASSERT_TRUE(received.has_value());
    const std::pair<const char*, const char*> expected[] = {
        {"User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36"},
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Language", "zh-CN,zh;q=0.9"},
        {"Connection", "keep-alive"},
    };
    for (const auto& [name, value] : expected) {
        // The headers are a multimap, so a name sent twice counts as 2. The fatal check also keeps
        // the find() below from dereferencing end() when the name is absent.
        SCOPED_TRACE(name);
        // Once each: our values replace curl's own User-Agent and Accept, not add to them.
        ASSERT_EQ(received->count(name), 1u);
        EXPECT_EQ(received->find(name)->second, value);
    }
    ASSERT_EQ(received->count("Accept-Encoding"), 1u);
    // Just the gzip part is checked, so the test holds whatever other encodings are offered beside
    // it.
    EXPECT_THAT(received->find("Accept-Encoding")->second, HasSubstr("gzip"));
}

// The test server compresses text bodies for clients that accept it; the body handed
// back must be the decoded text.
TEST_F(HttpFetchTest, DecodesACompressedBody) {
    const std::string text(20000, 'x');
    std::mutex mutex;
    std::string encoding;
    LocalHttpServer server([&](httplib::Server& http) {
        http.Get("/feed", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(text, "text/plain");
        });
        // The encoding is read in the post-routing hook because the route handler returns before
        // the server has compressed the body and set the header.
        http.set_post_routing_handler([&](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            encoding = response.get_header_value("Content-Encoding");
        });
    });
    const HttpResponse response = http_get(url(server.base_url(), "/feed"), quick_limits());
    EXPECT_EQ(response.body.toStdString(), text);
    std::lock_guard lock(mutex);
    // Without this check the body comparison would also pass for a plain response, with no
    // decoding done at all.
    EXPECT_FALSE(encoding.empty()) << "the server did not compress; the test proves nothing";
}

// An HTTP error status is not a network failure: http_get returns it with its body and does not
// throw, so callers have to look at the status themselves.
TEST_F(HttpFetchTest, ReturnsErrorStatusesAsResponses) {
    LocalHttpServer server([](httplib::Server& http) {
        http.Get("/gone", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<html>gone</html>", "text/html");
        });
    });
    const HttpResponse response = http_get(url(server.base_url(), "/gone"), quick_limits());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "<html>gone</html>");
}

class RedirectTest : public HttpFetchTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each redirect test gets its own
    // server with these routes.
    LocalHttpServer server{[](httplib::Server& http) {
        http.Get("/target", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("arrived", "text/plain");
        });
        http.Get("/moved",
                 [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/target", 301); });
        // Two hops: 302 to /moved, then 301 to /target.
        http.Get("/moved-twice",
                 [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/moved", 302); });
        // Redirects to itself, so only a limit on the number of hops ends the fetch.
        http.Get("/loop",
                 [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop", 302); });
        http.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
            // curl would follow an ftp redirect by default; nothing listens there, so only the
            // protocol rule gives this failure its wording.
            const int port = test::unused_local_port();
            response.set_redirect("ftp://127.0.0.1:" + std::to_string(port) + "/feed", 302);
        });
    }};
};

TEST_F(RedirectTest, FollowsRedirectsToTheFinalResponse) {
    for (const char* path : {"/moved", "/moved-twice"}) {
        SCOPED_TRACE(path);
        const HttpResponse response = http_get(url(server.base_url(), path), quick_limits());
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "arrived");
    }
}

TEST_F(RedirectTest, GivesUpOnARedirectLoop) {
    // The number in the text is the redirect limit http_get works with; changing that limit
    // changes this wording.
    EXPECT_THAT(failure_of(url(server.base_url(), "/loop")).toStdString(),
                HasSubstr("Maximum (10) redirects followed"));
}

TEST_F(RedirectTest, RefusesARedirectToAnotherProtocol) {
    EXPECT_THAT(failure_of(url(server.base_url(), "/to-ftp")).toStdString(), HasSubstr("Protocol \"ftp\""));
}

// Each failure carries curl's own description; the check is on the part that names the
// cause, since curl words some causes more than one way.
TEST_F(HttpFetchTest, ReportsNetworkFailuresInCurlsWords) {
    // The listeners are held for the whole test, since the cases below connect to their addresses
    // as the loop runs.
    const test::SilentListener silent;
    const test::FullListener full;
    const struct {
        const char* name;
        QString target;
        ::testing::Matcher<std::string> cause;
    } cases[] = {
        {"nothing listens", QString::fromStdString(test::local_url(test::unused_local_port())),
         HasSubstr("Couldn't connect to server")},
        {"connection never completes", QString::fromStdString(full.base_url()),
         AnyOf(HasSubstr("Timeout"), HasSubstr("timeout"))},
        {"server never answers", QString::fromStdString(silent.base_url()), HasSubstr("Operation too slow")},
        {"scheme other than http", QStringLiteral("ftp://127.0.0.1/3d_asc.txt"), HasSubstr("Protocol \"ftp\"")},
        {"malformed address", QStringLiteral("http://"), HasSubstr("URL")},
    };
    for (const auto& c : cases) {
        // The trace names the case, because the same check line serves all of them.
        SCOPED_TRACE(c.name);
        EXPECT_THAT(failure_of(c.target).toStdString(), c.cause);
    }
}

TEST_F(HttpFetchTest, RefusesABodyOverTheLimit) {
    // At 4096 bytes the body is four times the limit set below. The handlers refer to it, so it is
    // declared before the server.
    const std::string big(4096, 'x');
    LocalHttpServer server([&](httplib::Server& http) {
        // The length is announced up front.
        http.Get("/announced", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(big, "application/octet-stream");
        });
        // The length shows only as the chunks arrive.
        http.Get("/chunked", [&](const httplib::Request&, httplib::Response& response) {
            // The provider runs after the route handler has returned, so it may refer to variables
            // of the test body but not to locals of the handler.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [&](std::size_t, httplib::DataSink& sink) {
                                                      sink.write(big.data(), big.size());
                                                      sink.done();
                                                      return true;
                                                  });
        });
        // Small on the wire, large once decoded.
        http.Get("/compressed", [&](const httplib::Request&, httplib::Response& response) {
            // A text type, which the server compresses. 4096 equal letters shrink to far less than
            // 1024 bytes, so this body is refused only if the limit counts decoded bytes.
            response.set_content(big, "text/plain");
        });
        http.Get("/fits", [&](const httplib::Request&, httplib::Response& response) {
            // Exactly the limit, 1024 of 1024 bytes: the limit itself is still allowed.
            response.set_content(big.substr(0, 1024), "application/octet-stream");
        });
    });
    FetchLimits limits = quick_limits();
    limits.max_body_bytes = 1024;
    for (const char* path : {"/announced", "/chunked", "/compressed"}) {
        SCOPED_TRACE(path);
        // The whole description is compared, so all three ways of exceeding the limit must give
        // the same message, whether the size is known in advance or found on arrival.
        EXPECT_EQ(failure_of(url(server.base_url(), path), limits), body_too_large_message(1024));
    }
    EXPECT_EQ(http_get(url(server.base_url(), "/fits"), limits).body.size(), 1024);
    EXPECT_EQ(body_too_large_message(1024), "响应内容超过 1024 字节的上限");
}

}  // namespace
}  // namespace dc
