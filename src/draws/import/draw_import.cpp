/*
 * Chooses a reader by looking at the content, and writes a table back out as feed text. Zip bytes
 * go to the workbook reader; anything else is decoded once and then tried as a feed before it is
 * read as CSV. Workbook and CSV rows share one record importer, while a feed has its own. Errors
 * pass through to the caller, who can word them with the message functions at the end.
 */
#include "draws/import/draw_import.h"

#include "common/limited_read.h"
#include "draws/import/csv_source.h"
#include "draws/import/feed_import.h"
#include "draws/import/record_import.h"
#include "draws/import/text_decoding.h"
#include "draws/import/xlsx_workbook.h"

namespace dc {

DrawTable import_draws(const QByteArray& bytes, LotteryKind kind) {
    if (is_zip_archive(bytes)) {
        SheetSource sheet = read_first_sheet(bytes);
        return import_records(sheet, kind);
    }
    const QString text = decode_text(bytes);
    // The feed test must come before CSV: text that no delimiter splits is read by the CSV source
    // at white space, so a feed would be taken for plain records.
    if (const FeedSurvey survey = survey_feed(text); survey.is_feed())
        return import_feed(text, survey, kind);
    CsvSource csv(text, find_delimiter(text));
    return import_records(csv, kind);
}

DrawTable import_draw_file(const QString& path, LotteryKind kind) {
    return import_draws(read_limited_file(path), kind);
}

QString feed_text(const DrawTable& table) {
    QString text;
    // Oldest first, as a download's feed lists the draws.
    for (std::size_t index = table.row_count(); index-- > 0;) {
        const DrawRow& row = table.row(index);
        for (int column = 0; column < row.field_count(); ++column) {
            const QStringView field = row.field(column);
            if (column > 0)
                text += u' ';
            // Fields are told apart only by white space, so an empty one written as nothing would
            // shift all later fields one place left.
            if (field.isEmpty())
                text += u'-';
            else
                text += field;
        }
        text += u'\n';
    }
    return text;
}

QString import_succeeded_status(LotteryKind kind, std::size_t rows) {
    return QStringLiteral("%1数据导入成功，共%2条记录").arg(kind_text(kind)).arg(rows);
}

QString import_succeeded_message(LotteryKind kind, std::size_t rows) {
    return QStringLiteral("成功导入 %1 条%2数据记录！").arg(rows).arg(kind_text(kind));
}

QString import_failed_status(LotteryKind kind) {
    return QStringLiteral("%1数据导入失败").arg(kind_text(kind));
}

QString import_failed_message(LotteryKind kind, const QString& reason) {
    // Concatenated, not arg()-ed: the reason may itself contain "%1".
    return QStringLiteral("导入") + kind_text(kind) + QStringLiteral("数据失败：\n") + reason;
}

}  // namespace dc
