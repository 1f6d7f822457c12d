#include "draws/http_fetch.h"

#include "common/compass_error.h"
#include "draws/curl_library.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

namespace dc {
namespace {

// Some servers refuse clients that do not look like a browser.
constexpr const char* request_headers[] = {
    "User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36",
    "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
    "Accept-Language: zh-CN,zh;q=0.9",
    "Connection: keep-alive",
};
constexpr long max_redirects = 10;

// The deleters carry the loaded library's functions, as nothing in it is linked.
struct EasyDeleter {
    decltype(&curl_easy_cleanup) cleanup;
    void operator()(CURL* handle) const { cleanup(handle); }
};
struct SlistDeleter {
    decltype(&curl_slist_free_all) free_all;
    void operator()(curl_slist* list) const { free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;

struct BodySink {
    QByteArray body;
    std::size_t limit = 0;
    bool over_limit = false;
};

std::size_t append_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    if (bytes > sink->limit - static_cast<std::size_t>(sink->body.size())) {
        sink->over_limit = true;
        return 0;  // anything but `bytes` makes curl stop with a write error
    }
    sink->body.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

// Through a pointer the option value passes curl.h's type-checking macro by, and curl
// reads it from the variable arguments as a long, a curl_off_t or a pointer: nothing
// else (an int above all) may be handed over.
template <typename Value>
void set_option(const CurlFunctions& curl, CURL* handle, CURLoption option, Value value) {
    static_assert(std::is_same_v<Value, long> || std::is_same_v<Value, curl_off_t> || std::is_pointer_v<Value>);
    const CURLcode code = curl.easy_setopt(handle, option, value);
    if (code != CURLE_OK)
        throw CompassError(QString::fromUtf8(curl.easy_strerror(code)));
}

HeaderList make_headers(const CurlFunctions& curl) {
    curl_slist* list = nullptr;
    for (const char* header : request_headers) {
        curl_slist* grown = curl.slist_append(list, header);
        if (!grown) {
            curl.slist_free_all(list);
            throw std::bad_alloc();
        }
        list = grown;
    }
    return HeaderList(list, SlistDeleter{curl.slist_free_all});
}

// libcurl's stall check counts whole seconds.
long stall_seconds(std::chrono::milliseconds stall) {
    const auto seconds = (std::max<std::int64_t>(stall.count(), 1) + 999) / 1000;
    return static_cast<long>(seconds);
}

void configure(const CurlFunctions& curl, CURL* handle, const QByteArray& url, const FetchLimits& limits,
               curl_slist* headers, BodySink& sink, char* error_buffer) {
    set_option(curl, handle, CURLOPT_ERRORBUFFER, error_buffer);
    set_option(curl, handle, CURLOPT_URL, url.constData());
    set_option(curl, handle, CURLOPT_PROTOCOLS_STR, "http,https");
    set_option(curl, handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set_option(curl, handle, CURLOPT_FOLLOWLOCATION, 1L);
    set_option(curl, handle, CURLOPT_MAXREDIRS, max_redirects);
    set_option(curl, handle, CURLOPT_HTTPHEADER, headers);
    set_option(curl, handle, CURLOPT_ACCEPT_ENCODING, "");  // every encoding this curl decodes
    // Worker threads must not be hit by the SIGALRM curl would use for DNS time-outs.
    set_option(curl, handle, CURLOPT_NOSIGNAL, 1L);
    set_option(curl, handle, CURLOPT_CONNECTTIMEOUT_MS,
               static_cast<long>(std::max<std::int64_t>(limits.connect_timeout.count(), 1)));
    set_option(curl, handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    set_option(curl, handle, CURLOPT_LOW_SPEED_TIME, stall_seconds(limits.stall_timeout));
    // Refuses early when the announced length is already too large; append_body checks
    // the decoded bytes, which is what a compressed or unannounced body needs.
    const auto announced_limit = std::min<std::uint64_t>(limits.max_body_bytes, std::numeric_limits<curl_off_t>::max());
    set_option(curl, handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(announced_limit));
    set_option(curl, handle, CURLOPT_WRITEFUNCTION, &append_body);
    set_option(curl, handle, CURLOPT_WRITEDATA, static_cast<void*>(&sink));
}

QString failure_description(const CurlFunctions& curl, CURLcode code, const char* error_buffer) {
    QString text = QString::fromUtf8(error_buffer).trimmed();
    return text.isEmpty() ? QString::fromUtf8(curl.easy_strerror(code)) : text;
}

}  // namespace

void init_http_client() {
    curl_functions();
}

QString body_too_large_message(std::size_t max_body_bytes) {
    return QStringLiteral("响应内容超过 %1 字节的上限").arg(max_body_bytes);
}

HttpResponse http_get(const QString& url, const FetchLimits& limits) {
    const CurlFunctions& curl = curl_functions();
    // Declared before the handle, so they outlive it: curl holds pointers to all three.
    const HeaderList headers = make_headers(curl);
    BodySink sink;
    sink.limit = limits.max_body_bytes;
    char error_buffer[CURL_ERROR_SIZE] = {};
    const QByteArray url_bytes = url.toUtf8();
    EasyHandle handle(curl.easy_init(), EasyDeleter{curl.easy_cleanup});
    if (!handle)
        throw CompassError(QString::fromUtf8(curl.easy_strerror(CURLE_FAILED_INIT)));
    configure(curl, handle.get(), url_bytes, limits, headers.get(), sink, error_buffer);

    const CURLcode code = curl.easy_perform(handle.get());
    if (sink.over_limit || code == CURLE_FILESIZE_EXCEEDED)
        throw CompassError(body_too_large_message(limits.max_body_bytes));
    if (code != CURLE_OK)
        throw CompassError(failure_description(curl, code, error_buffer));

    HttpResponse response;
    curl.easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(sink.body);
    return response;
}

}  // namespace dc
