#pragma once

#include "draws/lottery_kind.h"
#include "stats/digit_stat.h"

#include <QScrollArea>
#include <vector>

namespace dc {

class PositionChart;

// The tab "图表分析": one bar chart per digit position of the smallest
// period of a statistics run, stacked top to bottom. The tab scrolls vertically when the
// charts do not fit. Until the first charts, one line says how to get them: the tab is
// only filled by runs with "显示统计表格" on, which a user could not tell otherwise.
class ChartsTab : public QScrollArea {
    Q_OBJECT

public:
    explicit ChartsTab(QWidget* parent = nullptr);

    // Replaces whatever the tab showed by the charts of `period_results`; an empty run
    // leaves the tab empty, or with its line when no charts were drawn yet.
    void update_charts(const PeriodResults& period_results, LotteryKind kind);

    // The charts on show, top to bottom.
    std::vector<PositionChart*> charts() const;

private:
    void clear_charts();
    void show_hint();

    QWidget* content = nullptr;
    bool charts_drawn = false;
};

}  // namespace dc
