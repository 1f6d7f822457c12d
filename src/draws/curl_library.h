#pragma once

#include <QString>
#include <curl/curl.h>

namespace dc {

// libcurl is opened when the first download needs it, not by the loader at start-up:
// with the TLS, Kerberos, LDAP and SSH libraries it pulls in, it is two dozen of the
// program's shared libraries and most of the start-up time of a run that never goes
// online (a back-test over a saved feed, the command-line tool's --version). The header
// is still compiled against, so every call keeps its declared type; the package still
// depends on libcurl4.
//
// The members are not named after the C functions: curl.h makes curl_easy_setopt and
// curl_easy_getinfo type-checking macros under GCC, which would expand after `api.`.
struct CurlFunctions {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// The file name the loader is asked for: the ABI the header describes. On Windows the DLL
// that ships beside the executable.
#if defined(_WIN32)
inline constexpr const char* curl_library_file = "libcurl.dll";
#else
inline constexpr const char* curl_library_file = "libcurl.so.4";
#endif

// The process's libcurl, opened and globally set up on the first call from any thread;
// later calls return the same functions at once. Throws CompassError when the library
// cannot be opened or set up, naming the loader's reason; every later call throws the
// same, as a download that cannot start.
const CurlFunctions& curl_functions();

// Opens `file_name` and resolves every function above without setting anything up, or
// throws CompassError with curl_load_failure_message. The library stays loaded.
CurlFunctions load_curl_functions(const char* file_name);

// The failure description of a libcurl that cannot be loaded, for `reason` as the
// loader words it.
QString curl_load_failure_message(const QString& reason);

}  // namespace dc
