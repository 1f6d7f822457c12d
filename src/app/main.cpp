#include "app/dialogs/dialogs.h"
#include "app/support/allocator_policy.h"
#include "app/support/app_fonts.h"
#include "app/support/chinese_translations.h"
#include "app/support/compass_application.h"
#include "app/window/main_window.h"
#include "settings/app_settings.h"
#include "settings/data_dir.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    dc::fix_allocator_thresholds();
    dc::CompassApplication app(argc, argv);
    // Qt takes the C library locale from the environment; number formatting inside the
    // libraries (workbooks, feeds) must not pick up a comma as decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // Without the file the window still works, with Qt's English on its standard buttons.
    dc::install_chinese_translations(app);

    dc::QtDialogs dialogs;
    const dc::DataDirChoice data_dir = dc::choose_process_data_dir();
    if (!data_dir.usable()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(data_dir.failure));
#if defined(Q_OS_WIN)
        // A window program on Windows has no console to show standard error in.
        dialogs.error(nullptr, QStringLiteral("数位罗盘"), data_dir.failure);
#endif
        return EXIT_FAILURE;
    }

    dc::install_font_fallbacks();
    dc::MainWindow window(dc::load_app_settings(), data_dir.directory, dialogs);
    window.show();
    const int status = app.exec();

    // Download and validation workers are detached and may still be inside the HTTP
    // library or holding tables. Running static destructors under them would crash, and
    // nothing needs saving at exit, so leave without them.
    std::fflush(nullptr);
    std::_Exit(status);
}
