/*
 * Gives the command line tests a temporary directory with the demo feeds in it, starts the program
 * there, and turns what it wrote into values that can be compared. The constructor lays out the
 * directory, cli() runs with it as the working directory, and written_entries() then tells which
 * names the run added. The free functions make the other side of a comparison: the table of a
 * feed, a clock stopped at the time a report shows, and the contents of files and workbooks. Times
 * are the one thing two runs cannot share, so they are either pinned or masked.
 */
#include "cli/cli_fixture.h"

#include "demo_feed.h"
#include "draws/draw_download.h"
#include "support/workbook_dump.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <map>

namespace dc::test {
namespace {

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// These must stay the names that feed_file() gives, because written_entries() subtracts them
// literally. A feed missing from this list would show up as something the command wrote.
const QStringList feed_names{QStringLiteral("3d_asc.txt"), QStringLiteral("pl3_asc.txt"),
                             QStringLiteral("pl5_asc.txt")};

}  // namespace

// The initialisers build on each other: work and config_home need root, and environment needs
// config_home. They run in the order the members are declared in the class, so that order has to
// be kept.
CliTest::CliTest()
    : work(root.filePath(QStringLiteral("work"))), config_home(root.filePath(QStringLiteral("config"))),
      environment(cli_environment(config_home)) {
    QDir().mkpath(work);
    for (LotteryKind kind : all_lottery_kinds)
        write_file(feed_file(kind), demo_feed(kind));
}

QString CliTest::path(const QString& name) const {
    return QDir(work).filePath(name);
}

QString CliTest::feed_file(LotteryKind kind) const {
    // feed_path() starts with a slash, as in "/3d_asc.txt". Dropping it leaves a plain name inside
    // the working directory.
    return path(feed_path(kind).mid(1));
}

CliRun CliTest::cli(const QStringList& arguments, const QByteArray& input) const {
    return run_cli(arguments, environment, work, input);
}

QStringList CliTest::written_entries() const {
    // Hidden entries and directories count too, so a leftover temporary file is noticed. Sorting
    // by name lets tests compare with a fixed list.
    QStringList names = QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& feed : feed_names)
        names.removeOne(feed);
    return names;
}

const QByteArray& demo_feed(LotteryKind kind) {
    // The feeds of all kinds are made once, on the first call, and live until the process ends, so
    // the returned reference stays valid.
    static const std::map<LotteryKind, QByteArray> feeds = [] {
        std::map<LotteryKind, QByteArray> made;
        for (LotteryKind kind : all_lottery_kinds)
            made[kind] = QByteArray::fromStdString(demo::make_feed(kind_text(kind).toStdString()));
        return made;
    }();
    return feeds.at(kind);
}

DrawTable table_of_feed(const QByteArray& feed, LotteryKind kind) {
    return parse_feed_bytes(feed, kind);
}

Clock clock_of_report(const QString& report) {
    const QString second_line = report.section(u'\n', 1, 1);
    // The time is what follows the first full-width colon of the second line. The ASCII colons
    // inside "20:00:00" are other characters and do not cut it.
    QDateTime shown = QDateTime::fromString(second_line.section(u'：', 1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(shown.isValid()) << second_line.toStdString();
    return [shown] { return shown; };
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString workbook_text(const QString& path) {
    QString text;
    for (const SheetDump& sheet : read_workbook(path)) {
        QJsonObject object;
        object.insert(QStringLiteral("name"), sheet.name);
        object.insert(QStringLiteral("size"), QJsonArray{sheet.max_row, sheet.max_column});
        object.insert(QStringLiteral("merged"), QJsonArray::fromStringList(sheet.merged));
        object.insert(QStringLiteral("widths"), sheet.widths);
        object.insert(QStringLiteral("heights"), sheet.heights);
        object.insert(QStringLiteral("cells"), sheet.cells);
        text += QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    }
    // Only a date followed by a time is masked. A date standing alone, such as that of a draw, is
    // still compared.
    static const QRegularExpression time(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}"));
    return text.replace(time, QStringLiteral("<time>"));
}

void CliTest::expect_refused(const RefusedArguments& c) const {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CliRun run = cli(c.arguments);
    // Status 2 is for arguments refused up front, while a run that fails later ends with 1.
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err_text(),
              QStringLiteral("digit_compass_cli: %1\n用 --help 查看用法\n").arg(QString::fromUtf8(c.why)));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(written_entries(), QStringList{});
}

}  // namespace dc::test
