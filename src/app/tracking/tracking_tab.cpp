/*
 * Lays out the tracking tab and fills it from the newest scores. The upper section holds the
 * ticket form, its table, the totals and the ledger chart; the lower one holds the rule form, its
 * table and the details of the chosen rule. Adding and deleting go to the tracking state, and the
 * tab redraws when scores_changed comes back, not when the change is made. Rows are looked up in
 * the book inside the scores, since that is the book the tables were filled from.
 */
#include "app/tracking/tracking_tab.h"

#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/tracking/evidence_chart.h"
#include "app/tracking/ledger_chart.h"
#include "app/tracking/rule_freeze_form.h"
#include "app/tracking/tracking_rows.h"
#include "app/tracking/tracking_state.h"
#include "app/views/text_rows_model.h"
#include "common/data_folders.h"
#include "draws/issue_calendar.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int tab_margin = 8;
constexpr int row_gap = 6;
constexpr int ticket_table_height = 180;
constexpr int rule_table_height = 120;

QLabel* make_text(const QString& name, const QFont& font) {
    QLabel* label = make_text_label(name, font);
    label->setWordWrap(true);
    return label;
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(yahei_font(11, true));
    return label;
}

// A player's entries run to hundreds, not the thousands of draws the other tables hold,
// so every column may take the width of its texts.
QTableView* make_entries_table(TextRowsModel* model, const QString& name, const QString& accessible_name, int height) {
    QTableView* table = make_tab_table(model, name, accessible_name);
    // Whole rows and one at a time, because the delete buttons act on the first selected row and a
    // rule's details are shown for a single one.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setMinimumHeight(height);
    return table;
}

// What the tab's note says about E, in plain words.
QString evidence_note_text() {
    // The figures are fixed text, not worked out from the scoring code, so they need checking by
    // hand when the stakes or the odds change. By the note's own formula a largest E of 20 gives a
    // p-value of 1/20 = 0.05, and with three rules tracked the last column would show 0.15.
    return QStringLiteral(
        "说明：开奖是随机的。E是假设按随机、以公平赔率押注这个规则时本金翻了多少倍：从1开始，每期开奖前把本金"
        "分成四份，按1.25、1.5、2、3倍的赔率押这个规则命中。赔率按随机是公平的，规则若不比随机好，E多半越来越"
        "小。随机之下E曾经达到20的机会最多5%，而且无论查看多少次都如此，所以每期开奖后都可以看，不会因为看得多"
        "而“看出”证据；普通的p值每期重算、每期都看，迟早会碰巧低于0.05。始终有效p值 = 1 ÷ 至今最大的E。"
        "同时跟踪几条规则时，总有一条碰巧达到20的机会也跟着变大，所以最后一列把每条规则的p值乘以规则数。"
        "冻结前的开奖不计入，回测里拟合出来的成绩不算证据。即使规则真有优势，也要很多期才显得出来：一个把命中"
        "机会翻倍的规则，3D的3码热码（随机2.7%）平均约需400期，P5的3码（随机0.243%）约需4,700期，单注直选"
        "（随机0.1%）约需11,000期，也就是三十年以上的开奖。");
}

}  // namespace

TrackingTab::TrackingTab(Session& session, TrackingState& tracking, Dialogs& dialogs, FilteredTickets filtered,
                         QWidget* parent)
    : QScrollArea(parent), tracking(tracking), dialogs(dialogs) {
    setObjectName(QStringLiteral("tracking_tab"));
    QVBoxLayout* column = make_scrolling_tab(this, tab_margin, row_gap, Qt::ScrollBarAsNeeded);
    problem_label = make_text(QStringLiteral("tracking_file_problem"), yahei_font(9));
    problem_label->setStyleSheet(QStringLiteral("color: red;"));
    column->addWidget(problem_label);
    // The sections create the models, labels and charts that show_scores() writes to, so both must
    // be built before it is called below.
    column->addWidget(create_tickets_section(session, std::move(filtered)));
    column->addWidget(create_rules_section(session));
    column->addStretch(1);

    if (const std::optional<QString>& problem = tracking.file_problem())
        problem_label->setText(*problem + QStringLiteral("\n本次添加的投注和规则只保留在窗口中，关闭后不会保存。"));
    // The label is set once, as the state finds out about a damaged file while it loads and does
    // not change that finding later.
    problem_label->setVisible(tracking.file_problem().has_value());
    connect(&tracking, &TrackingState::scores_changed, this, &TrackingTab::show_scores);
    // The first scores may have been announced before this tab existed, and then no signal would
    // come for them. Whatever is there is shown now, which may still be nothing.
    show_scores();
}

QWidget* TrackingTab::create_tickets_section(Session& session, FilteredTickets filtered) {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(row_gap);
    column->addWidget(heading(QStringLiteral("我的投注")));
    ticket_form = new TicketEntryForm(session.draws(), tracking, dialogs, std::move(filtered));
    column->addWidget(ticket_form);
    ticket_model = new TextRowsModel(this);
    ticket_table = make_entries_table(ticket_model, QStringLiteral("ticket_ledger_table"), QStringLiteral("投注记录"),
                                      ticket_table_height);
    column->addWidget(ticket_table);
    auto* delete_button = make_button(QStringLiteral("删除投注"), QStringLiteral("delete_ticket_button"));
    connect(delete_button, &QPushButton::clicked, this, &TrackingTab::delete_ticket);
    column->addWidget(make_row({delete_button}, false));
    totals_label = make_text(QStringLiteral("ledger_totals"), yahei_font(9, true));
    column->addWidget(totals_label);
    ledger_chart = new LedgerChart;
    column->addWidget(ledger_chart);
    return section;
}

QWidget* TrackingTab::create_rules_section(Session& session) {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(row_gap);
    column->addWidget(heading(QStringLiteral("规则前向检验")));
    // The rule form reads the saved filters from the session's data folder, by the file name
    // shared with the rest of the program.
    rule_form = new RuleFreezeForm(session.draws(), tracking, dialogs,
                                   QDir(session.data_dir()).filePath(ticket_filters_file_name()));
    column->addWidget(rule_form);
    rule_model = new TextRowsModel(this);
    rule_table = make_entries_table(rule_model, QStringLiteral("frozen_rules_table"), QStringLiteral("冻结的规则"),
                                    rule_table_height);
    column->addWidget(rule_table);
    // The selection model belongs to the model set on the table: setting another model would give
    // the table a new one and leave this connection behind. The summary and the chart are created
    // further down, which works because no row is selected until the table is filled.
    connect(rule_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TrackingTab::show_chosen_rule);
    auto* delete_button = make_button(QStringLiteral("删除规则"), QStringLiteral("delete_rule_button"));
    connect(delete_button, &QPushButton::clicked, this, &TrackingTab::delete_rule);
    column->addWidget(make_row({delete_button}, false));
    rule_summary = make_text(QStringLiteral("rule_summary"), yahei_font(9, true));
    column->addWidget(rule_summary);
    evidence_chart = new EvidenceChart;
    column->addWidget(evidence_chart);
    QLabel* note = make_text(QStringLiteral("evidence_note"), yahei_font(8));
    note->setText(evidence_note_text());
    column->addWidget(note);
    return section;
}

// Both forms stamp what they save, so both get the same clock.
void TrackingTab::set_clock(const Clock& clock) {
    ticket_form->set_clock(clock);
    rule_form->set_clock(clock);
}

void TrackingTab::showEvent(QShowEvent* event) {
    // Done on each showing, so a filter saved while another tab was in front is in the list as
    // soon as this one appears.
    rule_form->refresh_filters();
    QScrollArea::showEvent(event);
}

void TrackingTab::show_scores() {
    const TrackingScores& scores = tracking.scores();
    // Read before the rows are replaced, as refilling the model can lose the current row.
    const int chosen_rule = rule_table->currentIndex().row();
    ticket_model->show_rows(ticket_table_header(), ticket_table_rows(scores));
    rule_model->show_rows(rule_table_header(), rule_table_rows(scores));
    totals_label->setText(ledger_total_lines(scores.ledger.totals).join(u'\n'));
    ledger_chart->show_points(scores.ledger.cumulative);
    // The rule chosen before stays chosen; the newest one is shown until one is chosen.
    const int rules = rule_model->rowCount();
    // The choice is kept by position. With three rules and none chosen, row 2 is selected; if row
    // 2 was chosen and one rule has been deleted, 2 is out of range and the last row, 1, takes its
    // place.
    if (rules > 0)
        rule_table->selectRow(chosen_rule >= 0 && chosen_rule < rules ? chosen_rule : rules - 1);
    // Selecting a row that is already selected sends no signal, and neither does an empty table.
    // Without this call the summary and the chart could go on showing the figures from before.
    show_chosen_rule();
}

void TrackingTab::show_chosen_rule() {
    const TrackingScores& scores = tracking.scores();
    const int row = rule_table->currentIndex().row();
    // The row is -1 when nothing is current. Both lists are checked because the rule and its score
    // are read from separate vectors.
    if (row < 0 || static_cast<std::size_t>(row) >= scores.book.rules.size() ||
        static_cast<std::size_t>(row) >= scores.rules.size()) {
        rule_summary->clear();
        // A null score empties the chart, in step with the cleared summary, so no deleted rule
        // stays on display.
        evidence_chart->show_score(QString(), nullptr);
        return;
    }
    const FrozenRule& rule = scores.book.rules[static_cast<std::size_t>(row)];
    const RuleScore& scored = scores.rules[static_cast<std::size_t>(row)];
    const QString head = QStringLiteral("%1 %2，冻结于%3期：")
                             .arg(kind_text(rule.kind), frozen_rule_text(rule), issue_text(rule.frozen_issue));
    QStringList lines{head};
    if (scored.score) {
        lines += forward_score_lines(*scored.score);
        // With a single rule there is nothing to correct for, so the line appears from two rules
        // on.
        if (scores.book.rules.size() > 1)
            lines << corrected_rule_line(*scored.score, scores.book.rules.size());
        lines << forward_money_line(*scored.score);
    } else {
        lines << scored.error;
    }
    rule_summary->setText(lines.join(u'\n'));
    // A rule that could not be scored still gives the chart its name but no score; the reason
    // stands in the summary above it.
    evidence_chart->show_score(frozen_rule_text(rule), scored.score ? &*scored.score : nullptr);
}

// Returns the id of the selected entry, with 0 standing for no usable selection; both callers test
// for it before they go on. The id is what the tracking state needs, since a row number is valid
// only for the scores on show.
std::int64_t TrackingTab::selected_id(const QTableView* table, bool rules) const {
    const TrackingScores& scores = tracking.scores();
    const QModelIndexList chosen = table->selectionModel()->selectedRows();
    if (chosen.isEmpty())
        return 0;
    const auto row = static_cast<std::size_t>(chosen.front().row());
    if (rules)
        return row < scores.book.rules.size() ? scores.book.rules[row].id : 0;
    return row < scores.book.tickets.size() ? scores.book.tickets[row].id : 0;
}

void TrackingTab::delete_ticket() {
    // The id is fixed before the question is asked. If new scores refill the table while the box
    // is open, the ticket deleted is still the one that was named.
    const std::int64_t id = selected_id(ticket_table, false);
    if (id == 0) {
        dialogs.info(this, QStringLiteral("提示"), QStringLiteral("请先在投注记录中选择一行"));
        return;
    }
    // The entry as its row names it: kind, issue, play and numbers.
    const int shown = ticket_table->selectionModel()->selectedRows().front().row();
    QStringList cells;
    // The first four columns of ticket_table_header() are meant here, so this bound and that
    // header belong together.
    for (int column = 0; column < 4; ++column)
        cells << ticket_model->index(shown, column).data().toString();
    const QString row = cells.join(u' ');
    if (!dialogs.ask(this, QStringLiteral("删除投注"), QStringLiteral("确定删除投注“%1”吗？删除后不能恢复。").arg(row)))
        return;
    // Nothing is redrawn here: a successful removal starts a rescore, and its signal brings the
    // table up to date.
    if (const std::optional<QString> failure = tracking.remove_ticket(id))
        dialogs.error(this, QStringLiteral("错误"), QStringLiteral("删除投注失败：\n") + *failure);
}

void TrackingTab::delete_rule() {
    const std::int64_t id = selected_id(rule_table, true);
    if (id == 0) {
        dialogs.info(this, QStringLiteral("提示"), QStringLiteral("请先在冻结的规则中选择一行"));
        return;
    }
    const auto row = static_cast<std::size_t>(rule_table->selectionModel()->selectedRows().front().row());
    // The lookup needs no check of its own, because selected_id() returns an id other than 0 only
    // for a row within this list. The reference is used just for the question's text and not after
    // the box, since new scores may replace the book it points into.
    const FrozenRule& rule = tracking.scores().book.rules[row];
    const QString question = QStringLiteral("确定删除%1规则“%2”（冻结于%3期）吗？它的评分会一起删除，不能恢复。")
                                 .arg(kind_text(rule.kind), frozen_rule_text(rule), issue_text(rule.frozen_issue));
    if (!dialogs.ask(this, QStringLiteral("删除规则"), question))
        return;
    if (const std::optional<QString> failure = tracking.remove_rule(id))
        dialogs.error(this, QStringLiteral("错误"), QStringLiteral("删除规则失败：\n") + *failure);
}

}  // namespace dc
