/*
 * Runs a Python script on the host and collects its output, error text and success in a PythonRun.
 * On Linux, and on Windows without Wine, QProcess supplies all three directly. Under Wine they
 * come back through files in a temporary folder, whose names are first turned into Unix paths.
 * Whether Wine is present is decided by one lookup that both public functions share.
 */
#include "support/host_python.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace dc::test {
namespace {

#if defined(_WIN32)
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using UnixName = char* (*)(const wchar_t*);

// Wine's own export; a real Windows has none.
UnixName wine_unix_name() {
    // Looked up on the first call and kept; null means there is no Wine, which both callers test
    // for.
    static const auto unix_name = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    return unix_name;
}

// Wine starts a host program without waiting for it, so the run goes through a script that
// leaves the output and, last, the status in files, and this side waits for the status.
PythonRun run_through_files(const QStringList& arguments) {
    PythonRun run;
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString err = dir.filePath(QStringLiteral("err"));
    const QString status = dir.filePath(QStringLiteral("status"));
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON3), QStringList{QStringLiteral(TEST_SCRIPTS_DIR "/run_to_files.py"),
                                                             host_path(out), host_path(err), host_path(status)} +
                                                     arguments);
    python.waitForFinished(60000);
    // The wait above may end before the script does, so this polls every 20 ms, at most 3000 times
    // (60000 / 20).
    for (int waited = 0; !QFile::exists(status) && waited < 60000; waited += 20)
        QThread::msleep(20);
    run.out = file_bytes(out);
    run.err = file_bytes(err);
    // After a time-out there is no status file; it reads as empty, which is not "0", so the run
    // counts as failed.
    run.succeeded = file_bytes(status) == "0";
    return run;
}
#endif

}  // namespace

QString host_path(const QString& path) {
#if defined(_WIN32)
    const UnixName unix_name = wine_unix_name();
    if (!unix_name)
        return path;
    const QString native = QDir::toNativeSeparators(path);
    char* converted = unix_name(reinterpret_cast<const wchar_t*>(native.utf16()));
    if (!converted)
        return path;
    QString result = QString::fromUtf8(converted);
    // The converted name comes from the process heap, so it is freed there, and only after QString
    // has copied it.
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
#else
    return path;
#endif
}

PythonRun run_host_python(const QStringList& arguments) {
#if defined(_WIN32)
    if (wine_unix_name())
        return run_through_files(arguments);
#endif
    QProcess python;
    python.start(QStringLiteral(SYSTEM_PYTHON3), arguments);
    PythonRun run;
    // A failed start or a time-out makes waitForFinished false; the exit code means something only
    // after a normal exit.
    run.succeeded =
        python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    run.out = python.readAllStandardOutput();
    run.err = python.readAllStandardError();
    return run;
}

}  // namespace dc::test
