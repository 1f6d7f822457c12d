/*
 * Turns a computed indicator report into the texts of its tab: a heading, the headers and row
 * cells of two tables, and an explanatory note. Nothing is tested or counted again here; the cell
 * functions format one record each. Their cells must stay in the same order and number as the
 * matching header.
 */
#include "stats/indicators/indicator_tables.h"

#include "common/decimal_format.h"
#include "stats/chance/significance.h"

namespace dc {

namespace {

constexpr int table_decimals = 2;
const QString not_tested = QStringLiteral("—");

// part / whole × 100 in doubles in this order, as the column is defined, so every
// implementation prints the same digits; "0.00%" when there is nothing to divide by.
QString percent_text(std::int64_t part, std::int64_t whole) {
    const double share = whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole) * 100.0;
    return format_fixed(share, table_decimals) + u'%';
}

// o / E, "0.00" without an expectation.
QString ratio_text(std::int64_t observed, double expected) {
    return format_fixed(expected == 0.0 ? 0.0 : static_cast<double>(observed) / expected, table_decimals);
}

}  // namespace

QString indicator_heading(const IndicatorReport& report) {
    // The number shown is the count of complete draws, which can be smaller than the range asked
    // for.
    return QStringLiteral("%1\u3000最近%2期").arg(kind_text(report.kind)).arg(report.draws);
}

const QStringList& value_table_header() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const QStringList header{QStringLiteral("指标"),     QStringLiteral("取值"),     QStringLiteral("出现次数"),
                                    QStringLiteral("出现率"),   QStringLiteral("理论概率"), QStringLiteral("期望次数"),
                                    QStringLiteral("实际/期望")};
    return header;
}

QStringList value_table_cells(const ValueCount& value, std::int64_t draws, int digit_count) {
    // digit_count must be the one the values were counted with: 10 tuples are 1.00% of the
    // three-digit tuples but 0.01% of the five-digit ones.
    const std::int64_t tuples = digit_tuple_count(digit_count);
    return {indicator_name(value.indicator),           value.value,
            QString::number(value.observed),           percent_text(value.observed, draws),
            percent_text(value.tuples, tuples),        format_fixed(value.expected, table_decimals),
            ratio_text(value.observed, value.expected)};
}

const QStringList& distribution_test_header() {
    static const QStringList header{
        QStringLiteral("指标"),   QStringLiteral("有效期数"), QStringLiteral("合并后组数"),  QStringLiteral("卡方值"),
        QStringLiteral("自由度"), QStringLiteral("p值"),      QStringLiteral("Holm校正p值"), QStringLiteral("结论")};
    return header;
}

QStringList distribution_test_cells(const DistributionTest& test) {
    QStringList cells{indicator_name(test.indicator), QString::number(test.draws), QString::number(test.groups)};
    // Three cells are already in place; four dashes and the verdict fill the remaining five of the
    // eight columns, and the default p-values of 1 are not shown as results.
    if (!test.testable())
        return cells << not_tested << not_tested << not_tested << not_tested << QStringLiteral("期数太少，无法检验");
    // The verdict reads the corrected value, so a row with raw p 0.0200 and Holm p 0.1400 shows no
    // significant difference.
    return cells << format_fixed(test.chi_square, table_decimals) << QString::number(test.degrees_of_freedom)
                 << p_value_text(test.p_value) << p_value_text(test.holm_p) << distribution_verdict(test.holm_p);
}

QString indicator_note() {
    // The text repeats figures set elsewhere: the group expectation of 5, the 0.05 level and the
    // seven indicators. Changing any of them means changing this note. "One time in three" comes
    // from 1 - 0.95^7, about 0.30, taking the seven tests as independent.
    return QStringLiteral(
        "说明：随机对照是每一位独立、均匀地从0-9中出现的号码；“理论概率”是这样的号码得到该取值的概率，"
        "“期望次数”是随机开奖在同样期数中的平均出现次数。分布检验把期望次数不足5的相邻取值合并后做卡方检验。"
        "表中有七个指标，即使开奖完全随机，也大约每三次就会有一行的原始p值碰巧小于0.05，"
        "所以“结论”看的是Holm校正p值。官方开奖若显示“与随机分布有显著差异”，应先检查数据："
        "文件可能有误或不完整。遗漏回补检验检验的是“遗漏久的号码该出了”这一说法："
        "随机开奖中，无论遗漏多久，每个号码每期出现的概率都是1/10。");
}

}  // namespace dc
