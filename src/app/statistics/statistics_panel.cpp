/*
 * Builds the statistics settings as rows of controls and turns their state into runs,
 * recommendations and history windows. The controls hold the settings themselves: a run reads them
 * when its button is clicked, and nothing is cached in between. The session decides which commands
 * are enabled and receives a finished run, while the panel only mirrors its signals. The rows must
 * be built before those signals are connected, because the handlers use the buttons the rows
 * create.
 */
#include "app/statistics/statistics_panel.h"

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/history_viewer.h"
#include "app/statistics/recommendation_dialog.h"
#include "app/statistics/statistics_exports.h"
#include "app/statistics/statistics_state.h"
#include "app/support/widget_helpers.h"
#include "stats/recommendations.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// How "统计设置" is built and what its commands do; its exports are in statistics_exports.cpp.

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int row_gap = 5;
constexpr int command_row_gap = 10;
constexpr int entry_width_chars = 10;

}  // namespace

StatisticsPanel::StatisticsPanel(Session& session, Dialogs& dialogs, const ResultTabs& results, QWidget* parent)
    : QGroupBox(QStringLiteral("统计设置"), parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("settings_group"));
    auto* column = make_column(this, group_margin);
    column->addWidget(create_kind_row());
    column->addSpacing(row_gap);
    column->addWidget(create_period_row());
    column->addSpacing(row_gap);
    column->addWidget(create_option_row());
    column->addSpacing(row_gap);
    column->addWidget(create_code_mode_row());
    column->addSpacing(command_row_gap);
    column->addWidget(create_command_row(results));
    column->addSpacing(command_row_gap);

    // Connected last, when the buttons that follow_enabling reaches through member pointers exist.
    connect(&session, &Session::command_enabling, this, &StatisticsPanel::follow_enabling);
    // setChecked does not emit clicked, so following the session's kind here does not call
    // select_kind again and can't start a loop.
    connect(&session.draws(), &DrawData::kind_selected, this,
            [this](LotteryKind kind) { kind_buttons->button(static_cast<int>(kind))->setChecked(true); });
}

void StatisticsPanel::follow_enabling(Command command, bool enabled) {
    // The two back-test commands have no button here. They are listed without a default so that a
    // compiler can warn when a new command is not handled.
    switch (command) {
    case Command::Statistics: statistics_button->setEnabled(enabled); break;
    case Command::ExportResults: export_button->setEnabled(enabled); break;
    case Command::Recommend: recommend_button->setEnabled(enabled); break;
    case Command::Backtest:
    case Command::ExportBacktest: break;
    }
}

QWidget* StatisticsPanel::create_kind_row() {
    kind_buttons = new QButtonGroup(this);
    kind_buttons->setObjectName(QStringLiteral("kind_buttons"));
    std::vector<QWidget*> radios;
    for (LotteryKind kind : all_lottery_kinds) {
        const QString text = kind_text(kind);
        auto* radio = new QRadioButton(text);
        radio->setObjectName(QStringLiteral("kind_%1_radio").arg(text.toLower()));
        radio->setAccessibleName(text);
        // The kind's number is the button's id, which is how the constructor and the kind_selected
        // handler find the radio for a kind.
        kind_buttons->addButton(radio, static_cast<int>(kind));
        // Choosing a kind, even the one already chosen, re-checks the analysis buttons.
        connect(radio, &QRadioButton::clicked, this, [this, kind] { session.select_kind(kind); });
        radios.push_back(radio);
    }
    // Nothing has been signalled yet at this point, so the starting choice is read from the
    // session directly.
    kind_buttons->button(static_cast<int>(session.draws().selected_kind()))->setChecked(true);
    // The radios are placed by index, so a kind added to all_lottery_kinds needs a place in this
    // row as well.
    return make_row({new QLabel(QStringLiteral("数据类型:")), radios[0], radios[1], radios[2]}, false);
}

QWidget* StatisticsPanel::create_period_row() {
    // Box i belongs to standard_periods[i], and read_request relies on that order. The number goes
    // into both label and object name: a period of 30 would give "30期" and period_30_check.
    for (std::size_t i = 0; i < standard_periods.size(); ++i)
        period_checks[i] = make_check_box(QStringLiteral("%1期").arg(standard_periods[i]),
                                          QStringLiteral("period_%1_check").arg(standard_periods[i]), true);
    custom_period_check = make_check_box(QStringLiteral("自定义"), QStringLiteral("custom_period_check"), false);
    custom_period_entry =
        make_entry(QStringLiteral("custom_period_entry"), QStringLiteral("自定义期数"), entry_width_chars);

    // "自定义", its entry and "期" read as one unit, so they stand closer together.
    auto* cluster = new QWidget;
    auto* cluster_layout = new QHBoxLayout(cluster);
    cluster_layout->setContentsMargins(0, 0, 0, 0);
    cluster_layout->setSpacing(row_gap);
    cluster_layout->addWidget(custom_period_check);
    cluster_layout->addWidget(custom_period_entry);
    cluster_layout->addWidget(new QLabel(QStringLiteral("期")));

    static_assert(standard_periods.size() == 4, "one check box per standard period");
    return make_row({new QLabel(QStringLiteral("统计期数:")), period_checks[0], period_checks[1], period_checks[2],
                     period_checks[3], cluster},
                    false);
}

QWidget* StatisticsPanel::create_option_row() {
    show_details_check = make_check_box(QStringLiteral("显示详细信息"), QStringLiteral("show_details_check"), true);
    show_cold_check = make_check_box(QStringLiteral("显示冷码"), QStringLiteral("show_cold_check"), false);
    show_table_check = make_check_box(QStringLiteral("显示统计表格"), QStringLiteral("show_table_check"), false);
    show_trend_check = make_check_box(QStringLiteral("趋势对比"), QStringLiteral("show_trend_check"), false);
    return make_row({show_details_check, show_cold_check, show_table_check, show_trend_check}, true);
}

QWidget* StatisticsPanel::create_code_mode_row() {
    auto* label = new QLabel(QStringLiteral("热码模式："));
    // Works on a copy of the label's font, so the family stays and only size and weight change.
    QFont font = label->font();
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    four_codes_check = make_check_box(QStringLiteral("输出4码热码（覆盖范围更广，便于后期筛选）"),
                                      QStringLiteral("four_codes_check"), false);
    return make_row({label, four_codes_check}, true);
}

QWidget* StatisticsPanel::create_command_row(const ResultTabs& results) {
    statistics_button = make_button(QStringLiteral("开始统计"), QStringLiteral("statistics_button"));
    export_button = make_button(QStringLiteral("导出结果"), QStringLiteral("export_button"));
    recommend_button = make_button(QStringLiteral("号码推荐"), QStringLiteral("recommend_button"));
    history_button = make_button(QStringLiteral("历史记录"), QStringLiteral("history_button"));
    // The session's signal reports later changes only, so the buttons take their starting state
    // here. The history button is never disabled by this panel; show_history deals with an empty
    // history instead.
    statistics_button->setEnabled(session.is_enabled(Command::Statistics));
    export_button->setEnabled(session.is_enabled(Command::ExportResults));
    recommend_button->setEnabled(session.is_enabled(Command::Recommend));

    // Has to come after export_button, which it attaches its menu to, and before the connection
    // that names it as receiver.
    statistics_exports = new StatisticsExports(session, dialogs, results, export_button, this);
    connect(statistics_button, &QPushButton::clicked, this, &StatisticsPanel::calculate_results);
    connect(export_button, &QPushButton::clicked, statistics_exports, &StatisticsExports::export_results);
    connect(recommend_button, &QPushButton::clicked, this, &StatisticsPanel::show_recommendations);
    connect(history_button, &QPushButton::clicked, this, &StatisticsPanel::show_history);
    return make_row({statistics_button, export_button, recommend_button, history_button}, true);
}

// The commands: read the controls, call the core, hand the outcome to the session.

StatisticsRequest StatisticsPanel::read_request() const {
    StatisticsRequest request;
    request.kind = session.draws().selected_kind();
    // Ticks are passed by position, so ticked_periods must follow the same order as the check
    // boxes.
    for (std::size_t i = 0; i < period_checks.size(); ++i)
        request.ticked_periods[i] = period_checks[i]->isChecked();
    request.custom_period = custom_period_check->isChecked();
    // The text goes along exactly as typed, even when the custom box is not ticked; the panel does
    // not parse it.
    request.custom_period_text = custom_period_entry->text();
    request.code_mode = four_codes_check->isChecked() ? CodeMode::Four : CodeMode::Three;
    return request;
}

ReportOptions StatisticsPanel::read_report_options() const {
    // The values are matched to the fields of ReportOptions by position, so reordering either side
    // would swap options without a compile error.
    return ReportOptions{show_details_check->isChecked(), show_cold_check->isChecked(), show_table_check->isChecked(),
                         show_trend_check->isChecked()};
}

void StatisticsPanel::calculate_results() {
    const StatisticsRequest request = read_request();
    // One table for the whole run, even if a download publishes a newer one meanwhile.
    const DrawTablePtr table = session.draws().table(request.kind);
    // The core gets a plain pointer, and the local `table` keeps the draws alive until the run is
    // handed over.
    StatisticsOutcome outcome = run_statistics(table.get(), request);
    // With data missing, the session is never told of a run, so this path changes nothing in it.
    if (outcome.missing_data) {
        show_messages(dialogs, window(), outcome.messages);
        return;
    }
    // Comes before the messages and before the test for a result, so the session has begun a run
    // even when the request yields none; in that case finish_statistics_run is not called.
    session.begin_statistics_run();
    show_messages(dialogs, window(), outcome.messages);
    if (!outcome.run) {
        return;
    }
    // The session gets the very table the run was computed from, not the newest one. The report
    // options are read only now, after the messages, while the request was read at the start.
    session.finish_statistics_run(std::make_shared<const StatisticsRun>(std::move(*outcome.run)), table,
                                  read_report_options());
}

void StatisticsPanel::show_recommendations() {
    // Holds a share of the run, so it stays valid while the recommendation is built from it.
    const auto run = session.statistics().current_run();
    if (!run) {
        dialogs.warning(window(), QStringLiteral("警告"), QStringLiteral("请先进行统计！"));
        return;
    }
    // The dialog takes the finished recommendation as its own and deletes itself on closing, so no
    // pointer to it is kept. Since it is not modal, several can be open at once, each with its own
    // list.
    auto* dialog = new RecommendationDialog(build_recommendation(*run), dialogs, window());
    dialog->show();
}

void StatisticsPanel::show_history() {
    // An empty history gets a short notice instead of an empty viewer.
    if (session.statistics().loaded_history().empty()) {
        dialogs.info(window(), QStringLiteral("提示"), QStringLiteral("暂无历史记录"));
        return;
    }
    auto* viewer = new HistoryViewer(session.statistics().loaded_history(), dialogs, window());
    viewer->show();
}

}  // namespace dc
