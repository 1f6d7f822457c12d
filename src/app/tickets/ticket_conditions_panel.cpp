/*
 * Lets the user choose the conditions of a ticket and converts between the controls and a
 * TicketConditions. read() collects the controls' state, show_conditions() fills them, and
 * changed() tells listeners that a control or the kind has changed. The boxes for positions and
 * indicator values depend on the lottery kind, so set_kind() rebuilds them, and the pointers in
 * position_boxes and value_boxes hold only until the next rebuild. Filling the boxes therefore has
 * to come after setting the kind. update_play() keeps the play buttons and the position boxes in
 * step with the kind and the chosen play.
 */
#include "app/tickets/ticket_conditions_panel.h"

#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/tickets/ticket_condition_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dc {

namespace {

// The indicators chosen by check boxes; 和值 and 跨度 have too many values and take entries.
constexpr std::array boxed_indicators{Indicator::OddEven, Indicator::BigSmall, Indicator::PrimeComposite,
                                      Indicator::Remainder, Indicator::Shape};
// 012路比 of five digits has 21 values; they wrap after this many.
constexpr int values_per_row = 11;
constexpr int max_multiple = 99;
// Room for each of the ten digits once.
constexpr int entry_chars = 10;
constexpr int set_entry_chars = 16;

QLabel* make_row_label(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(yahei_font(9, true));
    return label;
}

// Bit d of the mask stands for digit d, so a mask of 33, bits 0 and 5, gives "05". The digits come
// out in ascending order, each once, however they were typed.
QString digits_text(DigitMask mask) {
    QString text;
    for (int digit = 0; digit < 10; ++digit)
        if (mask & (1u << digit))
            text += QChar(u'0' + digit);
    return text;
}

// Deleting a layout item leaves its widget alive, so both are deleted. The widgets go at once, and
// the caller must drop or replace the pointers it kept to them. takeAt(0) returns null when the
// grid is empty, which ends the loop.
void clear_layout(QGridLayout* grid) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

TicketConditionsPanel::TicketConditionsPanel(QWidget* parent) : QGroupBox(QStringLiteral("缩水条件"), parent) {
    setObjectName(QStringLiteral("ticket_conditions"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->addWidget(create_play_row());

    positions_box = new QWidget;
    positions_grid = new QGridLayout(positions_box);
    positions_grid->setContentsMargins(5, 0, 5, 0);
    positions_grid->setHorizontalSpacing(6);
    positions_grid->setVerticalSpacing(2);
    column->addWidget(positions_box);
    column->addWidget(create_entries_row());

    values_box = new QWidget;
    values_grid = new QGridLayout(values_box);
    values_grid->setContentsMargins(5, 0, 5, 0);
    values_grid->setHorizontalSpacing(6);
    values_grid->setVerticalSpacing(2);
    column->addWidget(values_box);

    // The grids and the play buttons must exist by now: the build functions fill the grids, and
    // update_play() reads group_button and enables or disables positions_box.
    build_positions();
    build_value_boxes();
    update_play();
}

QWidget* TicketConditionsPanel::create_play_row() {
    direct_button = new QRadioButton(ticket_play_text(TicketPlay::Direct));
    direct_button->setObjectName(QStringLiteral("play_direct"));
    direct_button->setAccessibleName(direct_button->text());
    direct_button->setChecked(true);
    group_button = new QRadioButton(ticket_play_text(TicketPlay::Group));
    group_button->setObjectName(QStringLiteral("play_group"));
    group_button->setAccessibleName(group_button->text());
    auto* plays = new QButtonGroup(this);
    plays->addButton(direct_button);
    plays->addButton(group_button);
    // The two buttons exclude each other, so each switch of play toggles this one exactly once.
    // Listening to both would emit changed() twice.
    connect(group_button, &QRadioButton::toggled, this, [this] {
        update_play();
        Q_EMIT changed();
    });

    multiple_spin = new QSpinBox;
    multiple_spin->setObjectName(QStringLiteral("multiple_spin"));
    multiple_spin->setAccessibleName(QStringLiteral("倍数"));
    multiple_spin->setRange(1, max_multiple);
    // Connected after setRange(), which lifts the spin box from its default 0 to 1 and would
    // otherwise be reported as a change.
    connect(multiple_spin, &QSpinBox::valueChanged, this, &TicketConditionsPanel::changed);
    return make_row({make_row_label(QStringLiteral("玩法：")), direct_button, group_button,
                     make_row_label(QStringLiteral("倍数：")), multiple_spin},
                    false);
}

QWidget* TicketConditionsPanel::create_entries_row() {
    dan_entry = make_entry(QStringLiteral("dan_entry"), QStringLiteral("胆码"), entry_chars);
    kill_entry = make_entry(QStringLiteral("kill_entry"), QStringLiteral("杀号"), entry_chars);
    sum_entry = make_entry(QStringLiteral("sum_entry"), indicator_name(Indicator::Sum), set_entry_chars);
    span_entry = make_entry(QStringLiteral("span_entry"), indicator_name(Indicator::Span), set_entry_chars);
    dan_entry->setPlaceholderText(QStringLiteral("如 05"));
    kill_entry->setPlaceholderText(QStringLiteral("如 149"));
    sum_entry->setPlaceholderText(QStringLiteral("如 10-17,20"));
    span_entry->setPlaceholderText(QStringLiteral("如 3-7"));
    for (QLineEdit* entry : {dan_entry, kill_entry, sum_entry, span_entry})
        connect(entry, &QLineEdit::textChanged, this, &TicketConditionsPanel::changed);
    return make_row(
        {make_row_label(QStringLiteral("胆码：")), dan_entry, make_row_label(QStringLiteral("杀号：")), kill_entry,
         make_row_label(QStringLiteral("和值：")), sum_entry, make_row_label(QStringLiteral("跨度：")), span_entry},
        false);
}

// Makes one row per position of the shown kind: the label in column 0, digits 0 to 9 in columns 1
// to 10. All boxes start checked, which allows every digit, so the choices made for the previous
// kind are not carried over.
void TicketConditionsPanel::build_positions() {
    clear_layout(positions_grid);
    // The old pointers refer to boxes that clear_layout() has just deleted.
    position_boxes.clear();
    const QStringList& names = digit_positions(shown_kind);
    for (int position = 0; position < names.size(); ++position) {
        positions_grid->addWidget(make_row_label(names[position] + QStringLiteral("：")), position, 0);
        // This reference is used only until the next emplace_back(), which may move the rows.
        std::array<QCheckBox*, 10>& row = position_boxes.emplace_back();
        for (int digit = 0; digit < 10; ++digit) {
            QCheckBox* box = make_check_box(QString::number(digit),
                                            QStringLiteral("position_%1_digit_%2").arg(position).arg(digit), true);
            box->setAccessibleName(names[position] + QString::number(digit));
            connect(box, &QCheckBox::toggled, this, &TicketConditionsPanel::changed);
            positions_grid->addWidget(box, position, digit + 1);
            row[digit] = box;
        }
    }
    // The empty column after the digits takes the spare width, so the boxes stay together on the
    // left.
    positions_grid->setColumnStretch(11, 1);
}

// Rebuilds the indicator boxes for the shown kind and carries the ticks over by text: a value that
// the new kind offers too stays checked, others start unchecked. On the first call there are no
// boxes yet, so nothing is checked.
void TicketConditionsPanel::build_value_boxes() {
    std::array<QStringList, all_indicators.size()> kept;
    // The ticks must be read before clear_layout() deletes the boxes.
    for (Indicator indicator : boxed_indicators)
        kept[indicator_slot(indicator)] = checked_texts(value_boxes[indicator_slot(indicator)]);
    clear_layout(values_grid);
    const int digit_count = position_count(shown_kind);
    int grid_row = 0;
    for (Indicator indicator : boxed_indicators) {
        std::vector<QCheckBox*>& boxes = value_boxes[indicator_slot(indicator)];
        boxes.clear();
        values_grid->addWidget(make_row_label(indicator_name(indicator) + QStringLiteral("：")), grid_row, 0,
                               Qt::AlignTop);
        const QStringList& texts = indicator_value_texts(indicator, digit_count);
        for (int i = 0; i < texts.size(); ++i) {
            QCheckBox* box =
                make_check_box(texts[i], QStringLiteral("%1_value_%2").arg(indicator_key(indicator)).arg(i),
                               kept[indicator_slot(indicator)].contains(texts[i]));
            box->setAccessibleName(indicator_name(indicator) + texts[i]);
            connect(box, &QCheckBox::toggled, this, &TicketConditionsPanel::changed);
            // With 11 values to a row, value 13 goes one row down into column 3; column 0 is left
            // to the label.
            values_grid->addWidget(box, grid_row + i / values_per_row, 1 + i % values_per_row);
            boxes.push_back(box);
        }
        // Rounds up to whole rows: 21 values take (21 + 10) / 11 = 2 rows, and 11 values take 1.
        grid_row += (static_cast<int>(texts.size()) + values_per_row - 1) / values_per_row;
    }
    values_grid->setColumnStretch(values_per_row + 1, 1);
}

// Does nothing for the kind already shown, so the user's choices survive a repeated call.
// Otherwise changed() is emitted once, after the boxes and the play fit the new kind, so a
// listener can call read() at once.
void TicketConditionsPanel::set_kind(LotteryKind kind) {
    if (kind == shown_kind)
        return;
    shown_kind = kind;
    build_positions();
    build_value_boxes();
    update_play();
    Q_EMIT changed();
}

// Brings the play controls in line with the kind. P5 has no group play, so a group choice left
// from another kind falls back to direct play.
void TicketConditionsPanel::update_play() {
    const bool has_group = shown_kind != LotteryKind::P5;
    if (!has_group && group_button->isChecked()) {
        // Checking the direct button unchecks the group button, whose toggled handler would call
        // this method again and emit changed(). Blocking its signals leaves the announcement to
        // the caller.
        const QSignalBlocker blocker(group_button);
        direct_button->setChecked(true);
    }
    group_button->setEnabled(has_group);
    // 组选 keeps no order, so digits allowed per position mean nothing there.
    positions_box->setEnabled(!group_button->isChecked());
}

TicketPlay TicketConditionsPanel::play() const {
    return group_button->isChecked() ? TicketPlay::Group : TicketPlay::Direct;
}

// The counterpart of set_positions() for one position: boxes 0 and 5 checked give 1 + 32 = 33, all
// ten give 1023. The position must be below position_boxes.size().
DigitMask TicketConditionsPanel::position_mask(int position) const {
    DigitMask mask = 0;
    for (int digit = 0; digit < 10; ++digit)
        if (position_boxes[position][digit]->isChecked())
            mask |= static_cast<DigitMask>(1u << digit);
    return mask;
}

// A box's label is also the value it stands for, so changing the label would change what read()
// returns and what show_conditions() matches.
QStringList TicketConditionsPanel::checked_texts(const std::vector<QCheckBox*>& boxes) {
    QStringList texts;
    for (const QCheckBox* box : boxes)
        if (box->isChecked())
            texts.append(box->text());
    return texts;
}

// Reads all controls into one result and keeps only the first error, in the order 胆码, 杀号, 和值, 跨度.
// Reading goes on after an error, so the other conditions are filled in all the same; callers have
// to look at the error before they use them.
ConditionsReading TicketConditionsPanel::read() const {
    ConditionsReading reading;
    TicketConditions& conditions = reading.conditions;
    conditions.kind = shown_kind;
    conditions.play = play();
    // Only the positions of the shown kind are written; later array elements keep their initial
    // value. The boxes are read for group play too, although they are disabled then.
    for (int position = 0; position < static_cast<int>(position_boxes.size()); ++position)
        conditions.positions[position] = position_mask(position);
    conditions.multiple = multiple_spin->value();

    // The message gets the entry's name in front here, since the same reader serves both digit
    // entries.
    const auto digits = [&](const QLineEdit* entry, const QString& name, DigitMask& into) {
        const DigitSetReading read = read_digit_set(entry->text().trimmed());
        if (read.error && !reading.error)
            reading.error = name + QStringLiteral("：") + *read.error;
        into = read.digits;
    };
    digits(dan_entry, QStringLiteral("胆码"), conditions.dan);
    digits(kill_entry, QStringLiteral("杀号"), conditions.kill);

    const int digit_count = position_count(shown_kind);
    for (const auto& [indicator, entry] :
         {std::pair{Indicator::Sum, sum_entry}, std::pair{Indicator::Span, span_entry}}) {
        // An entry that is empty or holds only spaces is skipped, which leaves the indicator's
        // values as initialised and raises no error.
        const QString text = entry->text().trimmed();
        if (text.isEmpty())
            continue;
        const ValueSetReading read = read_value_set(indicator, digit_count, text);
        if (read.error && !reading.error)
            reading.error = read.error;  // it names the indicator itself
        conditions.values[indicator_slot(indicator)] = read.values;
    }
    for (Indicator indicator : boxed_indicators)
        conditions.values[indicator_slot(indicator)] = checked_texts(value_boxes[indicator_slot(indicator)]);
    return reading;
}

// Fills the controls from the given conditions. Each control that really changes emits changed(),
// so a listener may run several times while the panel is still partly filled; the state is
// complete only when this method returns.
void TicketConditionsPanel::show_conditions(const TicketConditions& conditions) {
    // Comes first because a change of kind replaces the boxes that the steps below set.
    set_kind(conditions.kind);
    (conditions.play == TicketPlay::Group ? group_button : direct_button)->setChecked(true);
    update_play();
    set_positions(conditions.positions);
    dan_entry->setText(digits_text(conditions.dan));
    kill_entry->setText(digits_text(conditions.kill));
    // The list goes back to its typed form, so 10, 11, 12, 20 appears as "10-12,20".
    sum_entry->setText(value_set_text(conditions.values[indicator_slot(Indicator::Sum)]));
    span_entry->setText(value_set_text(conditions.values[indicator_slot(Indicator::Span)]));
    for (Indicator indicator : boxed_indicators) {
        const QStringList& allowed = conditions.values[indicator_slot(indicator)];
        // Every box is set, not only the allowed ones, so ticks from earlier conditions are
        // cleared. An allowed text without a box for this kind is not shown.
        for (QCheckBox* box : value_boxes[indicator_slot(indicator)])
            box->setChecked(allowed.contains(box->text()));
    }
    // The spin box holds the value within its range: 150 would be shown as 99.
    multiple_spin->setValue(conditions.multiple);
}

// Sets the ten boxes of each position on show from its mask; masks beyond the shown kind's
// positions are ignored. A mask of 33 checks 0 and 5 and unchecks the other eight.
void TicketConditionsPanel::set_positions(const std::array<DigitMask, max_positions>& positions) {
    for (std::size_t position = 0; position < position_boxes.size(); ++position)
        for (int digit = 0; digit < 10; ++digit)
            position_boxes[position][digit]->setChecked(positions[position] & (1u << digit));
}

}  // namespace dc
