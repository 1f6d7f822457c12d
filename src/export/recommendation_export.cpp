/*
 * Saves a recommendation as a text file and reports the result in one message box.
 */
#include "export/recommendation_export.h"

#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "common/text_file.h"

namespace dc {

ExportOutcome export_recommendations(const Recommendation& recommendation, const QString& chosen_path) {
    const QString path = with_default_suffix(chosen_path, QStringLiteral(".txt"));
    try {
        // The text is built inside the try as well, so a CompassError from either step becomes the
        // error box; other exceptions pass to the caller.
        write_text_file(path, recommendation_file_text(recommendation));
    } catch (const CompassError& error) {
        return {{error_message(QStringLiteral("错误"), QStringLiteral("导出推荐号码失败：\n") + error.description())},
                {}};
    }
    return {{info_message(QStringLiteral("成功"), QStringLiteral("推荐号码已导出到：\n") + path)}, {path}};
}

}  // namespace dc
