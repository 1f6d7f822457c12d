#pragma once

#include "common/clock.h"
#include "draws/lottery_kind.h"
#include "export/export_format.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace dc {

// How the export of one analysis view (a tab's tables, a back-test's workbook) is named,
// so that every such file reads the same way in the exports directory.
struct ViewExportName {
    QString prefix;  // what the file holds, such as "遗漏走势"
    LotteryKind kind = LotteryKind::D3;
    std::int64_t periods = 0;  // the draws the view covers
    ExportFormat format = ExportFormat::Csv;
};

// "yyyyMMdd_HHmmss": the time part of every export's file name.
QString export_time_stamp(const QDateTime& time);

// "{prefix}_{kind}_{periods}期_{yyyyMMdd_HHmmss}.{extension}".
QString view_export_file_name(const ViewExportName& name, const QDateTime& time);

// Where a view export's save picker starts: the name above stamped with the clock's time,
// in the exports directory of `data_dir` (created with any missing parent). Throws
// CompassError when the directory cannot be made; the picker then does not open.
QString suggested_view_export_path(const ViewExportName& name, const QString& data_dir,
                                   const Clock& clock = system_clock);

}  // namespace dc
