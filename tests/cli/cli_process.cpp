/*
 * Runs the executable as a child process and collects its output and exit code. The environment is
 * prepared separately, so a test can add variables before the run starts.
 */
#include "cli/cli_process.h"

#include <QProcess>

namespace dc::test {

QProcessEnvironment cli_environment(const QString& config_home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DIGIT_COMPASS_SERVER_URL", "DIGIT_COMPASS_NOTICE", "DIGIT_COMPASS_CONTACT"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_home);
    return environment;
}

CliRun run_cli(const QStringList& arguments, const QProcessEnvironment& environment, const QString& working_directory,
               const QByteArray& input) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(working_directory);
    process.start(QStringLiteral(DIGIT_COMPASS_CLI), arguments);
    CliRun run;
    // A failed start keeps exit_code at -1 and puts the reason in err, where a test's comparison
    // shows it.
    if (!process.waitForStarted(30000)) {
        run.err = "could not start: " + process.errorString().toUtf8();
        return run;
    }
    process.write(input);
    // Without this a program reading standard input to its end would wait until the timeout.
    process.closeWriteChannel();
    // QProcess drains both pipes into its own buffers while it waits.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // A crashed or killed run has no meaningful exit code, so it reports -1.
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

}  // namespace dc::test
