/*
 * Writes a forward score as CSV, one row per draw in the order the score holds them, and saves it
 * through the shared CSV export.
 */
#include "export/tracking_csv_export.h"

#include "common/decimal_format.h"
#include "draws/issue_calendar.h"
#include "export/chosen_csv_export.h"
#include "export/csv_line.h"

namespace dc {

QByteArray forward_score_csv(const ForwardScore& score) {
    QByteArray bytes = csv_line({QStringLiteral("期号"), QStringLiteral("选号"), QStringLiteral("命中"),
                                 QStringLiteral("p0"), QStringLiteral("E")})
                           .toUtf8();
    // Numbers have a fixed count of decimals: a p0 of 0.05 becomes "0.050000" and an evidence of
    // 1.5 becomes "1.5000". A score without draws gives the header alone.
    for (const ForwardDraw& draw : score.draws)
        bytes +=
            csv_line({issue_text(draw.issue), draw.selection, draw.hit ? QStringLiteral("是") : QStringLiteral("否"),
                      format_fixed(draw.p0, 6), format_fixed(draw.evidence, 4)})
                .toUtf8();
    return bytes;
}

ExportOutcome export_forward_score(const ForwardScore& score, const QString& chosen_path) {
    return export_chosen_csv(forward_score_csv(score), chosen_path, QStringLiteral("跟踪结果已导出到：\n"));
}

}  // namespace dc
