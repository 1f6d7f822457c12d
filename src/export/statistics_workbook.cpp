/*
 * Fills a two-sheet workbook from one run: a summary with a row per period, and a detail sheet
 * with a row per digit. export_to_excel creates the workbook, its styles and both sheets, packs
 * the shared input into a WorkbookContext, fills the sheets and saves last. Rows and columns count
 * from 0, so row 0 is the title. In the detail sheet the row number is passed into
 * write_position_block and comes back as the next free row, which is how blocks stack without
 * gaps.
 */
#include "export/statistics_workbook.h"

#include "common/clock.h"
#include "common/decimal_format.h"
#include "export/statistics_workbook_styles.h"
#include "stats/digit_class.h"

#include <QStringList>
#include <vector>

namespace dc {
namespace {

// Both sheets' titles span A to F, whatever the width of the table beneath.
constexpr int title_last_column = 5;
constexpr double title_row_height = 30;

// Holds references to the run, the styles and the position list, so it must not outlive them;
// export_to_excel keeps it as a local beside the styles.
struct WorkbookContext {
    const StatisticsRun& run;
    const StatisticsWorkbookStyles& styles;
    std::vector<const PeriodResult*> periods;  // smallest first
    const QStringList& positions;
};

QString period_label(const PeriodResult& result) {
    return QStringLiteral("%1期").arg(result.period);
}

void write_header_row(XlsxSheet& sheet, int row, const QStringList& headers, XlsxFormat format) {
    for (int column = 0; column < headers.size(); ++column)
        sheet.write_text(row, column, headers[column], format);
}

// A hot code 5 seen 12 times at 40 percent reads 5(12次,40.0%); a position without statistics gives
// an empty text.
QString hot_codes_text(const PositionStats* stats) {
    QStringList items;
    if (stats != nullptr)
        for (const DigitStat& s : stats->hot_codes)
            items.push_back(QStringLiteral("%1(%2次,%3%)").arg(s.code).arg(s.count).arg(format_fixed(s.frequency, 1)));
    return items.join(u' ');
}

void write_summary_sheet(XlsxSheet& sheet, const WorkbookContext& context) {
    const StatisticsWorkbookStyles& styles = context.styles;
    // The run's own time wins; the current local time stands in only when the run carries none.
    const QString timestamp = context.run.timestamp.isEmpty() ? local_timestamp() : context.run.timestamp;
    sheet.merge_cells(0, 0, 0, title_last_column,
                      QStringLiteral("%1数据统计结果 - %2热码模式")
                          .arg(kind_text(context.run.kind), code_mode_text(context.run.code_mode())),
                      styles.title);
    sheet.set_row_height(0, title_row_height);
    sheet.merge_cells(1, 0, 1, title_last_column, QStringLiteral("统计时间：") + timestamp, styles.timestamp);

    QStringList headers{QStringLiteral("期数"), QStringLiteral("复试组合")};
    for (const QString& position : context.positions)
        headers.push_back(position + QStringLiteral("热码"));
    write_header_row(sheet, 2, headers, styles.header);

    int row = 3;
    for (const PeriodResult* result : context.periods) {
        sheet.write_text(row, 0, period_label(*result), styles.period);
        sheet.write_text(row, 1, result->combination, styles.combination);
        // Position p fills column 2 + p, matching the headers pushed above; a position without
        // statistics gets an empty text rather than shifting the next ones.
        for (int p = 0; p < context.positions.size(); ++p)
            sheet.write_text(row, 2 + p, hot_codes_text(result->at_position(static_cast<std::size_t>(p))),
                             styles.hot_codes);
        ++row;
    }
    sheet.set_column_width(0, 0, 12);
    sheet.set_column_width(1, 1, 30);
    // The last hot-code column is 1 + the position count: 4 for three positions, 6 for five.
    sheet.set_column_width(2, 1 + static_cast<int>(context.positions.size()), 25);
}

QString digit_remark(DigitClass digit) {
    switch (digit) {
    case DigitClass::Hot: return QStringLiteral("出现频率较高");
    case DigitClass::Cold: return QStringLiteral("出现频率较低");
    case DigitClass::Other: break;
    }
    return QStringLiteral("出现频率中等");
}

void write_digit_row(XlsxSheet& sheet, int row, const PositionStats& stats, const DigitStat& digit,
                     const StatisticsWorkbookStyles& styles) {
    const DigitClass type = digit_class(stats, digit.code);
    const StatisticsWorkbookStyles::DigitRow& style = styles.digit_row(type);
    sheet.write_text(row, 2, digit.code, style.emphasised);
    sheet.write_number(row, 3, static_cast<double>(digit.count), style.plain);
    // Stored as text, not as a number: 12.5 becomes 12.50%, while the count beside it stays
    // numeric.
    sheet.write_text(row, 4, format_fixed(digit.frequency, 2) + u'%', style.plain);
    sheet.write_text(row, 5, digit_class_text(type), style.emphasised);
    sheet.write_text(row, 6, digit_remark(type), style.remark);
}

// Writes one position's ten digit rows from `row` on and merges its column-B cells.
// Returns the row after the block.
int write_position_block(XlsxSheet& sheet, int row, const PeriodResult& result, const QString& position,
                         const PositionStats& stats, const StatisticsWorkbookStyles& styles) {
    const int first = row;
    for (const DigitStat& digit : stats.all_stats) {
        // Only the block's first row carries the labels; the merges stretch them over the rows
        // below.
        if (row == first) {
            sheet.write_text(row, 0, period_label(result), styles.period);
            sheet.write_text(row, 1, position, styles.position);
        }
        write_digit_row(sheet, row, stats, digit, styles);
        ++row;
    }
    // A one-row block has nothing to merge, and its label is already in place.
    if (row - first > 1)
        sheet.merge_cells(first, 1, row - 1, 1, position, styles.position);
    return row;
}

void write_detail_sheet(XlsxSheet& sheet, const WorkbookContext& context) {
    const StatisticsWorkbookStyles& styles = context.styles;
    sheet.merge_cells(0, 0, 0, 6, QStringLiteral("%1数据详细统计表").arg(kind_text(context.run.kind)), styles.title);
    sheet.set_row_height(0, title_row_height);
    write_header_row(
        sheet, 1,
        {QStringLiteral("期数"), QStringLiteral("位置"), QStringLiteral("号码"), QStringLiteral("出现次数"),
         QStringLiteral("频率(%)"), QStringLiteral("类型"), QStringLiteral("说明")},
        styles.header);

    // The rows a period takes up, first and last both included.
    struct PeriodSpan {
        const PeriodResult* result;
        int first;
        int last;
    };
    std::vector<PeriodSpan> spans;
    int row = 2;
    for (const PeriodResult* result : context.periods) {
        const int first = row;
        // With three positions of ten digits, the first period's blocks take rows 2 to 11, 12 to
        // 21 and 22 to 31; its span is 2 to 31 and the next period starts at 32.
        for (qsizetype p = 0; p < context.positions.size(); ++p)
            if (const PositionStats* stats = result->at_position(static_cast<std::size_t>(p)))
                row = write_position_block(sheet, row, *result, context.positions[p], *stats, styles);
        // A period with no statistics leaves row unchanged, so last is first - 1 and the merge
        // test below skips it.
        spans.push_back({result, first, row - 1});
    }
    // Column A is merged per period only once every block is written: each period's
    // merge then covers the copies of its label at the start of its later blocks.
    for (const PeriodSpan& span : spans)
        if (span.last > span.first)
            sheet.merge_cells(span.first, 0, span.last, 0, period_label(*span.result), styles.period);

    sheet.set_column_width(0, 1, 12);
    sheet.set_column_width(2, 2, 10);
    sheet.set_column_width(3, 5, 12);
    sheet.set_column_width(6, 6, 20);
}

}  // namespace

void export_to_excel(const QString& filename, const StatisticsRun& run) {
    // Cells in any order: the detail sheet merges its columns A and B over many rows once
    // those rows are written, which a workbook taking its rows in order cannot do. The
    // sheets are a few hundred rows, too small for the order to matter.
    XlsxWorkbook workbook(filename);
    // Made before the sheets are filled, since the cells written there take their formats from it.
    const StatisticsWorkbookStyles styles = make_statistics_workbook_styles(workbook);
    XlsxSheet summary = workbook.add_worksheet(QStringLiteral("汇总表"));
    XlsxSheet detail = workbook.add_worksheet(QStringLiteral("详细统计"));
    // Both sheets read the same period list from here, so they show the periods in the same order.
    const WorkbookContext context{run, styles, run.period_results.by_period(), digit_positions(run.kind)};
    write_summary_sheet(summary, context);
    write_detail_sheet(detail, context);
    workbook.save();
}

}  // namespace dc
