#pragma once

#include "stats/digit_stat.h"

#include <QString>
#include <QStringList>

namespace dc {

// The tickets the hot codes of a run's smallest period allow, and the text that lists them.
struct Recommendation {
    QString text;         // what the dialog shows: the first 50 tickets and a count of the rest
    QStringList tickets;  // every ticket, the first position changing slowest
};

Recommendation build_recommendation(const StatisticsRun& run);

// The file's text: the dialog's text, then the full numbered list.
QString recommendation_file_text(const Recommendation& recommendation);

}  // namespace dc
