/*
 * Assembles the main window from a title area, a scrolling page of panels and a slogan strip,
 * around one session that the panels receive by reference. The order matters: the session exists
 * before the page, the page creates the result tabs, and the wheel scroller needs both page and
 * tabs. Loading the history comes last.
 */
#include "app/window/main_window.h"

#include "app/backtest/backtest_analysis_tab.h"
#include "app/backtest/validation_panel.h"
#include "app/data/update_panel.h"
#include "app/session.h"
#include "app/statistics/indicator_tab.h"
#include "app/statistics/omission_tab.h"
#include "app/statistics/statistics_panel.h"
#include "app/statistics/statistics_state.h"
#include "app/support/widget_helpers.h"
#include "app/tickets/tickets_tab.h"
#include "app/tracking/tracking_state.h"
#include "app/tracking/tracking_tab.h"
#include "app/views/result_tabs.h"
#include "app/window/page_wheel_scroller.h"
#include "app/window/slogan_ticker.h"
#include "app/window/title_area.h"
#include "common/version.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace dc {

namespace {

const QString window_title = QStringLiteral("数位罗盘 v") + QLatin1String(project_version);
constexpr int initial_side = 800;
constexpr int group_side_margin = 10;
constexpr int group_gap = 5;

}  // namespace

MainWindow::MainWindow(const AppSettings& settings, const QString& data_dir, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), app_session(new Session(settings, data_dir, this)) {
    setObjectName(QStringLiteral("main_window"));
    setWindowTitle(window_title);
    resize(initial_side, initial_side);

    auto* layout = make_column(this, 0);
    layout->addWidget(make_title_area(window_title, settings));
    QScrollArea* page = create_page(dialogs);
    layout->addWidget(page, 1);
    // Outside the scrolling page, so the slogans are always in view.
    ticker = new SloganTicker;
    layout->addWidget(ticker);
    // create_page has set result_tabs by now; before that call the pointer is still null.
    page_wheel = new PageWheelScroller(page, result_tabs->report_area(), this);

    // Started only once the panels exist, because one created later would miss whatever had
    // already been announced.
    app_session->statistics().load_history();
}

MainWindow::~MainWindow() = default;

QScrollArea* MainWindow::create_page(Dialogs& dialogs) {
    auto* page = new QScrollArea;
    page->setObjectName(QStringLiteral("page"));
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so the viewport keeps its width when the content grows or shrinks.
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The content always takes the viewport's width and its own natural height.
    page->setWidgetResizable(true);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("page_content"));
    auto* column = make_column(content, 0);
    column->setContentsMargins(group_side_margin, group_gap, group_side_margin, group_gap);
    // Groups stand 10 pixels apart, twice the 5 left above the first and below the last.
    column->setSpacing(2 * group_gap);
    // Created before the statistics and validation panels, which take it by reference, although it
    // comes last in the column.
    result_tabs = new ResultTabs(app_session->statistics());
    updates = new UpdatePanel(*app_session, dialogs);
    statistics = new StatisticsPanel(*app_session, dialogs, *result_tabs);
    validation = new ValidationPanel(*app_session, dialogs, *result_tabs);
    column->addWidget(updates);
    column->addWidget(statistics);
    column->addWidget(validation);
    // Only this group has a stretch factor, so spare height on a tall window goes to the results.
    column->addWidget(result_tabs, 1);
    // These tabs follow the two that ResultTabs makes itself, in the order of the calls.
    result_tabs->add_tab(new BacktestAnalysisTab(*app_session, dialogs), QStringLiteral("回测分析"));
    result_tabs->add_tab(new OmissionTab(*app_session, dialogs), QStringLiteral("遗漏走势"));
    result_tabs->add_tab(new IndicatorTab(*app_session, dialogs), QStringLiteral("指标检验"));
    auto* tickets = new TicketsTab(*app_session, dialogs);
    result_tabs->add_tab(tickets, QStringLiteral("选号缩水"));
    // The tracking tab gets a function instead of a set, so each call asks the tickets tab for
    // what it shows at that moment. The lambda holds a plain pointer, so the tickets tab must
    // still exist whenever it is called.
    result_tabs->add_tab(
        new TrackingTab(*app_session, app_session->tracking(), dialogs, [tickets] { return tickets->shown_set(); }),
        QStringLiteral("投注跟踪"));
    // The content is handed over with its layout in place, and the scroll area becomes its owner.
    page->setWidget(content);
    return page;
}

}  // namespace dc
