#include "result_tab_pictures.h"

#include "app/backtest/backtest_analysis_tab.h"
#include "app/backtest/backtest_state.h"
#include "app/data/draw_data.h"
#include "app/session.h"
#include "app/statistics/indicator_tab.h"
#include "app/statistics/omission_tab.h"
#include "app/statistics/statistics_state.h"
#include "app/statistics/trend_chart_view.h"
#include "app/statistics/trend_chart_window.h"
#include "app/tracking/tracking_state.h"
#include "app/window/main_window.h"
#include "draws/issue_calendar.h"
#include "export/indicator_csv_export.h"
#include "validation/chance_table.h"
#include "validation/money_table.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace doc {

// A back-test of the whole P5 history with cold codes, then the tab "回测分析" whole;
// its tables also go to standard output.
QPixmap backtest_analysis_of(dc::MainWindow& window) {
    window.findChild<QRadioButton*>(QStringLiteral("kind_p5_radio"))->click();
    const auto rows = window.session().draws().table(dc::LotteryKind::P5)->row_count();
    window.findChild<QLineEdit*>(QStringLiteral("validation_period_entry"))->setText(QString::number(rows));
    window.findChild<QCheckBox*>(QStringLiteral("validate_cold_check"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("validation_button"))->click();
    const bool finished = QTest::qWaitFor(
        [&] {
            return window.session().backtest().current_validation() != nullptr &&
                   window.findChild<QPushButton*>(QStringLiteral("validation_button"))->isEnabled();
        },
        60000);
    // A picture of a back-test still running would only mislead; saving nothing fails the run.
    if (!finished) {
        std::fprintf(stderr, "the back-test did not finish within a minute\n");
        return {};
    }
    auto* tab = window.findChild<dc::BacktestAnalysisTab*>();
    window.findChild<QTabWidget*>(QStringLiteral("result_tabs"))->setCurrentWidget(tab);
    QTest::qWait(300);
    if (const dc::ChanceComparison* comparison = tab->comparison()) {
        std::printf("%s\n%s\n", qUtf8Printable(dc::chance_heading(*comparison)),
                    qUtf8Printable(dc::chance_table_header().join(QStringLiteral(" | "))));
        for (const dc::ChanceRow& row : comparison->rows)
            std::printf("%s\n", qUtf8Printable(dc::chance_table_cells(row).join(QStringLiteral(" | "))));
    }
    if (const dc::BacktestMoney* money = tab->money()) {
        std::printf("回测资金\n%s\n", qUtf8Printable(dc::money_table_header().join(QStringLiteral(" | "))));
        for (const dc::MoneyRow& row : money->rows)
            std::printf("%s\n", qUtf8Printable(dc::money_table_cells(row).join(QStringLiteral(" | "))));
        std::printf("%s\n", qUtf8Printable(dc::money_sentence(*money)));
    }
    QWidget* content = tab->widget();
    content->resize(760, content->sizeHint().height());
    QTest::qWait(300);
    return content->grab();
}

// "开始统计", then the wait for the run's views, which are counted on a worker.
bool run_statistics_and_wait(dc::MainWindow& window) {
    window.findChild<QPushButton*>(QStringLiteral("statistics_button"))->click();
    return QTest::qWaitFor([&] { return !window.session().statistics().counting(); }, 60000);
}

// A P5 run over the newest 100 draws, then the tab "遗漏走势" in a taller window.
QPixmap omission_of(dc::MainWindow& window) {
    window.findChild<QRadioButton*>(QStringLiteral("kind_p5_radio"))->click();
    for (const char* period : {"period_30_check", "period_300_check", "period_1000_check"})
        window.findChild<QCheckBox*>(QString::fromLatin1(period))->setChecked(false);
    window.findChild<QCheckBox*>(QStringLiteral("period_100_check"))->setChecked(true);
    run_statistics_and_wait(window);
    window.resize(1180, 1000);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("result_tabs"));
    tabs->setCurrentWidget(window.findChild<dc::OmissionTab*>());
    auto* page = window.findChild<QScrollArea*>(QStringLiteral("page"));
    QTest::qWait(300);
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    QTest::qWait(300);
    return window.findChild<QWidget*>(QStringLiteral("result_group"))->grab();
}

// "放大查看" after a 3D run over the newest 30 draws, the window as wide as the chart, so
// the lines and the shape columns are all in the picture.
QPixmap zoomed_trend_of(dc::MainWindow& window) {
    window.findChild<QRadioButton*>(QStringLiteral("kind_3d_radio"))->click();
    window.findChild<QCheckBox*>(QStringLiteral("period_100_check"))->setChecked(false);
    window.findChild<QCheckBox*>(QStringLiteral("period_30_check"))->setChecked(true);
    run_statistics_and_wait(window);
    window.findChild<QPushButton*>(QStringLiteral("zoom_trend_button"))->click();
    dc::TrendChartWindow* zoomed = window.findChild<dc::OmissionTab*>()->zoomed_trend();
    QTest::qWait(300);
    const dc::TrendChartView* chart = zoomed->chart();
    const int chart_width =
        chart->horizontalHeader()->length() + 2 * chart->frameWidth() + chart->verticalScrollBar()->sizeHint().width();
    zoomed->resize(chart_width + (zoomed->width() - chart->width()), 800);
    QTest::qWait(300);
    QPixmap picture = zoomed->grab();
    zoomed->close();
    return picture;
}

// A 3D run over the whole history (the custom period alone), then the tab "指标检验"
// whole; its three tables also go to standard output.
QPixmap indicators_of(dc::MainWindow& window) {
    window.findChild<QRadioButton*>(QStringLiteral("kind_3d_radio"))->click();
    for (const char* period : {"period_30_check", "period_100_check", "period_300_check", "period_1000_check"})
        window.findChild<QCheckBox*>(QString::fromLatin1(period))->setChecked(false);
    const auto rows = window.session().draws().table(dc::LotteryKind::D3)->row_count();
    window.findChild<QCheckBox*>(QStringLiteral("custom_period_check"))->setChecked(true);
    window.findChild<QLineEdit*>(QStringLiteral("custom_period_entry"))->setText(QString::number(rows));
    auto* tab = window.findChild<dc::IndicatorTab*>();
    if (!run_statistics_and_wait(window)) {
        std::fprintf(stderr, "the indicator report did not come within a minute\n");
        return {};
    }
    if (const dc::IndicatorReport* report = tab->report())
        std::printf("%s", dc::indicator_csv(*report).replace("\r\n", "\n").constData());
    window.findChild<QTabWidget*>(QStringLiteral("result_tabs"))->setCurrentWidget(tab);
    QTest::qWait(300);
    QWidget* content = tab->widget();
    content->resize(900, content->sizeHint().height());
    QTest::qWait(300);
    return content->grab();
}

// A 3D run over the standard periods, then the tab "选号缩水" with the hot codes of 30期
// taken, 杀号 4, 和值 8-20 and 组六: the tickets, their cost and the back-test of the set.
QPixmap tickets_of(dc::MainWindow& window) {
    window.findChild<QRadioButton*>(QStringLiteral("kind_3d_radio"))->click();
    for (const char* period : {"period_30_check", "period_100_check", "period_300_check", "period_1000_check"})
        window.findChild<QCheckBox*>(QString::fromLatin1(period))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("custom_period_check"))->setChecked(false);
    run_statistics_and_wait(window);
    auto* tab = window.findChild<QWidget*>(QStringLiteral("tickets_tab"));
    window.findChild<QTabWidget*>(QStringLiteral("result_tabs"))->setCurrentWidget(tab);
    window.findChild<QPushButton*>(QStringLiteral("use_hot_codes_button"))->click();
    window.findChild<QLineEdit*>(QStringLiteral("kill_entry"))->setText(QStringLiteral("4"));
    window.findChild<QLineEdit*>(QStringLiteral("sum_entry"))->setText(QStringLiteral("8-20"));
    for (auto* box : tab->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("组六"))
            box->setChecked(true);
    QTest::qWait(500);
    auto* scroll = qobject_cast<QScrollArea*>(tab);
    QWidget* content = scroll ? scroll->widget() : tab;
    content->resize(900, content->sizeHint().height());
    QTest::qWait(300);
    return content->grab();
}

namespace {

void choose_text(dc::MainWindow& window, const char* combo, const QString& text) {
    auto* box = window.findChild<QComboBox*>(QString::fromLatin1(combo));
    box->setCurrentIndex(box->findText(text));
}

// One ticket typed into the form and added, bought for `issue`.
void add_ticket(dc::MainWindow& window, std::int64_t issue, const QString& play, const QString& numbers, int multiple) {
    window.findChild<QLineEdit*>(QStringLiteral("ticket_issue_entry"))->setText(dc::issue_text(issue));
    choose_text(window, "ticket_play_combo", play);
    window.findChild<QSpinBox*>(QStringLiteral("ticket_multiple_spin"))->setValue(multiple);
    window.findChild<QLineEdit*>(QStringLiteral("ticket_numbers_entry"))->setText(numbers);
    window.findChild<QPushButton*>(QStringLiteral("add_ticket_button"))->click();
}

QString drawn_digits(const dc::DrawRow& row) {
    QString digits;
    for (int p = 0; p < 3; ++p)
        digits += QString::number(row.digit(p).value);
    return digits;
}

}  // namespace

// "投注跟踪" on the 3D demo history: four tickets on drawn issues (one of them the drawn
// number, so a win shows) and one on the next issue, and the rule 30期3码热码 as if frozen
// 300 draws ago, so that its E has draws to follow.
QPixmap tracking_of(dc::MainWindow& window) {
    window.findChild<QRadioButton*>(QStringLiteral("kind_3d_radio"))->click();
    auto* tab = window.findChild<QWidget*>(QStringLiteral("tracking_tab"));
    window.findChild<QTabWidget*>(QStringLiteral("result_tabs"))->setCurrentWidget(tab);
    const dc::DrawTablePtr table = window.session().draws().table(dc::LotteryKind::D3);
    add_ticket(window, table->row(6).issue(), QStringLiteral("组六"), QStringLiteral("01458"), 2);
    add_ticket(window, table->row(4).issue(), QStringLiteral("直选复式"), QStringLiteral("13/579/02"), 1);
    add_ticket(window, table->row(2).issue(), QStringLiteral("组三"), QStringLiteral("369"), 1);
    add_ticket(window, table->row(1).issue(), QStringLiteral("直选单式"), drawn_digits(table->row(1)), 1);
    add_ticket(window, dc::following_issue(table->row(0).issue()), QStringLiteral("直选单式"), QStringLiteral("258"),
               5);
    dc::FrozenRule rule;
    rule.kind = dc::LotteryKind::D3;
    rule.rule = dc::SelectionRule{30, dc::CodeMode::Three, false};
    rule.frozen_issue = table->row(300).issue();
    rule.frozen_at = QStringLiteral("2026-01-05 21:40:00");
    dc::TrackingState& tracking = window.session().tracking();
    if (const std::optional<QString> failure = tracking.add_rule(rule))
        std::fprintf(stderr, "the rule was not kept: %s\n", qUtf8Printable(*failure));
    if (!QTest::qWaitFor([&] { return !tracking.scoring(); }, 30000))
        std::fprintf(stderr, "the tracking scores never came\n");
    QTest::qWait(300);
    auto* scroll = qobject_cast<QScrollArea*>(tab);
    QWidget* content = scroll ? scroll->widget() : tab;
    content->resize(1100, content->sizeHint().height());
    QTest::qWait(300);
    return content->grab();
}

}  // namespace doc
