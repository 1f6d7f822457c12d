/*
 * Times the import of the same draws from three kinds of file: CSV in UTF-8, CSV in GB18030 and an
 * XLSX workbook. Each case first builds its file's bytes from the demo 3D feed, then hands them to
 * one shared loop, so making the file stays outside the timing. The import reads from memory; just
 * the workbook passes through a temporary file while it is made.
 */
#include "demo_feed.h"
#include "draws/import/draw_import.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int history_rows = 8000;

// The first 8,000 draws of the demo 3D history: issue, date and the three digits.
std::vector<QStringList> demo_draws() {
    const QString feed = QString::fromStdString(demo::make_feed("3D"));
    std::vector<QStringList> draws;
    for (const QString& line : feed.split(u'\n', Qt::SkipEmptyParts)) {
        // A feed with fewer lines than the limit gives fewer draws; the row counter of each case
        // shows the number really imported.
        if (static_cast<int>(draws.size()) == history_rows)
            break;
        // Fields 0 and 1 are the issue and the date, 2 to 4 the digits; whatever follows on the
        // line is dropped.
        draws.push_back(line.split(u' ').mid(0, 5));
    }
    return draws;
}

// A CSV as a lottery site offers it: a Chinese header, the draw in one quoted cell.
QString demo_csv() {
    QString csv = QStringLiteral("期号,开奖日期,开奖号码\r\n");
    // The fields 2024001, 2024-01-01, 1, 2, 3 become 2024001,2024-01-01,"1,2,3". Without the
    // quotes the digits would spread over three cells under a header of three columns.
    for (const QStringList& draw : demo_draws())
        csv += draw[0] + u',' + draw[1] + QStringLiteral(",\"") + draw[2] + u',' + draw[3] + u',' + draw[4] +
               QStringLiteral("\"\r\n");
    return csv;
}

// libxlsxwriter reports failure by return code; thrown instead, it stops the case before a damaged
// workbook is timed.
void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(error));
}

// A workbook as a spreadsheet program saves it: a header of shared strings, issues and
// digits as numbers, dates as date-formatted numbers.
QByteArray demo_workbook() {
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("draws.xlsx")).toUtf8();
    lxw_workbook* workbook = workbook_new(path.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "yyyy-mm-dd");
    const char* header[] = {"期号", "开奖日期", "百位", "十位", "个位"};
    for (lxw_col_t column = 0; column < 5; ++column)
        check(worksheet_write_string(sheet, 0, column, header[column], nullptr));
    lxw_row_t row = 1;
    for (const QStringList& draw : demo_draws()) {
        check(worksheet_write_number(sheet, row, 0, draw[0].toDouble(), nullptr));
        const QStringList ymd = draw[1].split(u'-');
        lxw_datetime day{ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt(), 0, 0, 0};
        check(worksheet_write_datetime(sheet, row, 1, &day, date));
        // Digit 0 to 2 goes to sheet column 2 to 4, the same index it has in the draw's fields.
        for (lxw_col_t digit = 0; digit < 3; ++digit)
            check(worksheet_write_number(sheet, row, 2 + digit, draw[2 + digit].toDouble(), nullptr));
        ++row;
    }
    // Closing is what writes the file and frees the workbook with its sheet and format, so it
    // comes before the reading and nothing may use those pointers afterwards.
    check(workbook_close(workbook));
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the benchmark workbook cannot be read back");
    // The bytes are read into memory before the temporary directory goes and takes the file with
    // it.
    return file.readAll();
}

void import_file(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        const dc::DrawTable table = dc::import_draws(bytes, dc::LotteryKind::D3);
        benchmark::DoNotOptimize(table.row_count());
    }
    state.counters["rows"] = static_cast<double>(dc::import_draws(bytes, dc::LotteryKind::D3).row_count());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void import_utf8_csv(benchmark::State& state) {
    import_file(state, demo_csv().toUtf8());
}

void import_gb18030_csv(benchmark::State& state) {
    QStringEncoder encoder("GB18030");
    // encode() returns a proxy that does its work on conversion to the QByteArray parameter, so
    // the encoding is over before the timed loop starts.
    import_file(state, encoder.encode(demo_csv()));
}

void import_xlsx(benchmark::State& state) {
    import_file(state, demo_workbook());
}

BENCHMARK(import_utf8_csv)->Name("import_csv_8000_rows/utf8")->Unit(benchmark::kMillisecond);
BENCHMARK(import_gb18030_csv)->Name("import_csv_8000_rows/gb18030")->Unit(benchmark::kMillisecond);
BENCHMARK(import_xlsx)->Name("import_xlsx_8000_rows")->Unit(benchmark::kMillisecond);

}  // namespace
