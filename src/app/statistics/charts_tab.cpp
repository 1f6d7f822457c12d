#include "app/statistics/charts_tab.h"

#include "app/statistics/position_chart.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/views/chart_bars.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dc {

namespace {

// Each chart keeps 5 px of space on all four sides, so two charts stand 10 px apart.
constexpr int chart_margin = 5;
// As far from the tab's edges as the first line of the other result tabs.
constexpr int hint_margin = 8;

const PositionStats& stats_of(const PeriodResult& result, std::size_t position) {
    static const PositionStats no_values;
    const PositionStats* stats = result.at_position(position);
    return stats != nullptr ? *stats : no_values;
}

}  // namespace

ChartsTab::ChartsTab(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("charts_tab"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The tab shows about one chart at a time; the wheel goes through the charts before
    // it moves the page.
    setProperty(scrolls_before_page, true);
    // Blank in the tab pane's own colour, as the other empty tabs are, until the first
    // charts are drawn; from then on they stand on the area's background.
    viewport()->setAutoFillBackground(false);
    show_hint();
}

void ChartsTab::show_hint() {
    auto* hint = new QLabel(QStringLiteral("勾选\"显示统计表格\"后开始统计，这里显示各位置的号码分布图"));
    hint->setObjectName(QStringLiteral("charts_hint"));
    hint->setFont(yahei_font(10, true));
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setContentsMargins(hint_margin, hint_margin, hint_margin, hint_margin);
    setWidget(hint);
    // The scroll area fills its widget's background; the line stands on the pane's colour.
    hint->setAutoFillBackground(false);
}

void ChartsTab::clear_charts() {
    // Deleted at once rather than later, so the old charts are gone when this returns.
    delete takeWidget();
    content = nullptr;
}

void ChartsTab::update_charts(const PeriodResults& period_results, LotteryKind kind) {
    // Nothing to draw yet: the line stays, as it was.
    if (period_results.empty() && !charts_drawn)
        return;
    charts_drawn = true;
    viewport()->setAutoFillBackground(true);
    clear_charts();
    if (period_results.empty())
        return;
    content = new QWidget;
    content->setObjectName(QStringLiteral("charts_content"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(chart_margin, chart_margin, chart_margin, chart_margin);
    column->setSpacing(2 * chart_margin);

    // Every chart of one call shows the same period: the smallest one the run computed.
    const PeriodResult& shown = period_results.smallest();
    const QStringList& positions = digit_positions(kind);
    for (std::size_t position = 0; position < static_cast<std::size_t>(positions.size()); ++position) {
        const QString& name = positions[static_cast<qsizetype>(position)];
        auto* chart = new PositionChart(chart_title(name, shown.period), chart_bars(stats_of(shown, position)));
        chart->setObjectName(QStringLiteral("chart_") + name);
        column->addWidget(chart, 1);
    }
    setWidget(content);
}

std::vector<PositionChart*> ChartsTab::charts() const {
    std::vector<PositionChart*> shown;
    if (content == nullptr)
        return shown;
    for (auto* chart : content->findChildren<PositionChart*>(QString(), Qt::FindDirectChildrenOnly))
        shown.push_back(chart);
    return shown;
}

}  // namespace dc
