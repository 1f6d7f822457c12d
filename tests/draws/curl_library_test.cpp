#include "draws/curl_library.h"
#include "common/compass_error.h"
#include "support/qt_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dc {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The description of a load that must fail.
std::string load_failure_of(const char* file_name) {
    try {
        load_curl_functions(file_name);
        ADD_FAILURE() << file_name << " loaded";
    } catch (const CompassError& error) {
        return error.description().toStdString();
    }
    return {};
}

// A machine without libcurl still starts; its download fails with the loader's reason.
TEST(CurlLibraryTest, NamesTheLoadersReasonWhenTheLibraryIsUnusable) {
    const struct {
        const char* name;
        const char* file_name;
        const char* reason;
    } cases[] = {
#if defined(_WIN32)
        {"no such library", "libcurl-not-installed.dll", "libcurl-not-installed.dll"},
        // Opens, but is not libcurl: the first function looked up is missing.
        {"another library", "kernel32.dll", "curl_global_init"},
#else
        {"no such library", "libcurl-not-installed.so.4", "libcurl-not-installed.so.4"},
        // Opens, but is not libcurl: the first function looked up is missing.
        {"another library", "libz.so.1", "curl_global_init"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(load_failure_of(c.file_name), AllOf(StartsWith("无法加载网络库 libcurl："), HasSubstr(c.reason)));
    }
}

}  // namespace
}  // namespace dc
