/*
 * Writes a run as a plain-text report, line by line into one growing string. The entry function
 * drives a writer in a fixed order: head, one block per period from smallest to largest, an
 * optional comparison across periods, then the closing legend, after which the text is moved out.
 * The options decide which sections a block holds. Marks in the full table come from the shared
 * digit classification, so they follow its rule that hot wins over cold.
 */
#include "stats/statistics_report.h"

#include "common/decimal_format.h"
#include "common/text_width.h"
#include "stats/digit_class.h"

#include <QStringList>
#include <set>

namespace dc {
namespace {

const QString double_rule = QString(70, u'=');
const QString single_rule = QString(70, u'-');

QString code_item(const DigitStat& s) {
    // The final % has no digit after it, so arg() leaves it as text: code 7 with 12 draws of 30
    // becomes 7(12次,40.0%).
    return QStringLiteral("%1(%2次,%3%)").arg(s.code).arg(s.count).arg(format_fixed(s.frequency, 1));
}

QString trend_item(const DigitStat& s) {
    return QStringLiteral("%1(%2%)").arg(s.code, format_fixed(s.frequency, 1));
}

// `format` is called once per entry and must return its text. An empty list gives an empty string,
// so the caller's label then stands alone on its line.
template <typename Format>
QString joined(const std::vector<DigitStat>& list, Format format) {
    QStringList items;
    for (const DigitStat& s : list)
        items.push_back(format(s));
    return items.join(u' ');
}

class ReportWriter {
public:
    ReportWriter(LotteryKind kind, CodeMode mode, const ReportOptions& options)
        : kind_(kind), positions_(digit_positions(kind)), mode_(mode), options_(options) {}

    void head(const QString& now) {
        line(QStringLiteral("【%1数据统计结果】- %2热码模式").arg(kind_text(kind_), code_mode_text(mode_)));
        line(QStringLiteral("统计时间：") + now);
        line(double_rule);
        line();
    }

    void period_block(const PeriodResult& r) {
        line();
        QString title = QStringLiteral("【%1期内统计").arg(r.period);
        // The real number of draws is added only when the table was too short: period 1000 over
        // 240 rows gets （实际240期）.
        if (r.actual_period < r.period)
            title += QStringLiteral("（实际%1期）").arg(r.actual_period);
        line(title + QStringLiteral(" - %1热码】").arg(code_mode_text(r.code_mode)));
        line(single_rule);
        line(QStringLiteral("复试组合：") + r.combination);
        // The title above uses the result's own mode and this test the run's; they agree because
        // all periods of one run share a mode.
        if (mode_ == CodeMode::Four)
            line(QStringLiteral("说明：每个位置显示出现次数最多的%1个码，覆盖范围更广，便于后期筛选")
                     .arg(code_count(mode_)));
        line();
        if (options_.show_details)
            details(r);
        if (options_.show_cold)
            cold(r);
        if (options_.show_table)
            table(r);
    }

    void trend(const std::vector<const PeriodResult*>& periods) {
        line();
        line(double_rule);
        line(QStringLiteral("【趋势对比分析】"));
        line(double_rule);
        line();
        // The first period decides how many positions are compared, so `periods` must not be
        // empty. hot_of covers a later period that has fewer.
        for (std::size_t p = 0; p < periods.front()->positions.size(); ++p)
            position_trend(periods, p);
    }

    void closing() {
        line();
        line(double_rule);
        QStringList parts;
        // The legend joins the position names with the same slash as the combination in each
        // block, so the two can be read slot by slot.
        for (const QString& position : positions_)
            parts.push_back(position + QStringLiteral("热码"));
        line(QStringLiteral("说明：格式为 ") + parts.join(u'/'));
        line(mode_ == CodeMode::Four ? QStringLiteral("每个位置显示出现次数最多的%1个码（%2模式，覆盖范围更广）")
                                           .arg(code_count(mode_))
                                           .arg(code_mode_text(mode_))
                                     : QStringLiteral("每个位置显示出现次数最多的%1个码").arg(code_count(mode_)));
    }

    // Moves the text out of the writer, so this has to be the last call on it.
    QString take() { return std::move(text_); }

private:
    void line(const QString& content = {}) {
        text_ += content;
        text_ += u'\n';
    }

    // Result positions and names are matched by index alone, so a result must not hold more
    // positions than its kind has names.
    const QString& name(std::size_t position) const { return positions_.at(static_cast<qsizetype>(position)); }

    void details(const PeriodResult& r) {
        for (std::size_t p = 0; p < r.positions.size(); ++p)
            line(name(p) + QStringLiteral("热码：") + joined(r.positions[p].hot_codes, code_item));
        line();
    }

    void cold(const PeriodResult& r) {
        line(QStringLiteral("冷码分析："));
        for (std::size_t p = 0; p < r.positions.size(); ++p)
            line(name(p) + QStringLiteral("冷码：") + joined(r.positions[p].cold_codes, code_item));
        line();
    }

    void table(const PeriodResult& r) {
        line(QStringLiteral("详细统计表格："));
        line(single_rule);
        for (std::size_t p = 0; p < r.positions.size(); ++p) {
            const PositionStats& stats = r.positions[p];
            line();
            // The number shown is that of values counted at this position, which is below the
            // draws taken when cells were missing.
            line(QStringLiteral("%1统计（共%2期）：").arg(name(p)).arg(stats.total_count));
            line(pad_right(QStringLiteral("号码"), 6) + u' ' + pad_right(QStringLiteral("出现次数"), 10) + u' ' +
                 pad_right(QStringLiteral("频率"), 10) + u' ' + pad_right(QStringLiteral("标记"), 10));
            line(QString(40, u'-'));
            for (const DigitStat& s : stats.all_stats)
                line(table_row(stats, s));
            line();
        }
    }

    static QString table_row(const PositionStats& stats, const DigitStat& s) {
        const DigitClass digit = digit_class(stats, s.code);
        // Digits in neither list get an empty mark, so the third class word does not appear in the
        // table.
        const QString mark = digit == DigitClass::Other ? QString() : QStringLiteral("← ") + digit_class_text(digit);
        // The frequency column must match the header's: 6 for the number, 1 for the percent sign
        // and 4 spaces make 11, the header's 10 plus its separating space.
        return pad_right(s.code, 6) + u' ' + pad_right(QString::number(s.count), 10) + u' ' +
               pad_left(format_fixed(s.frequency, 1), 6) + QStringLiteral("%    ") + pad_right(mark, 10);
    }

    void position_trend(const std::vector<const PeriodResult*>& periods, std::size_t position) {
        line(name(position) + QStringLiteral("热码趋势："));
        line(single_rule);
        const QStringList stable = stable_codes(periods, position);
        // The line is left out when no code is hot in all periods.
        if (!stable.isEmpty())
            line(QStringLiteral("稳定热码（在所有期数中都出现）：") + stable.join(QStringLiteral(", ")));
        for (const PeriodResult* r : periods)
            line(QStringLiteral("  %1期：").arg(r->period) + joined(hot_of(*r, position), trend_item));
        line();
    }

    static const std::vector<DigitStat>& hot_of(const PeriodResult& r, std::size_t position) {
        // The function returns a reference, so a missing position needs an empty list that
        // outlives the call.
        static const std::vector<DigitStat> none;
        return position < r.positions.size() ? r.positions[position].hot_codes : none;
    }

    // The codes that are hot in every period, in ascending order.
    static QStringList stable_codes(const std::vector<const PeriodResult*>& periods, std::size_t position) {
        // Narrows the first period's codes by each period in turn: 3, 7, 0, then 7, 3, 5, then 3,
        // 8, 7 leaves 3 and 7. The set drops the copies that pad a short hot list, and comparing
        // numbers instead of text sorts 9 before 10.
        std::set<std::int64_t> common;
        for (const DigitStat& s : hot_of(*periods.front(), position))
            common.insert(s.code.toLongLong());
        // The first round compares the first period with itself and changes nothing.
        for (const PeriodResult* r : periods) {
            std::set<std::int64_t> here;
            for (const DigitStat& s : hot_of(*r, position))
                if (common.count(s.code.toLongLong()))
                    here.insert(s.code.toLongLong());
            common = std::move(here);
        }
        QStringList codes;
        for (std::int64_t code : common)
            codes.push_back(QString::number(code));
        return codes;
    }

    LotteryKind kind_;
    // Held by reference, so the list from digit_positions must outlive the writer.
    const QStringList& positions_;
    CodeMode mode_;
    ReportOptions options_;
    QString text_;
};

}  // namespace

QString format_statistics_output(const StatisticsRun& run, const ReportOptions& options, const QString& now) {
    ReportWriter writer(run.kind, run.code_mode(), options);
    writer.head(now);
    // These pointers lead into `run`, which must stay unchanged until the report is finished.
    const std::vector<const PeriodResult*> periods = run.period_results.by_period();
    for (const PeriodResult* r : periods)
        writer.period_block(*r);
    // A comparison needs two periods; the test also keeps an empty list away from trend(), which
    // reads the front entry.
    if (options.show_trend && periods.size() > 1)
        writer.trend(periods);
    writer.closing();
    return writer.take();
}

}  // namespace dc
