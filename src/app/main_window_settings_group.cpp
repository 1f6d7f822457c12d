/*
 * Builds the statistics settings box as five rows, one builder method per row. Each builder stores
 * its controls in members of the window and returns the finished row, which the box stacks from
 * top to bottom. At the start D3 is selected, the four standard periods and the details option are
 * ticked, and of the command buttons only the history one is enabled. Clicks are forwarded to
 * methods of the window.
 */
#include "app/main_window.h"

#include "app/widget_helpers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int row_gap = 5;
// Wider than row_gap, so that the buttons stand apart from the settings above them.
constexpr int command_row_gap = 10;
constexpr int entry_width_chars = 10;

}  // namespace

QGroupBox* MainWindow::create_settings_group() {
    auto* group = new QGroupBox(QStringLiteral("统计设置"));
    group->setObjectName(QStringLiteral("settings_group"));
    auto* column = make_column(group, group_margin);
    column->addWidget(create_kind_row());
    column->addSpacing(row_gap);
    column->addWidget(create_period_row());
    column->addSpacing(row_gap);
    column->addWidget(create_option_row());
    column->addSpacing(row_gap);
    column->addWidget(create_code_mode_row());
    column->addSpacing(command_row_gap);
    column->addWidget(create_command_row());
    column->addSpacing(command_row_gap);
    return group;
}

QWidget* MainWindow::create_kind_row() {
    // A button group is not a widget, so no layout would take ownership of it; the window is its
    // parent instead. It also keeps the radios exclusive.
    data_type_var = new QButtonGroup(this);
    data_type_var->setObjectName(QStringLiteral("data_type_var"));
    std::vector<QWidget*> radios;
    for (LotteryKind kind : all_lottery_kinds) {
        const QString text = kind_text(kind);
        auto* radio = new QRadioButton(text);
        radio->setObjectName(QStringLiteral("data_type_%1_radio").arg(text.toLower()));
        radio->setAccessibleName(text);
        // The enum value serves as the button's id, so a checked id can be cast back to its kind
        // and button(id) finds the radio of a kind.
        data_type_var->addButton(radio, static_cast<int>(kind));
        // Choosing a kind, even the one already chosen, re-checks the analysis buttons.
        connect(radio, &QRadioButton::clicked, this, [this] { check_data_available(); });
        radios.push_back(radio);
    }
    // setChecked does not emit clicked, so check_data_available does not run here. That matters
    // because the command buttons are only created later, by create_command_row.
    data_type_var->button(static_cast<int>(LotteryKind::D3))->setChecked(true);
    // The radios are named by index, so all_lottery_kinds must hold at least three kinds, and a
    // further kind needs its radio added to this row by hand.
    return make_row({new QLabel(QStringLiteral("数据类型:")), radios[0], radios[1], radios[2]}, false);
}

QWidget* MainWindow::create_period_row() {
    period_30_var = make_check_box(QStringLiteral("30期"), QStringLiteral("period_30_var"), true);
    period_100_var = make_check_box(QStringLiteral("100期"), QStringLiteral("period_100_var"), true);
    period_300_var = make_check_box(QStringLiteral("300期"), QStringLiteral("period_300_var"), true);
    period_1000_var = make_check_box(QStringLiteral("1000期"), QStringLiteral("period_1000_var"), true);
    custom_period_var = make_check_box(QStringLiteral("自定义"), QStringLiteral("custom_period_var"), false);
    custom_period_entry = make_entry(QStringLiteral("custom_period_entry"), QStringLiteral("自定义期数"),
                                     entry_width_chars);

    // "自定义", its entry and "期" read as one unit, so they stand closer together.
    auto* cluster = new QWidget;
    auto* cluster_layout = new QHBoxLayout(cluster);
    // The style's default margins would add space around the cluster and undo the close grouping.
    cluster_layout->setContentsMargins(0, 0, 0, 0);
    cluster_layout->setSpacing(row_gap);
    cluster_layout->addWidget(custom_period_var);
    cluster_layout->addWidget(custom_period_entry);
    cluster_layout->addWidget(new QLabel(QStringLiteral("期")));

    return make_row({new QLabel(QStringLiteral("统计期数:")), period_30_var, period_100_var,
                     period_300_var, period_1000_var, cluster},
                    false);
}

QWidget* MainWindow::create_option_row() {
    show_details_var = make_check_box(QStringLiteral("显示详细信息"), QStringLiteral("show_details_var"), true);
    show_cold_var = make_check_box(QStringLiteral("显示冷码"), QStringLiteral("show_cold_var"), false);
    show_table_var = make_check_box(QStringLiteral("显示统计表格"), QStringLiteral("show_table_var"), false);
    show_trend_var = make_check_box(QStringLiteral("趋势对比"), QStringLiteral("show_trend_var"), false);
    return make_row({show_details_var, show_cold_var, show_table_var, show_trend_var}, true);
}

QWidget* MainWindow::create_code_mode_row() {
    auto* label = new QLabel(QStringLiteral("热码模式："));
    // Starts from the label's own font, so only size and weight change and the family stays.
    QFont font = label->font();
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    use_4_codes_var = make_check_box(QStringLiteral("输出4码热码（覆盖范围更广，便于后期筛选）"),
                                     QStringLiteral("use_4_codes_var"), false);
    return make_row({label, use_4_codes_var}, true);
}

QWidget* MainWindow::create_command_row() {
    calc_btn = make_button(QStringLiteral("开始统计"), QStringLiteral("calc_btn"));
    export_btn = make_button(QStringLiteral("导出结果"), QStringLiteral("export_btn"));
    recommend_btn = make_button(QStringLiteral("号码推荐"), QStringLiteral("recommend_btn"));
    history_btn = make_button(QStringLiteral("历史记录"), QStringLiteral("history_btn"));
    // No draw data exists yet.
    calc_btn->setEnabled(false);
    export_btn->setEnabled(false);
    recommend_btn->setEnabled(false);

    connect(calc_btn, &QPushButton::clicked, this, [this] { calculate_results(); });
    connect(export_btn, &QPushButton::clicked, this, [this] { export_results(); });
    connect(recommend_btn, &QPushButton::clicked, this, [this] { show_recommendations(); });
    connect(history_btn, &QPushButton::clicked, this, [this] { show_history(); });
    // Without this policy the button would not emit customContextMenuRequested, and the menu could
    // not be opened from it.
    export_btn->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the button, but the menu is placed in screen
    // coordinates, hence mapToGlobal.
    connect(export_btn, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { open_export_menu(export_btn->mapToGlobal(position)); });
    return make_row({calc_btn, export_btn, recommend_btn, history_btn}, true);
}

}  // namespace dc
