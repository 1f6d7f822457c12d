// "stats" against the window's own path over the same draws: the report the result area
// would show, and the files its exports, the recommendation dialog and the buttons of its
// tabs would write.

#include "cli/cli_fixture.h"
#include "export/export_commands.h"
#include "export/indicator_csv_export.h"
#include "export/omission_csv_export.h"
#include "export/recommendation_export.h"
#include "stats/indicators/indicator_report.h"
#include "stats/omission.h"
#include "stats/recommendations.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"
#include "support/local_http_server.h"
#include "support/qt_printers.h"
#include "support/text_line_ends.h"

#include <QDir>

namespace dc {
namespace {

using test::CliRun;

struct StatsCase {
    const char* name;
    LotteryKind kind;
    QStringList arguments;      // beyond --feed and --kind
    StatisticsRequest request;  // the window's controls set to match (kind set by the test)
    ReportOptions report;       // the window's four section boxes
};

// Clears the ticks first, so whatever a fresh request starts with does not count and exactly the
// listed periods are set. A null custom text leaves the custom period as a fresh request has it.
StatisticsRequest ticked(std::initializer_list<int> periods, CodeMode mode = CodeMode::Three,
                         const char* custom = nullptr) {
    StatisticsRequest request;
    request.ticked_periods = {};
    // Each tick goes to the place of its period, not of its turn in the list, so {30, 100} matches
    // a command line saying "100,30".
    for (int period : periods)
        request.ticked_periods.at(standard_period_index(period)) = true;
    request.code_mode = mode;
    // The text is kept as typed, "030" or full-width digits included, so reading it is left to the
    // code under test.
    if (custom != nullptr) {
        request.custom_period = true;
        request.custom_period_text = QString::fromUtf8(custom);
    }
    return request;
}

// The four flags stand for details, cold, table and trend in that order, as the cases below pair
// them with their options.
const ReportOptions no_sections{false, false, false, false};
const ReportOptions every_section{true, true, true, true};

// Each row states one setting twice, as options and as a request with its sections, so the two
// must be changed together. The first row passes no options and so pins the command's defaults:
// periods 30, 100, 300 and 1000, three codes, no optional section.
const StatsCase stats_cases[] = {
    {"3D, the defaults", LotteryKind::D3, {}, ticked({30, 100, 300, 1000}), no_sections},
    {"P5, four codes, a custom period among others, every section",
     LotteryKind::P5,
     {"--periods", "30,1000", "--custom", "50", "--four-codes", "--details", "--cold", "--table", "--trend"},
     ticked({30, 1000}, CodeMode::Four, "50"),
     every_section},
    {"P3, only a custom period larger than the history",
     LotteryKind::P3,
     {"--periods", "", "--custom", "９０００", "--details"},
     ticked({}, CodeMode::Three, "９０００"),
     {true, false, false, false}},
    {"3D, a custom period equal to a ticked one",
     LotteryKind::D3,
     {"--periods", "100,30", "--custom", "030", "--cold", "--trend"},
     ticked({30, 100}, CodeMode::Three, "030"),
     {false, true, false, true}},
};

class CliStats : public test::CliTest {
protected:
    // The window's path: the run, the report shown at the command line's time, and the
    // files of its exports in a data directory of its own.
    struct WindowOutputs {
        QByteArray report;
        QString txt, csv, xlsx, recommend;
        QByteArray omission;    // "导出遗漏CSV" of the tab "遗漏走势"
        QByteArray indicators;  // "导出指标CSV" of the tab "指标检验"
    };

    WindowOutputs window_outputs(const StatsCase& c, const QString& cli_report) const {
        StatisticsRequest request = c.request;
        request.kind = c.kind;
        const DrawTable table = test::table_of_feed(test::demo_feed(c.kind), c.kind);
        const Clock clock = test::clock_of_report(cli_report);
        const StatisticsRun run = *run_statistics(&table, request, clock).run;
        const QString report = format_statistics_output(run, c.report, local_timestamp(clock));
        const ExportSource source{&run, report};
        const QString data_dir = root.filePath(QStringLiteral("window_data"));
        const auto write = [&](ExportFormat format) {
            return export_with_format(source, format, data_dir, clock).written_paths.value(0);
        };
        const QString recommend = root.filePath(QStringLiteral("window_recommend.txt"));
        export_recommendations(build_recommendation(run), recommend);
        return {report.toUtf8(),
                write(ExportFormat::Txt),
                write(ExportFormat::Csv),
                write(ExportFormat::Xlsx),
                recommend,
                omission_csv(compute_omission(table, omission_range(run))),
                indicator_csv(compute_indicator_report(table, omission_range(run)))};
    }
};

TEST_F(CliStats, WritesWhatTheWindowShowsAndExports) {
    for (const StatsCase& c : stats_cases) {
        SCOPED_TRACE(c.name);
        const CliRun run =
            cli(QStringList{"stats", "--feed", feed_file(c.kind), "--kind", kind_text(c.kind)} + c.arguments +
                QStringList{"--txt", "r.txt", "--csv", "r.csv", "--xlsx", "r.xlsx", "--recommend", "tickets.txt",
                            "--omission-csv", "遗漏", "--indicators-csv", "指标.csv"});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");

        const WindowOutputs window = window_outputs(c, run.out_text());
        EXPECT_EQ(run.out_text(), QString::fromUtf8(window.report));
        EXPECT_EQ(test::file_bytes(path("r.txt")), test::file_bytes(window.txt));
        EXPECT_EQ(test::file_bytes(path("r.csv")), test::file_bytes(window.csv));
        EXPECT_EQ(test::workbook_text(path("r.xlsx")), test::workbook_text(window.xlsx));
        EXPECT_EQ(test::file_bytes(path("tickets.txt")), test::file_bytes(window.recommend));
        // ".csv" added to the name as the save picker's answer gets it.
        EXPECT_EQ(test::file_bytes(path("遗漏.csv")), window.omission);
        EXPECT_EQ(test::file_bytes(path("指标.csv")), window.indicators);
        // Exactly the files asked for: no history file, no exports directory.
        const QStringList written{"r.csv", "r.txt", "r.xlsx", "tickets.txt", "指标.csv", "遗漏.csv"};
        EXPECT_EQ(written_entries(), written);
        for (const QString& name : written)
            QFile::remove(path(name));
    }
}

TEST_F(CliStats, OutWritesTheReportInsteadOfStandardOutput) {
    const StatsCase& c = stats_cases[1];
    const CliRun run =
        cli(QStringList{"stats", "--feed", feed_file(c.kind), "--kind", "P5", "--out", "报告.txt"} + c.arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    const QByteArray report = test::file_bytes(path("报告.txt"));
    const QString shown = QString::fromUtf8(test::without_platform_line_ends(report));
    EXPECT_EQ(report, test::with_platform_line_ends(window_outputs(c, shown).report));
}

// A feed file, standard input and a download decode and parse the same bytes alike: a
// byte-order mark, CR LF line ends, bytes that are not UTF-8, an HTML line.
TEST_F(CliStats, FileStandardInputAndServerReadAFeedAlike) {
    QByteArray feed = "\xEF\xBB\xBF<html>\r\n";
    // At most 150 demo lines and the one added below are used, so the period of 300 asks for more
    // draws than the feed holds.
    for (const QByteArray& line : test::demo_feed(LotteryKind::D3).split('\n').mid(0, 150))
        feed += line + "\r\n";
    feed += "2099001 2099-01-01 4 \xff 6 1 2 3 4 5 6 7 8 9 10 11 12\r\n";
    QFile file(path("odd.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(feed);
    file.close();
    // The handler refers to the feed instead of copying it, so the feed is declared before the
    // server, outlives it and must not change while it serves. Only this one path is answered with
    // the feed.
    const test::LocalHttpServer server([&feed](httplib::Server& http) {
        http.Get("/3d_asc.txt", [&feed](const httplib::Request&, httplib::Response& response) {
            response.set_content(feed.toStdString(), "text/plain");
        });
    });
    const QStringList common{"stats", "--kind", "3D", "--details", "--table", "--periods", "30,300"};
    const CliRun from_file = cli(common + QStringList{"--feed", "odd.txt"});
    const CliRun from_input = cli(common + QStringList{"--feed", "-"}, feed);
    const CliRun from_server = cli(common + QStringList{"--server", QString::fromStdString(server.base_url())});
    // With neither, the configured server (a trailing slash is dropped as the window drops it).
    test::CliTest::environment.insert("DIGIT_COMPASS_SERVER_URL", QString::fromStdString(server.base_url()) + "/");
    const CliRun from_settings = cli(common);

    // Three codes is the default of the helper, matching a command line without --four-codes.
    StatisticsRequest request = ticked({30, 300});
    request.kind = LotteryKind::D3;
    const DrawTable table = test::table_of_feed(feed, LotteryKind::D3);
    // Guards the test itself: the line with the stray byte must survive parsing as a draw. It was
    // appended last but has the highest issue, and it is expected in row 0.
    ASSERT_EQ(table.row(0).issue(), 2099001);
    // Each run is checked against a report made for its own time, because the four runs may print
    // different timestamps and could not simply be compared with each other.
    for (const CliRun* run : {&from_file, &from_input, &from_server, &from_settings}) {
        ASSERT_EQ(run->exit_code, 0) << run->err.toStdString();
        const Clock clock = test::clock_of_report(run->out_text());
        const StatisticsRun expected = *run_statistics(&table, request, clock).run;
        EXPECT_EQ(run->out_text(),
                  format_statistics_output(expected, {true, false, true, false}, local_timestamp(clock)));
    }
}

}  // namespace
}  // namespace dc
