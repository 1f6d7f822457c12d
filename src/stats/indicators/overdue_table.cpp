/*
 * Turns one bucket of the overdue test into the texts of one table row. Header and row each hold
 * nine entries in the same column order, so a change to one needs the same change in the other.
 */
#include "stats/indicators/indicator_tables.h"

#include "common/decimal_format.h"
#include "stats/chance/significance.h"

namespace dc {

const QStringList& overdue_table_header() {
    static const QStringList header{
        QStringLiteral("遗漏区间"), QStringLiteral("机会数"),           QStringLiteral("回补次数"),
        QStringLiteral("回补率"),   QStringLiteral("随机期望回补次数"), QStringLiteral("实际/期望"),
        QStringLiteral("p值"),      QStringLiteral("Holm校正p值"),      QStringLiteral("结论")};
    return header;
}

QStringList overdue_table_cells(const OverdueBucket& bucket) {
    const auto hits = static_cast<double>(bucket.hits);
    // A bucket without chances shows 0.00, as its rate shows 0.00%.
    const double ratio = bucket.expected_hits == 0.0 ? 0.0 : hits / bucket.expected_hits;
    // With 200 chances and 25 hits the row reads 12.50%, 20.00 expected and a ratio of 1.25. The
    // verdict takes the Holm-corrected p, since the buckets are tested together.
    return {bucket.label,
            QString::number(bucket.chances),
            QString::number(bucket.hits),
            format_fixed(bucket.hit_rate(), 2) + QLatin1Char('%'),
            format_fixed(bucket.expected_hits, 2),
            format_fixed(ratio, 2),
            p_value_text(bucket.p_value),
            p_value_text(bucket.holm_p),
            chance_verdict(bucket.holm_p, hits, bucket.expected_hits)};
}

}  // namespace dc
