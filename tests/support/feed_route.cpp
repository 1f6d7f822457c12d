/*
 * Registers a GET route whose handler holds its own copy of the body, so the caller's string may
 * go first.
 */
#include "support/feed_route.h"

namespace dc::test {

void serve_feed(httplib::Server& server, LotteryKind kind, const std::string& body) {
    server.Get(feed_path(kind).toStdString(), [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "text/plain; charset=utf-8");
    });
}

}  // namespace dc::test
