/*
 * Saves finished CSV bytes and reports the result as one box, so that a standard exception from
 * the write becomes an error message instead of reaching the caller.
 */
#include "export/chosen_csv_export.h"

#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "common/text_file.h"
#include "export/export_failure.h"

namespace dc {

ExportOutcome export_chosen_csv(const QByteArray& csv, const QString& chosen_path, const QString& written_text) {
    // The suffix is settled first so that the write, the message and written_paths use the same
    // name.
    const QString path = with_default_suffix(chosen_path, QStringLiteral(".csv"));
    try {
        write_binary_file(path, csv);
    } catch (const std::exception&) {
        return {{export_failure_message(current_failure_description())}, {}};
    }
    return {{info_message(QStringLiteral("成功"), written_text + path)}, {path}};
}

}  // namespace dc
