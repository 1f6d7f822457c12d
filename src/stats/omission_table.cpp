#include "stats/omission_table.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/exports_directory.h"

#include <QDir>

namespace dc {

QString omission_heading(const OmissionView& view) {
    return QStringLiteral("%1\u3000最近%2期").arg(kind_text(view.kind)).arg(view.range_rows());
}

const QStringList& omission_table_header() {
    static const QStringList header{QStringLiteral("位置"),           QStringLiteral("号码"),
                                    QStringLiteral("出现次数"),       QStringLiteral("当前遗漏"),
                                    QStringLiteral("本期段最大遗漏"), QStringLiteral("历史最大遗漏")};
    return header;
}

QStringList omission_table_cells(const OmissionView& view, int position, int digit) {
    const PositionOmission& stats = view.positions.at(static_cast<std::size_t>(position));
    return {digit_positions(view.kind)[position],      QString::number(digit),
            QString::number(stats.appearances[digit]), QString::number(stats.current[digit]),
            QString::number(stats.range_max[digit]),   QString::number(stats.history_max[digit])};
}

QStringList trend_table_header(LotteryKind kind) {
    QStringList header{QStringLiteral("期号"), QStringLiteral("开奖号码")};
    for (const QString& position : digit_positions(kind))
        for (int d = 0; d < digits_per_position; ++d)
            header << position + QString::number(d);
    return header;
}

QString trend_cell_text(const TrendRow& row, int position, int digit) {
    const auto p = static_cast<std::size_t>(position);
    return row.drawn[p] == digit ? QString::number(digit) : QString::number(row.omission[p][digit]);
}

QStringList trend_table_cells(const OmissionView& view, std::size_t index) {
    const TrendRow& row = view.trend.at(index);
    const int positions = static_cast<int>(view.positions.size());
    QStringList cells{QString::number(row.issue), row.drawn_text(positions)};
    for (int p = 0; p < positions; ++p)
        for (int d = 0; d < digits_per_position; ++d)
            cells << trend_cell_text(row, p, d);
    return cells;
}

QByteArray omission_csv(const OmissionView& view) {
    QByteArray bytes = csv_line(omission_table_header()).toUtf8();
    for (int p = 0; p < static_cast<int>(view.positions.size()); ++p)
        for (int d = 0; d < digits_per_position; ++d)
            bytes += csv_line(omission_table_cells(view, p, d)).toUtf8();
    bytes += "\r\n";
    bytes += csv_line(trend_table_header(view.kind)).toUtf8();
    for (std::size_t r = 0; r < view.trend.size(); ++r)
        bytes += csv_line(trend_table_cells(view, r)).toUtf8();
    return bytes;
}

QString omission_export_file_name(const OmissionView& view, const QDateTime& time) {
    return QStringLiteral("遗漏走势_%1_%2期_%3.csv")
        .arg(kind_text(view.kind))
        .arg(view.range_rows())
        .arg(time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString suggested_omission_export_path(const OmissionView& view, const QString& data_dir, const Clock& clock) {
    const QDateTime time = clock();
    return QDir(ensure_exports_directory(data_dir)).filePath(omission_export_file_name(view, time));
}

ExportOutcome export_omission(const OmissionView& view, const QString& chosen_path) {
    return export_chosen_csv(omission_csv(view), chosen_path, QStringLiteral("遗漏走势已导出到：\n"));
}

}  // namespace dc
