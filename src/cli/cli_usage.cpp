/*
 * Holds the fixed texts behind --help and --version. CommandRunner in main.cpp prints each to
 * standard output and returns exit_done, adding no newline of its own, so every text has to end
 * with one. After bad arguments, main.cpp prints only the reason and a pointer to --help. Both
 * functions merely build a string: they read no settings and touch no file, and neither depends on
 * the other having run.
 */
#include "cli/cli_usage.h"

#include "common/version.h"

namespace dc::cli {

// The text is written by hand and nothing derives it from the option parser, so a new option,
// default or suffix shows up here only when someone edits it in. The same goes for the exit
// statuses: the commands return named constants such as exit_refused, while 0, 1 and 2 are spelled
// out below. Several statements describe code elsewhere and must stay in step with it, for example
// that fetch writes a feed only once it parses, which is the order of steps in fetch_one.
QString usage_text() {
    // The compiler joins the adjacent pieces into one literal, so each output line needs its own
    // \n; without it two lines run together. No comma may stand between the pieces, since the
    // macro takes a single argument. Descriptions start after 20 characters: "  --recommend FILE"
    // takes 18 and leaves two spaces, while "  --omission-csv FILE" takes 21, so its description
    // moves to the next line. The string never passes through arg(), so a percent sign here would
    // print unchanged.
    return QStringLiteral(
        "usage:\n"
        "  digit_compass_cli stats    (--feed FILE | --server URL) --kind 3D|P3|P5 [--periods 30,100,300,1000]\n"
        "                             [--custom N] [--four-codes] [--details] [--cold] [--table] [--trend]\n"
        "                             [--out FILE] [--txt FILE] [--csv FILE] [--xlsx FILE] [--recommend FILE]\n"
        "                             [--omission-csv FILE] [--indicators-csv FILE]\n"
        "  digit_compass_cli backtest (--feed FILE | --server URL) --kind 3D|P3|P5 [--periods TEXT] [--cold]\n"
        "                             [--out FILE] [--xlsx FILE] [--chance-csv FILE] [--money-csv FILE]\n"
        "  digit_compass_cli fetch    [--server URL] --kind 3D|P3|P5|all --out DIR\n"
        "  digit_compass_cli config   [--server URL] [--notice TEXT] [--contact TEXT]\n"
        "  digit_compass_cli check    (--feed FILE | --server URL) --kind 3D|P3|P5 [--with FILE]\n"
        "  digit_compass_cli import   FILE --kind 3D|P3|P5 --out DIR\n"
        "  digit_compass_cli --help | --version\n"
        "\n"
        "The statistics and back-tests of 数位罗盘, with the window's texts and files.\n"
        "\n"
        "Draws (stats, backtest, check):\n"
        "  --feed FILE       a draw history file as \"导入数据\" reads it: the download format, CSV or\n"
        "                    XLSX; \"-\" reads standard input\n"
        "  --server URL      download it from this draw server; without --feed and --server,\n"
        "                    from the configured server (see config)\n"
        "  --kind KIND       3D, P3 or P5\n"
        "\n"
        "stats, as \"开始统计\" (the check boxes of \"统计设置\"; a switch not given is off):\n"
        "  --periods LIST    the ticked periods among 30,100,300,1000 (default all four; \"\" ticks none)\n"
        "  --custom N        tick \"自定义\" with N as its text\n"
        "  --four-codes      \"输出4码热码\"\n"
        "  --details         \"显示详细信息\" (off unless given, although the window starts with it on)\n"
        "  --cold            \"显示冷码\"\n"
        "  --table           \"显示统计表格\"\n"
        "  --trend           \"趋势对比\"\n"
        "  --out FILE        the report (the text of the result area) into FILE instead of standard output\n"
        "  --txt FILE        the TXT export\n"
        "  --csv FILE        the CSV export\n"
        "  --xlsx FILE       the Excel export\n"
        "  --recommend FILE  the list of \"号码推荐\" as \"导出推荐\" writes it (\".txt\" added to a name\n"
        "                    without extension)\n"
        "  --omission-csv FILE\n"
        "                    the tables of \"遗漏走势\" as \"导出遗漏CSV\" writes them, over the draws\n"
        "                    of the smallest period (\".csv\" added to a name without extension)\n"
        "  --indicators-csv FILE\n"
        "                    the tables of \"指标检验\" as \"导出指标CSV\" writes them, over the same\n"
        "                    draws (\".csv\" added to a name without extension)\n"
        "\n"
        "backtest, as \"开始历史验证\":\n"
        "  --periods TEXT    the text of \"验证期数\" (default 300); more than the history holds is\n"
        "                    capped, with the warning on standard error\n"
        "  --cold            \"同时验证冷码\"\n"
        "  --out FILE        the report into FILE instead of standard output\n"
        "  --xlsx FILE       the workbook of \"导出验证结果\" (\".xlsx\" added to a name without extension)\n"
        "  --chance-csv FILE\n"
        "                    the table of \"回测分析\" as \"导出对比CSV\" writes it, every window and\n"
        "                    selection beside a random pick (\".csv\" added to a name without extension)\n"
        "  --money-csv FILE  the table \"回测资金\" of \"回测分析\": each selection bought whole on every\n"
        "                    counted draw, in yuan, beside a random pick's return (\".csv\" added to a\n"
        "                    name without extension)\n"
        "\n"
        "fetch: downloads the feeds and writes them as downloaded (3d_asc.txt, pl3_asc.txt,\n"
        "  pl5_asc.txt) into DIR, each only once it parses; --kind all fetches the three.\n"
        "config: without options, lists the settings in force and where each comes from;\n"
        "  with options, writes them into the settings file.\n"
        "check: prints what \"数据检查\" lists for the table; --with FILE names the other of P3\n"
        "  and P5 (the P5 file for --kind P3, the P3 file for --kind P5) for the comparison.\n"
        "import: reads FILE as \"导入数据\" does and writes it in the download format as\n"
        "  DIR/3d_asc.txt, DIR/pl3_asc.txt or DIR/pl5_asc.txt.\n"
        "\n"
        "Nothing is written to the history file. Output is UTF-8.\n"
        "Exit status: 0 done (a warning the run goes on after, such as a refused --custom beside\n"
        "ticked periods, is on standard error, as the window shows its box and goes on; check\n"
        "exits 0 whatever it finds); 1 refused or failed, with the window's message on standard\n"
        "error; 2 bad arguments.\n");
}

// arg() belongs to the first literal alone, because the member call binds tighter than +; the
// licence text is appended untouched. Its last two pieces have no \n between them and print as one
// line. QLatin1String reads the version byte by byte as Latin-1, so a version with characters
// outside ASCII would come out garbled.
QString version_text() {
    // The first line alone is what scripts read for the version; the licence follows it as
    // GNU programs print theirs.
    return QStringLiteral("digit_compass_cli %1\n").arg(QLatin1String(project_version)) +
           QStringLiteral(
               "许可证：GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
               "本程序是自由软件：你可以在 GNU 通用公共许可证第 3 版或（你选择的）任何更新版本的"
               "条款下重新发布和修改它。本程序不提供任何担保。\n");
}

}  // namespace dc::cli
