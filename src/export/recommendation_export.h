#pragma once

#include "export/export_outcome.h"
#include "stats/recommendations.h"

#include <QString>

namespace dc {

// "导出推荐": writes the recommendation's file text at the chosen path, ".txt" added when
// the name has no extension, replacing any file there. The outcome holds one box: "成功"
// naming the file written, or "错误" with the failure's description.
ExportOutcome export_recommendations(const Recommendation& recommendation, const QString& chosen_path);

}  // namespace dc
