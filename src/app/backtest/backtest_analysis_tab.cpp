/*
 * Shows the current back-test's comparison with chance and its money table, and exports both. Two
 * paths read the session separately: run_changed parks the new run in pending and pending_money,
 * which are drawn at once if the tab is visible and otherwise at the next showEvent, while the
 * export and the accessors go straight to the session's current run. What is drawn can therefore
 * lag behind what an export would write while the tab is hidden. Before the first run both tables
 * have only their headers.
 */
#include "app/backtest/backtest_analysis_tab.h"

#include "app/backtest/backtest_state.h"
#include "app/backtest/chance_chart.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/views/csv_export_flow.h"
#include "app/views/text_rows_model.h"
#include "export/chance_csv_export.h"
#include "validation/chance_table.h"
#include "validation/money_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int tab_margin = 8;
constexpr int row_gap = 6;

// The table asks for the height of its rows and has its own vertical scroll bar off, so the
// surrounding tab does the scrolling. It is created without a parent and gets one through the
// layout it is added to. A view does not own its model, which is why the callers parent theirs to
// the tab.
QTableView* make_table(QAbstractItemModel* model, const QString& name, const QString& accessible_name) {
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setAccessibleName(accessible_name);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

}  // namespace

BacktestAnalysisTab::BacktestAnalysisTab(Session& session, Dialogs& dialogs, QWidget* parent)
    : QScrollArea(parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("backtest_analysis_tab"));
    QVBoxLayout* column = make_scrolling_tab(this, tab_margin, row_gap);

    heading_label = new QLabel(QStringLiteral("完成历史验证后，这里将其命中率与随机选号对比"));
    heading_label->setObjectName(QStringLiteral("comparison_heading"));
    heading_label->setFont(yahei_font(10, true));
    column->addWidget(heading_label);

    comparison_model = new TextRowsModel(this);
    comparison_model->show_rows(chance_table_header(), {});
    comparison_table =
        make_table(comparison_model, QStringLiteral("comparison_table"), QStringLiteral("回测与随机对比"));
    column->addWidget(comparison_table);

    auto* note = new QLabel(chance_note());
    note->setObjectName(QStringLiteral("comparison_note"));
    note->setWordWrap(true);
    note->setFont(yahei_font(8));
    column->addWidget(note);
    add_money_table(column);

    chance_chart = new ChanceChart;
    // The stretch factor hands spare height to the chart rather than to the tables.
    column->addWidget(chance_chart, 1);

    export_button = make_button(QStringLiteral("导出对比CSV"), QStringLiteral("export_comparison_button"));
    export_button->setEnabled(false);
    connect(export_button, &QPushButton::clicked, this, &BacktestAnalysisTab::export_comparison);
    column->addWidget(make_row({export_button}, true));

    connect(&session.backtest(), &BacktestState::run_changed, this, &BacktestAnalysisTab::take_current_run);
}

BacktestAnalysisTab::~BacktestAnalysisTab() = default;

// Borrowed from the session's shared pointer: null before the first comparison, and guaranteed to
// stay valid only while that run is current.
const ChanceComparison* BacktestAnalysisTab::comparison() const {
    return session.backtest().current_comparison().get();
}

// Can be null while comparison() is not, since set_run accepts a run without a money table.
const BacktestMoney* BacktestAnalysisTab::money() const {
    return session.backtest().current_money().get();
}

void BacktestAnalysisTab::add_money_table(QVBoxLayout* column) {
    auto* title = new QLabel(QStringLiteral("回测资金"));
    title->setObjectName(QStringLiteral("money_heading"));
    title->setFont(yahei_font(10, true));
    column->addWidget(title);

    money_model = new TextRowsModel(this);
    money_model->show_rows(money_table_header(), {});
    money_table = make_table(money_model, QStringLiteral("money_table"), QStringLiteral("回测资金"));
    column->addWidget(money_table);

    money_note = new QLabel(money_placeholder());
    money_note->setObjectName(QStringLiteral("money_note"));
    money_note->setWordWrap(true);
    money_note->setFont(yahei_font(8));
    column->addWidget(money_note);
}

void BacktestAnalysisTab::take_current_run() {
    // Computed with the run on the back-test's worker; nothing to do without it.
    if (!session.backtest().current_comparison())
        return;
    // A run still waiting is overwritten, so of several that finish while the tab is hidden only
    // the last is drawn.
    pending = session.backtest().current_comparison();
    pending_money = session.backtest().current_money();
    // The export reads the session, not the table, so it is ready before the tab is drawn.
    export_button->setEnabled(true);
    if (isVisible())
        show_pending_run();
}

void BacktestAnalysisTab::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (pending)
        show_pending_run();
}

// Needs pending to be set, as it is dereferenced unchecked: take_current_run has just filled it,
// and showEvent tests it first.
void BacktestAnalysisTab::show_pending_run() {
    // Moved out, so a later show finds nothing left to draw.
    const std::shared_ptr<const ChanceComparison> shown = std::move(pending);
    heading_label->setText(chance_heading(*shown));
    QList<QStringList> rows;
    for (const ChanceRow& row : shown->rows)
        rows.push_back(chance_table_cells(row));
    comparison_model->show_rows(chance_table_header(), std::move(rows));
    chance_chart->show_comparison(*shown);
    show_money(pending_money);
    pending_money.reset();
}

// Null money still goes through both updates: the table is emptied down to its header and the note
// returns to the placeholder, so the amounts of an earlier run do not stay beside a newer
// comparison.
void BacktestAnalysisTab::show_money(const std::shared_ptr<const BacktestMoney>& money) {
    QList<QStringList> rows;
    if (money)
        for (const MoneyRow& row : money->rows)
            rows.push_back(money_table_cells(row));
    money_model->show_rows(money_table_header(), std::move(rows));
    money_note->setText(money ? money_sentence(*money) : money_placeholder());
}

void BacktestAnalysisTab::export_comparison() {
    // The comparison on show when the button was pressed, whatever finishes meanwhile.
    const std::shared_ptr<const ChanceComparison> comparison = session.backtest().current_comparison();
    // Taken together with the comparison, before the picker opens, so the two tables in the file
    // belong to the same run. The lambdas below capture these locals by reference and so must be
    // called before this function returns.
    const std::shared_ptr<const BacktestMoney> money = session.backtest().current_money();
    // The button is off until the first comparison, but this method is public and can be called
    // without it.
    if (!comparison)
        return;
    export_csv_with_picker(
        dialogs, window(), QStringLiteral("导出对比CSV"),
        [&] { return suggested_chance_export_path(*comparison, session.data_dir()); },
        [&](const QString& chosen) {
            return money ? export_chance_and_money(*comparison, *money, chosen)
                         : export_chance_comparison(*comparison, chosen);
        });
}

}  // namespace dc
