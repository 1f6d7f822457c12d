#pragma once

#include <QWidget>

namespace dc {

class TrendChartView;
class TrendTableModel;

// "放大查看": the trend chart of the tab "遗漏走势" in a window of its own, as large as
// the screen allows, over the tab's own model, so it follows every later run. Its title
// names the run's range: "号码走势 — {kind}　最近{n}期". Closing it deletes it.
class TrendChartWindow : public QWidget {
    Q_OBJECT

public:
    TrendChartWindow(TrendTableModel* model, QWidget* parent);

    TrendChartView* chart() const { return view; }

private:
    void name_range();

    TrendChartView* view = nullptr;
};

}  // namespace dc
