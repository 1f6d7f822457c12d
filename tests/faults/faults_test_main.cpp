// The export fault tests need an application object before the first widget exists;
// the kill test starts this same binary again as its victim, before any of that.

#include "app/app_fonts.h"
#include "draws/http_fetch.h"
#include "history_appender.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], dc::test::append_history_flag) == 0) {
        return dc::test::append_history_forever(argv[2], argv[3]);
    }
    // Test discovery runs the binary outside CTest's environment; never reach for a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    dc::init_http_client();
    dc::install_font_fallbacks();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::fflush(nullptr);
    std::_Exit(status);
}
