#pragma once

#include "validation/forward_scoring.h"

#include "app/views/custom_plot.h"
#include <vector>

namespace dc {

// E of one frozen rule over its scored draws, on a scale of powers of ten so that both a
// fall toward 0 and a climb toward 20 read, with the line at 20 where the evidence counts.
class EvidenceChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit EvidenceChart(QWidget* parent = nullptr);

    // The rule's line, titled with its text; no rule clears the chart.
    void show_score(const QString& rule_text, const ForwardScore* score);

private:
    QString readout_at(const QCPAbstractPlottable& line, double key) const;

    std::vector<ForwardDraw> draws;
};

}  // namespace dc
