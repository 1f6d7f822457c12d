/*
 * Builds the form that turns the user's choices into a frozen rule and hands it to the tracking
 * state. The chosen source decides which page of controls is shown and which of the two rule types
 * chosen_rule() makes: a selection rule read straight from the combos, or a copy of a saved
 * filter. freeze_rule() drives the rest in order: it needs a draw table for the kind, then a
 * usable choice, then the user's consent, and only then stamps the time and saves. The combos are
 * read by position, so their items must keep the order of the arrays behind them.
 */
#include "app/tracking/rule_freeze_form.h"

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/tracking/form_widgets.h"
#include "app/tracking/tracking_state.h"
#include "draws/issue_calendar.h"
#include "validation/validation_constants.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace dc {

namespace {

// These double as positions in source_combo and in source_pages. Both are filled with the
// selection first and the filter second, and a change of order in one place has to be made in the
// others too.
constexpr int selection_page = 0;
constexpr int filter_page = 1;

// One text per entry of analysis_periods and in its order, since chosen_rule() uses the combo's
// index to look the period up in that array again.
QStringList period_items() {
    QStringList items;
    for (const int period : analysis_periods)
        items << QStringLiteral("%1期").arg(period);
    return items;
}

}  // namespace

RuleFreezeForm::RuleFreezeForm(DrawData& draws, TrackingState& tracking, Dialogs& dialogs, QString filters_path,
                               QWidget* parent)
    : QWidget(parent), draws(draws), tracking(tracking), dialogs(dialogs), filters_path(std::move(filters_path)) {
    setObjectName(QStringLiteral("rule_freeze_form"));
    QStringList kinds;
    for (const LotteryKind k : all_lottery_kinds)
        kinds << kind_text(k);
    kind_combo = make_form_combo(QStringLiteral("rule_kind_combo"), QStringLiteral("规则彩种"), kinds);
    source_combo = make_form_combo(QStringLiteral("rule_source_combo"), QStringLiteral("规则来源"),
                                   {QStringLiteral("回测选号"), QStringLiteral("缩水条件")});
    period_combo = make_form_combo(QStringLiteral("rule_period_combo"), QStringLiteral("统计期数"), period_items());
    codes_combo = make_form_combo(QStringLiteral("rule_codes_combo"), QStringLiteral("码数"),
                                  {code_mode_text(CodeMode::Three), code_mode_text(CodeMode::Four)});
    hot_cold_combo = make_form_combo(QStringLiteral("rule_hot_cold_combo"), QStringLiteral("热码或冷码"),
                                     {QStringLiteral("热码"), QStringLiteral("冷码")});
    filter_combo = make_form_combo(QStringLiteral("rule_filter_combo"), QStringLiteral("保存的缩水条件"), {});
    source_pages = new QStackedWidget;
    source_pages->addWidget(make_row({period_combo, codes_combo, hot_cold_combo}, false));
    source_pages->addWidget(make_row({filter_combo}, false));
    auto* freeze_button = make_button(QStringLiteral("冻结规则"), QStringLiteral("freeze_rule_button"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(make_row({make_form_caption(QStringLiteral("彩种")), kind_combo,
                             make_form_caption(QStringLiteral("规则")), source_combo},
                            false));
    row->addWidget(source_pages);
    row->addWidget(make_row({freeze_button}, false));
    row->addStretch(1);

    // The combo's index is used as the page number without translation. The saved filters are read
    // from the file when their page comes up, so the list is fresh at the moment the user has to
    // pick from it.
    connect(source_combo, &QComboBox::currentIndexChanged, this, [this](int page) {
        source_pages->setCurrentIndex(page);
        if (page == filter_page)
            refresh_filters();
    });
    connect(freeze_button, &QPushButton::clicked, this, &RuleFreezeForm::freeze_rule);
    // Casting the kind to an index works as long as the enum's values run in the order of
    // all_lottery_kinds, which filled the combo.
    connect(&draws, &DrawData::kind_selected, this,
            [this](LotteryKind selected) { kind_combo->setCurrentIndex(static_cast<int>(selected)); });
    // The connection above only hears of later selections, so the kind that is already selected is
    // taken over here.
    kind_combo->setCurrentIndex(static_cast<int>(draws.selected_kind()));
}

LotteryKind RuleFreezeForm::kind() const {
    // A combo without a current item reports -1. It is raised to 0, so the lookup then gives the
    // first kind and does not index out of the array.
    return all_lottery_kinds[static_cast<std::size_t>(std::max(0, kind_combo->currentIndex()))];
}

void RuleFreezeForm::refresh_filters() {
    // The choice is remembered by name, not by index, because clear() drops it and the filters may
    // have moved in the file since the last reading.
    const QString chosen = filter_combo->currentText();
    TicketFiltersLoad load = load_ticket_filters(filters_path);
    // The vector and the combo are refilled together from the same list. Item n of the combo must
    // be filters[n], as chosen_rule() depends on it.
    filters = std::move(load.filters);
    filter_combo->clear();
    for (const NamedTicketConditions& filter : filters)
        filter_combo->addItem(filter.name);
    // When the remembered name is gone, findText() gives -1 and the combo stays on the first item,
    // which Qt makes current when it is added to an empty combo.
    if (const int again = filter_combo->findText(chosen); again >= 0)
        filter_combo->setCurrentIndex(again);
}

std::optional<std::variant<SelectionRule, FilterRule>> RuleFreezeForm::chosen_rule() {
    if (source_combo->currentIndex() == selection_page) {
        SelectionRule rule;
        rule.period = analysis_periods[static_cast<std::size_t>(std::max(0, period_combo->currentIndex()))];
        // Index 1 is the second item, 4码. Index 0, and -1 for no item, both give 3码. The next line
        // reads 冷码 in the same way.
        rule.codes = codes_combo->currentIndex() == 1 ? CodeMode::Four : CodeMode::Three;
        rule.cold = hot_cold_combo->currentIndex() == 1;
        return rule;
    }
    const int index = filter_combo->currentIndex();
    // The index is -1 while no filter is saved. The comparison with the vector's size keeps the
    // lookup below within bounds.
    if (index < 0 || static_cast<std::size_t>(index) >= filters.size()) {
        dialogs.info(this, QStringLiteral("提示"), QStringLiteral("请先在“选号缩水”中保存一个条件"));
        return std::nullopt;
    }
    const NamedTicketConditions& filter = filters[static_cast<std::size_t>(index)];
    // A filter carries the kind it was made for, and that has to match the kind chosen in this
    // form, which is also the one whose newest issue becomes the freezing point.
    if (filter.conditions.kind != kind()) {
        dialogs.warning(this, QStringLiteral("警告"),
                        QStringLiteral("条件“%1”是%2的，不能用于%3")
                            .arg(filter.name, kind_text(filter.conditions.kind), kind_text(kind())));
        return std::nullopt;
    }
    return FilterRule{filter.name, filter.conditions};
}

void RuleFreezeForm::freeze_rule() {
    // The table is checked before the choice, so a user with neither draws nor a saved filter gets
    // one box at a time.
    const DrawTablePtr table = draws.table(kind());
    if (!table || table->empty()) {
        dialogs.warning(
            this, QStringLiteral("警告"),
            QStringLiteral("请先获取或导入%1数据：规则冻结在最新一期，只对以后的开奖评分").arg(kind_text(kind())));
        return;
    }
    std::optional<std::variant<SelectionRule, FilterRule>> chosen = chosen_rule();
    if (!chosen)
        return;
    FrozenRule rule;
    rule.kind = kind();
    rule.rule = std::move(*chosen);
    // Row 0 holds the newest draw. With its issue as the freezing point, draws already known do
    // not count for the rule.
    rule.frozen_issue = table->row(0).issue();
    const QString question = QStringLiteral("冻结后规则不能再修改，只对%1期之后的开奖评分。\n确定冻结%2规则“%3”吗？")
                                 .arg(issue_text(rule.frozen_issue), kind_text(rule.kind), frozen_rule_text(rule));
    if (!dialogs.ask(this, QStringLiteral("冻结规则"), question))
        return;
    // The time is taken after the user agrees, while the issue was fixed before the question. What
    // is saved is therefore the issue the question named, even if a newer draw arrived while the
    // box was open.
    rule.frozen_at = local_timestamp(freeze_clock);
    if (const std::optional<QString> failure = tracking.add_rule(std::move(rule)))
        dialogs.error(this, QStringLiteral("错误"), QStringLiteral("保存规则失败：\n") + *failure);
}

}  // namespace dc
