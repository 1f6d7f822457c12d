#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace dc::test {

// How one run of digit_compass_cli ended.
struct CliRun {
    int exit_code = -1;
    QByteArray out;  // standard output
    QByteArray err;  // standard error

    QString out_text() const { return QString::fromUtf8(out); }
    QString err_text() const { return QString::fromUtf8(err); }
};

// The environment of every run: this process's, without the settings variables, and with
// its own empty configuration directory, so no setting of the machine leaks in.
QProcessEnvironment cli_environment(const QString& config_home);

// Runs the built executable in `working_directory` with `arguments`, feeding `input` to its
// standard input, and waits for it to end.
CliRun run_cli(const QStringList& arguments, const QProcessEnvironment& environment, const QString& working_directory,
               const QByteArray& input = {});

}  // namespace dc::test
