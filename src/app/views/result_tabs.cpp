/*
 * Builds the tabbed result group and decides how text reaches its result area. A statistics report
 * is set whole through show_report, a back-test report goes through the inserter in slices, and
 * the session's signals set off either path. Both paths raise the same generation counter, which a
 * running insertion compares with the number it was started under, so the newest text wins.
 * Reading the text first brings a running insertion to its end.
 */
#include "app/views/result_tabs.h"

#include "app/session.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/views/charts_tab.h"
#include "app/views/report_inserter.h"
#include "validation/validation_run.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <cmath>

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int result_lines = 18;

QPlainTextEdit* make_result_area() {
    auto* area = new QPlainTextEdit;
    area->setObjectName(QStringLiteral("result_area"));
    area->setAccessibleName(QStringLiteral("统计结果"));
    area->setFont(courier_font(11));
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Reports are tables; wrapping or shrinking below 18 lines would break them up. The
    // page scrolls instead when the window is short.
    const int text_height = QFontMetrics(area->font()).lineSpacing() * result_lines;
    // The scroll bar is always on, so its height is always part of the sum. With a line spacing of
    // 15, a margin of 4, a frame of 1 and a bar 17 high, the text takes 18 * 15 = 270 and the rest
    // 8 + 2 + 17 = 27, a minimum of 297.
    const int chrome = static_cast<int>(std::ceil(2 * area->document()->documentMargin())) + 2 * area->frameWidth() +
                       area->horizontalScrollBar()->sizeHint().height();
    area->setMinimumHeight(text_height + chrome);
    return area;
}

}  // namespace

ResultTabs::ResultTabs(Session& session, QWidget* parent)
    : QGroupBox(QStringLiteral("统计结果"), parent), session(session) {
    setObjectName(QStringLiteral("result_group"));
    auto* column = make_column(this, group_margin);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("result_tabs"));
    result_area = make_result_area();
    // Added before any other tab, because show_first_tab selects index 0 and means this one.
    tabs->addTab(result_area, QStringLiteral("统计结果"));
    charts_tab = new ChartsTab;
    tabs->addTab(charts_tab, QStringLiteral("图表分析"));
    column->addWidget(tabs, 1);

    inserter = new ReportInserter(result_area, this);

    // The empty text also raises the generation, so a back-test report still going in stops when a
    // statistics run starts.
    connect(&session, &Session::statistics_run_started, this, [this] { show_report(QString()); });
    connect(&session, &Session::statistics_report_ready, this,
            [this](const StatisticsRun& run, const QString& report, const ReportOptions& options) {
                show_statistics_report(run, report, options.show_table);
            });
    connect(&session, &Session::backtest_report_ready, this,
            [this](const std::shared_ptr<const ValidationRun>& run, const QString& report) {
                // The captured pointer keeps the run alive until the insertion ends, completed or
                // given up. The member is written this->session because the constructor's
                // parameter hides it and is not captured.
                insert_report(report, [this, run] { this->session.backtest_report_in(*run); });
            });
    connect(&session, &Session::backtest_report_shown, this, &ResultTabs::show_first_tab);
}

void ResultTabs::add_tab(QWidget* tab, const QString& title) {
    tabs->addTab(tab, title);
}

void ResultTabs::show_first_tab() {
    tabs->setCurrentIndex(0);
}

void ResultTabs::show_report(const QString& text) {
    // An insertion under way is not stopped here: its next queued slice, or finish_now, sees the
    // new number and gives up. Its `finished` callback therefore runs after this method, not
    // inside it.
    ++generation;
    result_area->setPlainText(text);
}

void ResultTabs::insert_report(QString text, std::function<void()> finished) {
    // Any later replacement of the result area (a statistics report, the next back-test)
    // bumps the generation and so ends this insertion.
    const std::uint64_t wanted = ++generation;
    // With the counter at 4 this insertion is number 5; a later show_report makes it 6, and the
    // next slice puts nothing in. start() gives up an unfinished insertion first, which runs that
    // one's callback.
    inserter->start(
        std::move(text), [this, wanted] { return generation == wanted; }, std::move(finished));
}

QString ResultTabs::report_text() const {
    // An export never writes half a report.
    inserter->finish_now();
    return result_area->toPlainText();
}

void ResultTabs::show_statistics_report(const StatisticsRun& run, const QString& report, bool with_charts) {
    show_report(report);
    // Without the option the charts tab keeps whatever it showed, maybe an earlier run's.
    if (with_charts) {
        charts_tab->update_charts(run.period_results, run.kind);
    }
}

}  // namespace dc
