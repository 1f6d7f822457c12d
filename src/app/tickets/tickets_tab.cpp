/*
 * Filters tickets by the panel's conditions and shows their cost, chances, back-test and list. A
 * changed condition, back-test length or draw table only starts a zero-delay timer; its timeout
 * runs show_result, which reads the panel, filters, and hands one immutable set to the labels, the
 * list model and the back-test. Export takes that same set, so the file matches the list. A second
 * path runs from the session's kind and statistics run to the hot code row, whose button writes
 * digit masks into the panel.
 */
#include "app/tickets/tickets_tab.h"

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/statistics_state.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/tickets/ticket_conditions_panel.h"
#include "app/tickets/ticket_filters_bar.h"
#include "app/tickets/ticket_list_model.h"
#include "app/views/csv_export_flow.h"
#include "export/ticket_export.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int tab_margin = 8;
constexpr int row_gap = 6;
constexpr int default_backtest_draws = 300;
constexpr int max_backtest_draws = 100000;
constexpr int list_width = 110;
constexpr int list_height = 260;

// The digits of one position's hot codes; all ten when the period has none there.
DigitMask hot_mask(const PositionStats* stats) {
    // No hot codes means no limit: the full mask leaves the position open.
    if (!stats || stats->hot_codes.empty())
        return all_digits;
    DigitMask mask = 0;
    // Each digit sets its own bit: codes "3" and "7" give 8 | 128 = 136. Text that is not a number
    // from 0 to 9 is passed over, which also keeps the shift within range.
    for (const DigitStat& hot : stats->hot_codes) {
        bool ok = false;
        const int digit = hot.code.toInt(&ok);
        if (ok && digit >= 0 && digit <= 9)
            mask |= static_cast<DigitMask>(1u << digit);
    }
    return mask;
}

}  // namespace

TicketsTab::TicketsTab(Session& session, Dialogs& dialogs, QWidget* parent)
    : QScrollArea(parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("tickets_tab"));
    // Single shot with no delay: the timeout comes once control is back in the event loop, after
    // the changes made in one go.
    recompute_timer.setSingleShot(true);
    recompute_timer.setInterval(0);
    connect(&recompute_timer, &QTimer::timeout, this, &TicketsTab::show_result);

    QVBoxLayout* column = make_scrolling_tab(this, tab_margin, row_gap, Qt::ScrollBarAsNeeded);
    // Built before the filters bar, which keeps a reference to it, and before follow_kind below,
    // which reads it.
    conditions = new TicketConditionsPanel;
    column->addWidget(create_hot_code_row());
    column->addWidget(conditions);
    column->addWidget(new TicketFiltersBar(session, dialogs, *conditions));
    column->addWidget(create_result_column());
    column->addStretch(1);

    connect(conditions, &TicketConditionsPanel::changed, this, &TicketsTab::schedule_result);
    connect(conditions, &TicketConditionsPanel::changed, this, &TicketsTab::enable_hot_codes);
    connect(&session.draws(), &DrawData::kind_selected, this, &TicketsTab::follow_kind);
    // A table of a kind other than the panel's starts no recompute.
    connect(&session.draws(), &DrawData::draw_table_published, this, [this](LotteryKind kind) {
        if (kind == conditions->kind())
            schedule_result();
    });
    connect(&session.statistics(), &StatisticsState::run_changed, this, &TicketsTab::show_hot_periods);
    // Signals report only later changes, so the starting kind and the first result are asked for
    // here.
    follow_kind();
    schedule_result();
}

TicketsTab::~TicketsTab() = default;

QWidget* TicketsTab::create_hot_code_row() {
    hot_period_combo = new QComboBox;
    hot_period_combo->setObjectName(QStringLiteral("hot_period_combo"));
    hot_period_combo->setAccessibleName(QStringLiteral("热码统计期数"));
    hot_period_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    hot_button = make_button(QStringLiteral("用热码"), QStringLiteral("use_hot_codes_button"));
    connect(hot_button, &QPushButton::clicked, this, &TicketsTab::use_hot_codes);
    hot_hint = make_text_label(QStringLiteral("hot_codes_hint"), yahei_font(8));
    hot_hint->setStyleSheet(QStringLiteral("color: gray;"));
    return make_row({hot_period_combo, hot_button, hot_hint}, false);
}

QWidget* TicketsTab::create_result_column() {
    auto* result = new QWidget;
    auto* row = new QHBoxLayout(result);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    count_label = make_text_label(QStringLiteral("ticket_count"), yahei_font(10, true));
    chance_label = make_text_label(QStringLiteral("ticket_chance"), yahei_font(9));
    return_label = make_text_label(QStringLiteral("ticket_return"), yahei_font(9));
    error_label = make_text_label(QStringLiteral("ticket_error"), yahei_font(9));
    error_label->setStyleSheet(QStringLiteral("color: red;"));
    error_label->setWordWrap(true);
    for (QLabel* label : {count_label, chance_label, return_label, error_label})
        texts->addWidget(label);

    backtest_draws = new QSpinBox;
    backtest_draws->setObjectName(QStringLiteral("backtest_draws_spin"));
    backtest_draws->setAccessibleName(QStringLiteral("回测期数"));
    backtest_draws->setRange(1, max_backtest_draws);
    backtest_draws->setValue(default_backtest_draws);
    // Goes through the whole recompute, filtering included, so an unreadable condition holds back
    // the new back-test too.
    connect(backtest_draws, &QSpinBox::valueChanged, this, &TicketsTab::schedule_result);
    auto* draws_label = new QLabel(QStringLiteral("回测最近"));
    draws_label->setFont(yahei_font(9, true));
    texts->addWidget(make_row({draws_label, backtest_draws, new QLabel(QStringLiteral("期"))}, false));
    backtest_label = make_text_label(QStringLiteral("ticket_backtest"), yahei_font(9));
    backtest_label->setWordWrap(true);
    texts->addWidget(backtest_label);
    // What the figures above can and cannot say, in plain words beside them.
    auto* note = make_text_label(QStringLiteral("ticket_note"), yahei_font(8));
    note->setText(
        QStringLiteral("说明：开奖是随机的，任何选号方法的长期返奖率都约为投入的52%（P5为50%"
                       "）。回测只说明这组号码在过去这些开奖中的表现，"
                       "不预示以后；号码取自热码时，回测期还包含了统计热码所用的开奖，结果会显得更好。"));
    note->setWordWrap(true);
    texts->addWidget(note);

    export_button = make_button(QStringLiteral("导出号码"), QStringLiteral("export_tickets_button"));
    // Stays off until show_result has a set with tickets in it.
    export_button->setEnabled(false);
    connect(export_button, &QPushButton::clicked, this, &TicketsTab::export_tickets);
    texts->addWidget(make_row({export_button}, false));
    texts->addStretch(1);
    row->addLayout(texts, 1);

    list_model = new TicketListModel(this);
    ticket_list = new QListView;
    ticket_list->setObjectName(QStringLiteral("ticket_list"));
    ticket_list->setAccessibleName(QStringLiteral("号码列表"));
    ticket_list->setModel(list_model);
    // One height for every row, so 100,000 of them are laid out without measuring each.
    ticket_list->setUniformItemSizes(true);
    ticket_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ticket_list->setFont(courier_font(10));
    ticket_list->setFixedSize(list_width, list_height);
    ticket_list->setProperty(scrolls_before_page, true);
    row->addWidget(ticket_list, 0, Qt::AlignTop);
    return result;
}

void TicketsTab::follow_kind() {
    // The panel takes the kind first, as show_hot_periods compares the run with the panel's kind.
    conditions->set_kind(session.draws().selected_kind());
    show_hot_periods();
}

void TicketsTab::show_hot_periods() {
    hot_period_combo->clear();
    const std::shared_ptr<const StatisticsRun>& run = session.statistics().current_run();
    const LotteryKind kind = conditions->kind();
    // Hot codes of another kind's run are not offered; the hint then names the kind whose
    // statistics are needed.
    if (run && run->kind == kind) {
        // Each item carries its period as data, which use_hot_codes uses to find the result again;
        // the text is for reading only.
        for (const PeriodResult* result : run->period_results.by_period())
            hot_period_combo->addItem(QStringLiteral("%1期热码 %2").arg(result->period).arg(result->combination),
                                      QVariant::fromValue(result->period));
        hot_hint->clear();
    } else {
        hot_hint->setText(QStringLiteral("完成%1的统计后可用热码").arg(kind_text(kind)));
    }
    enable_hot_codes();
}

void TicketsTab::enable_hot_codes() {
    const bool usable = hot_period_combo->count() > 0;
    hot_period_combo->setEnabled(usable);
    // 组选 reads no positions, so their hot codes would change nothing.
    hot_button->setEnabled(usable && conditions->play() == TicketPlay::Direct);
}

void TicketsTab::use_hot_codes() {
    // The run is fetched anew and checked again, so a click or a direct call without a matching
    // run or a chosen period does nothing.
    const std::shared_ptr<const StatisticsRun>& run = session.statistics().current_run();
    if (!run || run->kind != conditions->kind() || hot_period_combo->currentIndex() < 0)
        return;
    const std::int64_t period = hot_period_combo->currentData().toLongLong();
    for (const PeriodResult& result : run->period_results.in_insertion_order()) {
        if (result.period != period)
            continue;
        // All positions start open, so those beyond the result's own count keep all ten digits:
        // with three positions, the last two masks stay full.
        std::array<DigitMask, max_positions> masks{all_digits, all_digits, all_digits, all_digits, all_digits};
        for (std::size_t position = 0; position < masks.size(); ++position)
            if (position < result.positions.size())
                masks[position] = hot_mask(result.at_position(position));
        conditions->set_positions(masks);
        return;
    }
}

void TicketsTab::schedule_result() {
    // Starting a running timer restarts it, so several changes before the event loop runs lead to
    // one show_result.
    recompute_timer.start();
}

void TicketsTab::show_result() {
    const ConditionsReading reading = conditions->read();
    // An unreadable entry leaves the set, figures, list and export button as they were, so the
    // export still matches the list on show.
    if (reading.error) {
        error_label->setText(*reading.error);
        return;
    }
    error_label->clear();
    // Each result is a new set, never an edit of the old one, so holders of the earlier pointer
    // keep consistent data.
    shown = std::make_shared<const TicketSet>(filter_tickets(reading.conditions));
    const TicketSetSummary summary = summarize(*shown);
    count_label->setText(ticket_count_line(summary));
    chance_label->setText(ticket_chance_line(summary));
    return_label->setText(ticket_return_line(summary));
    list_model->show_set(shown);
    export_button->setEnabled(!shown->numbers.empty());
    show_backtest();
}

void TicketsTab::show_backtest() {
    // Looked up by the set's own kind, which is what the tickets were filtered for.
    const DrawTablePtr table = session.draws().table(shown->kind);
    if (!table || table->empty()) {
        backtest_label->setText(
            QStringLiteral("没有%1的开奖数据，下载或导入数据后显示回测").arg(kind_text(shown->kind)));
        return;
    }
    const TicketBacktest backtest =
        backtest_ticket_set(*shown, *table, static_cast<std::size_t>(backtest_draws->value()));
    backtest_label->setText(ticket_backtest_lines(backtest).join(QLatin1Char('\n')));
}

void TicketsTab::export_tickets() {
    // The set on show when the button was pressed.
    const std::shared_ptr<const TicketSet> set = shown;
    if (!set || set->numbers.empty())
        return;
    // Both callbacks capture locals by reference, so they must run before this call returns. The
    // `dc::` prefix reaches the free function, which the member of the same name hides.
    export_with_picker(
        dialogs, window(), QStringLiteral("导出号码"), QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"),
        [&] { return suggested_ticket_export_path(*set, session.data_dir(), export_clock()); },
        [&](const QString& chosen) { return dc::export_tickets(*set, chosen); });
}

}  // namespace dc
