/*
 * Hides the platform differences in how arguments arrive and how standard streams treat bytes. The
 * streams have to be prepared before anything is read or printed, and main does so first.
 */
#include "cli/platform_console.h"

#if defined(Q_OS_WIN)
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// CommandLineToArgvW
#include <shellapi.h>
#endif

namespace dc::cli {

QStringList command_line_arguments(int argc, char* argv[]) {
    QStringList arguments;
#if defined(Q_OS_WIN)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // The pointer is null when the split fails, which leaves the list empty. Entry 0 is the
    // program's name.
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
#endif
    return arguments;
}

void prepare_standard_streams() {
#if defined(Q_OS_WIN)
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // In text mode, input would lose its CRs and could end early at a Ctrl-Z byte, which would
    // damage an XLSX read from "-".
    _setmode(_fileno(stdin), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace dc::cli
