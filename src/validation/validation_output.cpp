#include "validation/validation_output.h"

#include <QLatin1StringView>
#include <charconv>

namespace dc {
namespace {

// The report of a whole history runs to about 100,000 lines, so it is appended piece by
// piece into one reserved buffer instead of being assembled from formatted lines.
class ReportWriter {
public:
    explicit ReportWriter(qsizetype expected_size) { out_.reserve(expected_size); }

    ReportWriter& operator<<(QStringView text) {
        out_.append(text);
        return *this;
    }
    ReportWriter& operator<<(const QString& text) {
        out_.append(text);
        return *this;
    }
    ReportWriter& operator<<(std::int64_t number) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
        out_.append(QLatin1StringView(buffer, end - buffer));
        return *this;
    }
    ReportWriter& selection(const DigitSelection& digits) {
        for (int i = 0; i < digits.size; ++i)
            append_digit(out_, digits.digits[i]);
        return *this;
    }
    ReportWriter& rule(char16_t c) {
        out_.append(QString(80, QChar(c)));
        out_.append(u'\n');
        return *this;
    }

    QString take() { return std::move(out_); }

private:
    QString out_;
};

QStringView mark(bool hit) {
    return hit ? QStringView(u"✓ 命中") : QStringView(u"✗ 未命中");
}

void write_mode_line(ReportWriter& out, const DrawValidations& v, SelectionKind kind, int period_index, CodeMode mode) {
    out << u"    " << code_mode_text(mode)
        << (kind == SelectionKind::Hot ? QStringView(u"热码：") : QStringView(u"冷码："));
    for (int p = 0; p < shown_positions; ++p) {
        if (p > 0)
            out << u"/";
        out.selection(v.selection(kind, period_index, mode, p));
    }
    out << u"  " << mark(v.hit(kind, period_index, mode)) << u"\n";
}

void write_draw(ReportWriter& out, const DrawValidation& draw, bool validate_cold) {
    out << u"\n期号：" << draw.issue << u"  开奖号码：";
    for (int p = 0; p < shown_positions && p < draw.codes.size(); ++p)
        out << draw.codes.value(p);
    out << u"\n";
    if (draw.validations.empty())
        return;
    for (int w = 0; w < analysis_period_count; ++w) {
        out << u"  基于" << std::int64_t{analysis_periods[w]}
            << (validate_cold ? QStringView(u"期热码/冷码：\n") : QStringView(u"期热码：\n"));
        for (CodeMode mode : all_code_modes) {
            write_mode_line(out, draw.validations, SelectionKind::Hot, w, mode);
            if (validate_cold)
                write_mode_line(out, draw.validations, SelectionKind::Cold, w, mode);
        }
    }
}

void write_summary(ReportWriter& out, const HitStatistics& statistics, QStringView kind_word) {
    for (CodeMode mode : all_code_modes) {
        out << u"\n" << code_mode_text(mode) << kind_word << u"命中统计：\n";
        for (int w = 0; w < analysis_period_count; ++w) {
            const HitCount& count = statistics.at(mode, w);
            out << u"  " << std::int64_t{analysis_periods[w]} << u"期：命中" << count.hit << u"期 / 总计" << count.total
                << u"期 = " << count.rate_text() << u"%\n";
        }
    }
}

}  // namespace

QString format_validation_output(const ValidationReport& report, LotteryKind kind, std::int64_t validation_periods,
                                 bool validate_cold, const QString& time_text) {
    // About 17 lines of some 20 characters per draw with cold lines, fewer without.
    const qsizetype per_draw = validate_cold ? 420 : 260;
    ReportWriter out(static_cast<qsizetype>(report.results.size()) * per_draw + 2048);

    out << u"【" << kind_text(kind) << u"历史验证结果】\n";
    out << u"验证时间：" << time_text << u"\n";
    out << u"验证期数：" << validation_periods << u"期（从最新期开始往前验证）\n";
    out << (validate_cold ? QStringView(u"验证模式：热码 + 冷码\n") : QStringView(u"验证模式：热码\n"));
    out.rule(u'=');
    out << u"\n【逐期验证结果】\n";
    out.rule(u'-');
    for (const DrawValidation& draw : report.results)
        write_draw(out, draw, validate_cold);

    out << u"\n";
    out.rule(u'=');
    out << u"【统计汇总】\n";
    out.rule(u'-');
    write_summary(out, report.statistics, u"热码");
    if (validate_cold) {
        out << u"\n";
        out.rule(u'-');
        write_summary(out, report.cold_statistics.value_or(HitStatistics{}), u"冷码");
    }

    out << u"\n";
    out.rule(u'=');
    out << u"说明：\n"
        << u"- 验证从最新期开始往前验证指定期数\n"
        << u"- 每期计算该期之前30期、100期、300期的热码（3码和4码）\n";
    if (validate_cold)
        out << u"- 每期计算该期之前30期、100期、300期的冷码（3码和4码）\n";
    out << u"- 检查该期开奖号码是否全部命中对应位置的热码/冷码\n" << u"- 命中率 = 命中期数 / 总验证期数\n";
    return out.take();
}

}  // namespace dc
