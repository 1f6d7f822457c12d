// Every refusal and failure: the text of the window's box on standard error, exit status 1,
// and whatever the window would still have produced. A warning the run goes on after is
// no failure.

#include "cli/cli_fixture.h"
#include "common/compass_error.h"
#include "common/limited_read.h"
#include "draws/import/draw_import.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace dc {
namespace {

using test::CliRun;

// The cases fill these fields by position, so one that sets `out_prefix` has to spell out
// `error_is_prefix` before it. The defaults describe the common case: the error text is known in
// full, standard output stays empty and nothing is fed in.
struct RefusalCase {
    const char* name;
    QStringList arguments;
    QString error;  // the whole of standard error, or its beginning when `error_is_prefix`
    bool error_is_prefix = false;
    const char* out_prefix = "";  // what standard output begins with ("" for nothing at all)
    QByteArray input = {};
};

// The window's box for a file "导入数据" refuses, with the reason the import gives.
QString import_refusal(LotteryKind kind, const QString& file) {
    // The file is imported here only to learn the reason. Should the import succeed, the marker
    // returned below matches no real message, so the test fails with a readable difference.
    try {
        import_draw_file(file, kind);
    } catch (const CompassError& error) {
        return import_failed_message(kind, error.description()) + u'\n';
    }
    return QStringLiteral("<imported>");
}

class CliRefusals : public test::CliTest {
protected:
    CliRefusals() {
        // The directory stands where a file is expected, and page.html serves both as a feed that
        // is no feed and as a file where a directory is wanted. The loop below expects exactly
        // these two entries after each run.
        QDir().mkpath(path("a_directory"));
        QFile page(path("page.html"));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<!DOCTYPE html>\n<html><body>维护中</body></html>\n");
    }
};

TEST_F(CliRefusals, ShowTheWindowsTextAndExitWithOne) {
    // The server answers 404 to every path, so the download reaches a working server that lacks
    // the feed. It has to live until the last case has run.
    const test::LocalHttpServer missing_feeds([](httplib::Server& http) {
        http.Get(".*", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    });
    const QString missing_server = QString::fromStdString(missing_feeds.base_url());
    // Nothing listens on this port, so connecting itself fails, unlike the 404 case.
    const QString no_server = QString::fromStdString(test::local_url(test::unused_local_port()));
    const QStringList stats_3d{"stats", "--feed", "3d_asc.txt", "--kind", "3D"};
    const QStringList backtest_p5{"backtest", "--feed", "pl5_asc.txt", "--kind", "P5"};
    const char* report_3d = "【3D数据统计结果】";
    const char* backtest_report = "【P5历史验证结果】";

    // A refused custom period is dropped and the run goes on to look for other periods. With
    // --periods empty none is left, so those cases show two messages in that order. 30.0 and 12.5
    // count as malformed and not as too small, since only whole numbers are read. Where only an
    // export fails, the report is still expected on standard output. A failing --out leaves
    // standard output empty, because the report was meant for the file.
    const RefusalCase cases[] = {
        {"no period ticked", stats_3d + QStringList{"--periods", ""}, "请至少选择一种统计期数！\n"},
        {"custom 0 alone", stats_3d + QStringList{"--periods", "", "--custom", "0"},
         "自定义期数必须大于0！\n请至少选择一种统计期数！\n"},
        {"custom -5 alone", stats_3d + QStringList{"--periods", "", "--custom", "-5"},
         "自定义期数必须大于0！\n请至少选择一种统计期数！\n"},
        {"custom 30.0 alone", stats_3d + QStringList{"--periods", "", "--custom", "30.0"},
         "请输入有效的期数！\n请至少选择一种统计期数！\n"},
        {"back-test of 0", backtest_p5 + QStringList{"--periods", "0"}, "验证期数必须大于0！\n"},
        {"back-test of -5", backtest_p5 + QStringList{"--periods", "-5"}, "验证期数必须大于0！\n"},
        {"back-test of nothing", backtest_p5 + QStringList{"--periods", ""}, "请输入有效的验证期数！\n"},
        {"back-test of 12.5", backtest_p5 + QStringList{"--periods", "12.5"}, "请输入有效的验证期数！\n"},
        {"a missing feed file",
         {"stats", "--feed", "missing.txt", "--kind", "3D"},
         "导入3D数据失败：\n无法读取“missing.txt”：文件不存在\n"},
        {"a feed file that is a directory",
         {"stats", "--feed", "a_directory", "--kind", "3D"},
         "导入3D数据失败：\n无法读取“a_directory”：这是一个文件夹，不是文件\n"},
        {"a feed file that is an HTML page",
         {"stats", "--feed", "page.html", "--kind", "P3"},
         import_refusal(LotteryKind::P3, path("page.html"))},
        {"empty standard input",
         {"backtest", "--feed", "-", "--kind", "P5"},
         import_refusal(LotteryKind::P5, "/dev/null")},
#if !defined(_WIN32)
        {"an endless device",
         {"check", "--feed", "/dev/zero", "--kind", "P3"},
         import_failed_message(LotteryKind::P3, input_too_large_reason()) + u'\n'},
#endif
        {"a comparison file that is missing",
         {"check", "--feed", "pl3_asc.txt", "--kind", "P3", "--with", "missing.txt"},
         "导入P5数据失败：\n无法读取“missing.txt”：文件不存在\n"},
        {"an import of a missing file",
         {"import", "missing.txt", "--kind", "3D", "--out", "imported"},
         "导入3D数据失败：\n无法读取“missing.txt”：文件不存在\n"},
        {"an import into a file's place",
         {"import", "3d_asc.txt", "--kind", "3D", "--out", "page.html"},
         "无法创建目录",
         true},
        {"a feed missing on the server",
         {"backtest", "--server", missing_server, "--kind", "P5"},
         "更新P5数据失败：\nHTTP 404\n"},
        {"no server", {"stats", "--server", no_server, "--kind", "3D"}, "更新3D数据失败：\nFailed to connect to", true},
        {"a report file that cannot be written", stats_3d + QStringList{"--out", "missing/r.txt"},
         "无法写入“missing/r.txt”：所在的文件夹不存在\n"},
        {"a CSV in place of a directory", stats_3d + QStringList{"--csv", "a_directory"},
         "导出失败：\n无法写入“a_directory”：这是一个文件夹，不是文件\n", false, report_3d},
        // The workbook's writer prints nothing of its own: one line says what failed.
        {"a workbook that cannot be saved", stats_3d + QStringList{"--xlsx", "missing/r.xlsx"},
         "保存Excel文件失败：无法写入“missing/r.xlsx”：所在的文件夹不存在\n", false, report_3d},
        {"a workbook in place of a directory", stats_3d + QStringList{"--xlsx", "a_directory"},
         "保存Excel文件失败：无法写入“a_directory”：这是一个文件夹，不是文件\n", false, report_3d},
        {"recommendations that cannot be written", stats_3d + QStringList{"--recommend", "missing/t.txt"},
         "导出推荐号码失败：\n无法写入“missing/t.txt”：所在的文件夹不存在\n", false, report_3d},
        {"a validation workbook that cannot be written", backtest_p5 + QStringList{"--xlsx", "missing/v.xlsx"},
         "导出失败：\n无法写入“missing/v.xlsx”：所在的文件夹不存在\n", false, backtest_report},
        {"a comparison CSV that cannot be written", backtest_p5 + QStringList{"--chance-csv", "missing/c.csv"},
         "导出失败：\n无法写入“missing/c.csv”：所在的文件夹不存在\n", false, backtest_report},
        {"a money CSV that cannot be written", backtest_p5 + QStringList{"--money-csv", "missing/m.csv"},
         "导出失败：\n无法写入“missing/m.csv”：所在的文件夹不存在\n", false, backtest_report},
        {"an omission CSV that cannot be written", stats_3d + QStringList{"--omission-csv", "missing/o.csv"},
         "导出失败：\n无法写入“missing/o.csv”：所在的文件夹不存在\n", false, report_3d},
        {"an indicator CSV that cannot be written", stats_3d + QStringList{"--indicators-csv", "missing/i.csv"},
         "导出失败：\n无法写入“missing/i.csv”：所在的文件夹不存在\n", false, report_3d},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = cli(c.arguments, c.input);
        EXPECT_EQ(run.exit_code, 1);
        const QString& error = c.error;
        const QString shown = run.err_text();
        // A prefix is compared where the rest of the message is not fixed here, such as the
        // connection error's details. The final line end is still required, so a message that
        // breaks off is noticed.
        if (c.error_is_prefix)
            EXPECT_TRUE(shown.startsWith(error) && shown.endsWith(u'\n')) << run.err.toStdString();
        else
            EXPECT_EQ(shown, error);
        // An empty prefix means that nothing at all may be printed. It needs this branch of its
        // own because startsWith() is true for an empty text and would let any output pass.
        if (*c.out_prefix == '\0')
            EXPECT_EQ(run.out, "");
        else
            EXPECT_TRUE(run.out_text().startsWith(QString::fromUtf8(c.out_prefix))) << run.out.left(200).toStdString();
        // The feeds are already left out, so just the two entries from the constructor may remain.
        // This shows that no failed run leaves a partial file, and that the import of a missing
        // file does not create its directory "imported".
        EXPECT_EQ(written_entries(), (QStringList{"a_directory", "page.html"}));
    }
}

// An input without end, from a pipe: reading stops at the limit with the reason, as
// /dev/zero above does for a device.
TEST_F(CliRefusals, AnEndlessPipeStopsAtTheLimit) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
    const QString fifo = path("endless");
    // Mode 0600 lets this user both read and write the pipe, which the program and the shell need.
    // Without the pipe the shell's redirection would make an ordinary file and fill it without
    // end, so the test stops if it cannot be created.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The shell opens the pipe after it starts, so nothing waits for a reader here.
    QProcess writer;
    // The word after the script becomes $0, so the path reaches the shell as an argument and needs
    // no quoting inside the script. exec puts yes in the shell's own process, so that kill() below
    // hits the writer and not just a parent shell.
    writer.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec yes > \"$0\""), fifo});
    const CliRun run = cli({"stats", "--feed", fifo, "--kind", "3D"});
    // Once the reader is gone, yes ends by itself at its next write. The kill is for a run that
    // never opened the pipe, where the shell would still be waiting in its open. Waiting
    // afterwards makes sure the process has ended before the QProcess is destroyed.
    writer.kill();
    writer.waitForFinished();
    EXPECT_EQ(run.exit_code, 1);
    // The reason is the one an endless device gets, so the limit counts the bytes read and does
    // not rely on a size known beforehand, which a pipe does not have.
    EXPECT_EQ(run.err_text(), import_failed_message(LotteryKind::D3, input_too_large_reason()) + u'\n');
    EXPECT_EQ(run.out, "");
#endif
}

// As in the window, the ticked periods are still reported after the box of a refused
// custom period: the run went on, so it ends with 0 and the box's text on standard error.
TEST_F(CliRefusals, AWarningTheRunGoesOnAfterEndsWithZero) {
    // Each case leaves at least one valid period beside the refused one, either named through
    // --periods or ticked by default. That is the whole difference from the cases above that end
    // with 1.
    const struct {
        const char* name;
        QStringList arguments;
        const char* warning;
    } cases[] = {
        {"custom abc beside 30", {"--periods", "30", "--custom", "abc"}, "请输入有效的期数！\n"},
        {"custom beyond 64 bits beside the defaults", {"--custom", "99999999999999999999"}, "请输入有效的期数！\n"},
        {"custom 0 beside 100", {"--periods", "100", "--custom", "0"}, "自定义期数必须大于0！\n"},
    };
    // The number of twenty nines lies beyond the largest signed 64-bit value, about 9.22e18, so it
    // cannot be read and gets the message for malformed input. 0 can be read and gets the one
    // about the range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = cli(QStringList{"stats", "--feed", "3d_asc.txt", "--kind", "3D"} + c.arguments);
        EXPECT_EQ(run.exit_code, 0);
        // The warning must be all there is on standard error, so the message about no period being
        // chosen may not follow it here.
        EXPECT_EQ(run.err, c.warning);
        EXPECT_TRUE(run.out_text().startsWith(QStringLiteral("【3D数据统计结果】"))) << run.out.left(200).toStdString();
    }
}

}  // namespace
}  // namespace dc
