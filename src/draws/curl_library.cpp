#include "draws/curl_library.h"

#include "common/compass_error.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace dc {
namespace {

#if defined(Q_OS_WIN)
using LibraryHandle = HMODULE;

// The system's own wording of the last error, in the user's language, after the file or
// function it concerns: Windows, unlike dlerror(), leaves the name out.
QString loader_reason(const char* subject) {
    const QString system_text = qt_error_string(static_cast<int>(GetLastError())).trimmed();
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(subject), system_text);
}

LibraryHandle open_library(const char* file_name) {
    return LoadLibraryW(reinterpret_cast<const wchar_t*>(QString::fromUtf8(file_name).utf16()));
}

void* find_symbol(LibraryHandle library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}
#else
using LibraryHandle = void*;

QString loader_reason(const char*) {
    const char* reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QStringLiteral("未知错误");
}

LibraryHandle open_library(const char* file_name) {
    return dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
}

void* find_symbol(LibraryHandle library, const char* name) {
    return dlsym(library, name);
}
#endif

// POSIX and Windows both guarantee that a function's address survives the round trip
// through void*.
template <typename Function>
void resolve(LibraryHandle library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(find_symbol(library, name));
    if (!function)
        throw CompassError(curl_load_failure_message(loader_reason(name)));
}

struct LoadedCurl {
    CurlFunctions functions;
    QString failure;  // empty once opened and set up
};

LoadedCurl open_and_set_up() {
    LoadedCurl loaded;
    try {
        loaded.functions = load_curl_functions(curl_library_file);
    } catch (const CompassError& error) {
        loaded.failure = error.description();
        return loaded;
    }
    const CURLcode code = loaded.functions.global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK)
        loaded.failure = QString::fromUtf8(loaded.functions.easy_strerror(code));
    return loaded;
}

}  // namespace

QString curl_load_failure_message(const QString& reason) {
    return QStringLiteral("无法加载网络库 libcurl：%1").arg(reason);
}

CurlFunctions load_curl_functions(const char* file_name) {
    // Every symbol bound now, so a broken installation fails here rather than halfway
    // through a transfer; never closed, as curl keeps threads and handlers of its own.
    LibraryHandle library = open_library(file_name);
    if (!library)
        throw CompassError(curl_load_failure_message(loader_reason(file_name)));
    CurlFunctions functions;
    resolve(library, "curl_global_init", functions.global_init);
    resolve(library, "curl_easy_init", functions.easy_init);
    resolve(library, "curl_easy_setopt", functions.easy_setopt);
    resolve(library, "curl_easy_perform", functions.easy_perform);
    resolve(library, "curl_easy_getinfo", functions.easy_getinfo);
    resolve(library, "curl_easy_cleanup", functions.easy_cleanup);
    resolve(library, "curl_easy_strerror", functions.easy_strerror);
    resolve(library, "curl_slist_append", functions.slist_append);
    resolve(library, "curl_slist_free_all", functions.slist_free_all);
    return functions;
}

const CurlFunctions& curl_functions() {
    // The first caller opens and sets up the library while any other waits: the once,
    // never-concurrent global set-up libcurl asks for, whichever thread downloads first.
    static const LoadedCurl loaded = open_and_set_up();
    if (!loaded.failure.isEmpty())
        throw CompassError(loaded.failure);
    return loaded.functions;
}

}  // namespace dc
