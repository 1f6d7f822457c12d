#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>

namespace dc {

// Opens and sets up the HTTP client library now rather than on the first http_get,
// from any thread; later calls do nothing. Throws CompassError when it cannot be loaded.
void init_http_client();

// How patient a request is, and how much it will take. All limits are injectable so
// tests need not wait or send much.
struct FetchLimits {
    std::chrono::milliseconds connect_timeout{15000};
    // The longest wait for more data once connected; the transfer as a whole has no limit.
    // Whole seconds only: a shorter or fractional value is rounded up.
    std::chrono::milliseconds stall_timeout{15000};
    // A body larger than this (after any content decoding) fails instead of filling memory.
    std::size_t max_body_bytes = std::size_t{64} * 1024 * 1024;
};

struct HttpResponse {
    long status = 0;  // the status of the final response, after redirects
    QByteArray body;  // after transfer and content decoding
};

// GETs an http or https URL with the browser-like headers the draw server expects,
// following up to 10 redirects to http or https only. Any status is a response; only
// the transfer itself can fail. Throws CompassError with the client's own description
// of the failure (refused connection, time-out, unknown host, redirect loop) or with
// a message naming the body limit, or, when the library cannot be loaded, with
// curl_load_failure_message. Each call uses a handle of its own, so any number
// of threads may fetch at once.
HttpResponse http_get(const QString& url, const FetchLimits& limits);

// The failure description of a body over the limit.
QString body_too_large_message(std::size_t max_body_bytes);

}  // namespace dc
