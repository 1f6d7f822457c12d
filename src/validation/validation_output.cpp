#include "validation/validation_output.h"

#include <QLatin1StringView>
#include <charconv>

namespace dc {
namespace {

// The report of a whole history runs to about 100,000 lines, so it is appended piece by
// piece into one reserved buffer instead of being assembled from formatted lines. With a
// sink the buffer is handed on whenever it is full enough, so the whole text never needs
// to be held at once.
class ReportWriter {
public:
    ReportWriter(qsizetype reserved_size, const TextSink* sink) : sink_(sink) { out_.reserve(reserved_size); }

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

    // Between two lines: hands a full enough buffer to the sink, if there is one.
    void pass_on_when_full() {
        if (sink_ != nullptr && out_.size() >= piece_size)
            pass_on();
    }
    void pass_on() {
        (*sink_)(out_);
        out_.resize(0);  // keeps the capacity for the next piece
    }

    QString take() { return std::move(out_); }

    // A piece of this size keeps the buffer small and the calls few.
    static constexpr qsizetype piece_size = 32 * 1024;

private:
    QString out_;
    const TextSink* sink_;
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

void write_report(ReportWriter& out, const ValidationReport& report, LotteryKind kind, std::int64_t validation_periods,
                  bool validate_cold, const QString& time_text) {
    out << u"【" << kind_text(kind) << u"历史验证结果】\n";
    out << u"验证时间：" << time_text << u"\n";
    out << u"验证期数：" << validation_periods << u"期（从最新期开始往前验证）\n";
    out << (validate_cold ? QStringView(u"验证模式：热码 + 冷码\n") : QStringView(u"验证模式：热码\n"));
    out.rule(u'=');
    out << u"\n【逐期验证结果】\n";
    out.rule(u'-');
    for (const DrawValidation& draw : report.results) {
        write_draw(out, draw, validate_cold);
        out.pass_on_when_full();
    }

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
}

}  // namespace

QString format_validation_output(const ValidationReport& report, LotteryKind kind, std::int64_t validation_periods,
                                 bool validate_cold, const QString& time_text) {
    // About 17 lines of some 20 characters per draw with cold lines, fewer without.
    const qsizetype per_draw = validate_cold ? 420 : 260;
    ReportWriter out(static_cast<qsizetype>(report.results.size()) * per_draw + 2048, nullptr);
    write_report(out, report, kind, validation_periods, validate_cold, time_text);
    return out.take();
}

void write_validation_output(const ValidationReport& report, LotteryKind kind, std::int64_t validation_periods,
                             bool validate_cold, const QString& time_text, const TextSink& sink) {
    // Room for one draw's block (under 1,000 characters) beyond a full piece.
    ReportWriter out(ReportWriter::piece_size + 4096, &sink);
    write_report(out, report, kind, validation_periods, validate_cold, time_text);
    out.pass_on();
}

}  // namespace dc
