// The main of every test executable that makes widgets: they need an application object
// before the first widget exists.

#include "app/support/app_fonts.h"
#include "app/support/compass_application.h"
#include "draws/http_fetch.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Test discovery runs the binary outside CTest's environment; never reach for a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    dc::CompassApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    dc::init_http_client();
    dc::install_font_fallbacks();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // As in the program: download workers of finished tests may still be inside the
    // HTTP library, so static destructors must not run under them.
    std::fflush(nullptr);
    std::_Exit(status);
}
