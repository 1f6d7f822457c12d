/*
 * Expands the hot codes of a run's smallest period into full tickets and lays them out as text: a
 * shortened listing inside the recommendation, and for the file that same text followed by every
 * ticket. The run must hold at least one period, since the smallest is taken without a check.
 */
#include "stats/recommendations.h"

#include "common/text_width.h"

namespace dc {
namespace {

constexpr qsizetype shown_tickets = 50;

QString ticket_lines(const QStringList& tickets) {
    QString lines;
    // Three hot codes at three positions give 27 tickets, all listed; four give 64, so 50 are
    // listed and the line below reports 14 more.
    for (qsizetype i = 0; i < std::min(shown_tickets, tickets.size()); ++i)
        lines += pad_left(QString::number(i + 1), 3) + QStringLiteral(". ") + tickets[i] + u'\n';
    if (tickets.size() > shown_tickets)
        lines += QStringLiteral("\n... 还有 %1 注\n").arg(tickets.size() - shown_tickets);
    return lines;
}

// Every ticket of one hot code per position, in counting order; copies in a hot list
// give repeated tickets. Empty when a position has no hot codes.
QStringList recommendation_tickets(const PeriodResult& result) {
    // The single empty ticket is the seed: with no prefix to extend, the product would stay empty.
    // Hot codes 3, 7 and then 1, 2 grow it to 3, 7 and then to 31, 32, 71, 72.
    QStringList tickets{QString()};
    for (const PositionStats& stats : result.positions) {
        QStringList longer;
        longer.reserve(tickets.size() * static_cast<qsizetype>(stats.hot_codes.size()));
        for (const QString& prefix : tickets)
            for (const DigitStat& hot : stats.hot_codes)
                longer.push_back(prefix + hot.code);
        tickets = std::move(longer);
    }
    return tickets;
}

}  // namespace

Recommendation build_recommendation(const StatisticsRun& run) {
    const PeriodResult& smallest = run.period_results.smallest();
    const QStringList tickets = recommendation_tickets(smallest);
    const QString mode = code_mode_text(smallest.code_mode);
    const QString double_rule(60, u'=');
    QString text;
    text +=
        QStringLiteral("【号码推荐 - %1数据 %2期 - %3热码】\n").arg(kind_text(run.kind)).arg(smallest.period).arg(mode);
    text += double_rule + u'\n' + u'\n';
    text += QStringLiteral("策略1：全热码组合（推荐，基于%1热码）\n").arg(mode);
    text += QString(60, u'-') + u'\n';
    // This is the full number of tickets, even when the listing below is cut short.
    text += QStringLiteral("共%1注\n\n").arg(tickets.size());
    text += ticket_lines(tickets);
    text += u'\n' + double_rule + u'\n';
    text +=
        QStringLiteral("说明：\n- 以上组合基于热码统计生成\n- 建议结合其他分析方法综合判断\n- 请理性购彩，量力而行\n");
    return {text, tickets};
}

QString recommendation_file_text(const Recommendation& recommendation) {
    // The tickets already listed in the text appear again here, because the full list restarts at
    // 1.
    QString text = recommendation.text + QStringLiteral("\n完整列表：\n");
    for (qsizetype i = 0; i < recommendation.tickets.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(recommendation.tickets[i]);
    return text;
}

}  // namespace dc
