#pragma once

#include "cli/cli_process.h"
#include "common/clock.h"
#include "draws/draw_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc::test {

// A working directory holding the demo feeds as files, a configuration directory of its
// own, and runs of the command line there.
// Arguments refused before anything runs, and the reason given.
struct RefusedArguments {
    QStringList arguments;
    const char* why;
};

class CliTest : public ::testing::Test {
protected:
    CliTest();

    // Status 2, the reason and where the usage is on standard error, nothing else written.
    void expect_refused(const RefusedArguments& c) const;

    QString path(const QString& name) const;
    // The demo feed of the kind, written as "3d_asc.txt", "pl3_asc.txt" or "pl5_asc.txt".
    QString feed_file(LotteryKind kind) const;
    CliRun cli(const QStringList& arguments, const QByteArray& input = {}) const;
    // The names in the working directory, the feeds left out.
    QStringList written_entries() const;

    QTemporaryDir root;
    QString work;
    QString config_home;
    QProcessEnvironment environment;
};

// The demo draw history of a kind as served by the demo server.
const QByteArray& demo_feed(LotteryKind kind);

// The table the window's download makes of a feed's bytes.
DrawTable table_of_feed(const QByteArray& feed, LotteryKind kind);

// A clock that always reads the time a report shows in its second line ("统计时间：…" or
// "验证时间：…"), so the window's path can be stamped as the command line's run was.
Clock clock_of_report(const QString& report);

QByteArray file_bytes(const QString& path);

// A workbook as openpyxl reads it (sheets, merges, widths, heights, cells with values and
// styles) in one text, every "YYYY-MM-DD HH:MM:SS" time replaced by "<time>".
QString workbook_text(const QString& path);

}  // namespace dc::test
