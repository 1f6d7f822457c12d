#pragma once

#include "stats/recommendations.h"

#include <QDialog>

namespace dc {

class Dialogs;

// The ticket list of one statistics run. It keeps its own copy of the list, so a later
// run changes neither what it shows nor what it saves.
class RecommendationDialog : public QDialog {
    Q_OBJECT

public:
    RecommendationDialog(Recommendation recommendation, Dialogs& dialogs, QWidget* parent);

    // "导出推荐": saves the dialog's text and the full list to a file the user picks.
    void export_recommendations();

private:
    Recommendation recommendation;
    Dialogs& dialogs;
};

}  // namespace dc
