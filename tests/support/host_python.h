#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dc::test {

// What the host's python3 printed and whether it ended with status 0.
struct PythonRun {
    bool succeeded = false;
    QByteArray out;
    QByteArray err;
};

// Runs the host's python3 (openpyxl reads and writes the workbooks of the tests) with
// `arguments`; the Windows build's tests run under Wine, which starts the host's program
// too, so file names among the arguments go through host_path first.
PythonRun run_host_python(const QStringList& arguments);

// `path` as the host's programs name it: under Wine the Unix path of a Windows one,
// elsewhere `path` itself.
QString host_path(const QString& path);

}  // namespace dc::test
