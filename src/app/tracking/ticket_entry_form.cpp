/*
 * Reads a ticket from the form's fields, shows what it amounts to while the user types, and saves
 * it through the tracking state. Each change of a field runs show_reading(), which sets the label
 * and switches the add button; add_ticket() relies on that button's state as its check of the
 * input. The issue field is filled with a suggestion until the user edits it. A filtered set takes
 * a second path with checks of its own, and both paths end in save(), which adds the time and
 * reports a failure.
 */
#include "app/tracking/ticket_entry_form.h"

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "app/tracking/form_widgets.h"
#include "app/tracking/tracking_state.h"
#include "draws/issue_calendar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dc {

namespace {

constexpr int issue_chars = 8;
constexpr int numbers_chars = 16;

// The plays a ticket of the form can have; 缩水选号 comes from its own button.
constexpr std::array typed_plays{TrackedPlay::DirectSingle, TrackedPlay::DirectCompound, TrackedPlay::GroupThree,
                                 TrackedPlay::GroupSix};

// The issue a user typed, or nothing when it is not a positive whole number.
std::optional<std::int64_t> typed_issue(const QString& text) {
    bool ok = false;
    // toLongLong() also clears ok for text that is empty, has other characters in it, or does not
    // fit 64 bits. "0" and "-3" do parse, and are turned away by the check for a positive number.
    const qlonglong issue = text.trimmed().toLongLong(&ok);
    if (!ok || issue <= 0)
        return std::nullopt;
    return issue;
}

}  // namespace

TicketEntryForm::TicketEntryForm(DrawData& draws, TrackingState& tracking, Dialogs& dialogs, FilteredTickets filtered,
                                 QWidget* parent)
    : QWidget(parent), draws(draws), tracking(tracking), dialogs(dialogs), filtered(std::move(filtered)) {
    setObjectName(QStringLiteral("ticket_entry_form"));
    kind_combo = make_form_combo(QStringLiteral("ticket_kind_combo"), QStringLiteral("投注彩种"));
    for (const LotteryKind k : all_lottery_kinds)
        kind_combo->addItem(kind_text(k));
    issue_entry = make_entry(QStringLiteral("ticket_issue_entry"), QStringLiteral("投注期号"), issue_chars);
    play_combo = make_form_combo(QStringLiteral("ticket_play_combo"), QStringLiteral("玩法"));
    // The play is stored with its item as data, so play() gets it back without relying on the
    // item's position. typed_plays can be reordered freely.
    for (const TrackedPlay p : typed_plays)
        play_combo->addItem(tracked_play_text(p), static_cast<int>(p));
    numbers_entry = make_entry(QStringLiteral("ticket_numbers_entry"), QStringLiteral("投注号码"), numbers_chars);
    numbers_entry->setPlaceholderText(QStringLiteral("如 123、13/579/02、0145"));
    multiple_spin = new QSpinBox;
    multiple_spin->setObjectName(QStringLiteral("ticket_multiple_spin"));
    multiple_spin->setAccessibleName(QStringLiteral("倍数"));
    multiple_spin->setRange(min_ticket_multiple, max_ticket_multiple);
    add_button = make_button(QStringLiteral("添加投注"), QStringLiteral("add_ticket_button"));
    auto* filtered_button = make_button(QStringLiteral("添加缩水选号"), QStringLiteral("add_filtered_tickets_button"));
    reading_label = new QLabel;
    reading_label->setObjectName(QStringLiteral("ticket_entry_reading"));
    reading_label->setFont(yahei_font(9));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(make_row(
        {make_form_caption(QStringLiteral("彩种")), kind_combo, make_form_caption(QStringLiteral("期号")), issue_entry,
         make_form_caption(QStringLiteral("玩法")), play_combo, make_form_caption(QStringLiteral("号码")),
         numbers_entry, make_form_caption(QStringLiteral("倍数")), multiple_spin},
        false));
    column->addWidget(make_row({reading_label, add_button, filtered_button}, false));

    // The connections are made after the combos are filled and the label and button exist. Adding
    // the first item already changes the current index, and show_reading() would then run on
    // widgets that are still null.
    connect(kind_combo, &QComboBox::currentIndexChanged, this, [this] {
        suggest_issue();
        show_reading();
    });
    connect(play_combo, &QComboBox::currentIndexChanged, this, &TicketEntryForm::show_reading);
    connect(numbers_entry, &QLineEdit::textChanged, this, &TicketEntryForm::show_reading);
    connect(issue_entry, &QLineEdit::textChanged, this, &TicketEntryForm::show_reading);
    connect(multiple_spin, &QSpinBox::valueChanged, this, &TicketEntryForm::show_reading);
    // Enter in the numbers field adds the ticket just as the button does, but it arrives even
    // while the button is off, which add_ticket() has to allow for.
    connect(numbers_entry, &QLineEdit::returnPressed, this, &TicketEntryForm::add_ticket);
    connect(add_button, &QPushButton::clicked, this, &TicketEntryForm::add_ticket);
    connect(filtered_button, &QPushButton::clicked, this, &TicketEntryForm::add_filtered_tickets);
    connect(&draws, &DrawData::kind_selected, this, &TicketEntryForm::follow_kind);
    // A table of another kind has no bearing on the issue shown, so only the form's own kind leads
    // to a new suggestion.
    connect(&draws, &DrawData::draw_table_published, this, [this](LotteryKind published) {
        if (published == kind())
            suggest_issue();
    });
    follow_kind(draws.selected_kind());
    // Called outright, because the steps before it may leave every field as it was, for instance
    // an empty issue set to empty again. No change signal would come then, and the button would
    // keep its initial state.
    show_reading();
}

LotteryKind TicketEntryForm::kind() const {
    return all_lottery_kinds[static_cast<std::size_t>(std::max(0, kind_combo->currentIndex()))];
}

TrackedPlay TicketEntryForm::play() const {
    return static_cast<TrackedPlay>(play_combo->currentData().toInt());
}

std::optional<std::int64_t> TicketEntryForm::issue() const {
    return typed_issue(issue_entry->text());
}

void TicketEntryForm::follow_kind(LotteryKind selected) {
    kind_combo->setCurrentIndex(static_cast<int>(selected));
    // setCurrentIndex() sends no signal when the kind is already the current one, so the
    // suggestion is asked for here as well. After a real change it runs twice and sets the same
    // text.
    suggest_issue();
}

// The issue after the kind's newest draw, unless the user has typed one of their own.
void TicketEntryForm::suggest_issue() {
    // Qt sets this flag when the user edits the field and resets it in setText(), so a suggestion
    // does not count as typed. Once the user has edited the field it is left alone, even if they
    // emptied it or chose another kind.
    if (issue_entry->isModified())
        return;
    const DrawTablePtr table = draws.table(kind());
    // Row 0 is the newest draw. Without a table or without draws there is nothing to count on
    // from, and the field is emptied.
    issue_entry->setText(table && !table->empty() ? issue_text(following_issue(table->row(0).issue())) : QString());
}

void TicketEntryForm::show_reading() {
    const TicketEntryReading reading = read_ticket_entry(kind(), play(), numbers_entry->text(), multiple_spin->value());
    const bool empty = numbers_entry->text().trimmed().isEmpty();
    // An empty field is not reported as an error: the label stays blank, though the button is off
    // all the same.
    QString text = empty ? QString() : ticket_entry_line(reading, multiple_spin->value());
    bool refused = !empty && reading.error.has_value();
    // The missing issue is mentioned only once the numbers themselves are in order, so the label
    // shows one complaint at a time and the numbers come first.
    if (!refused && !empty && !issue()) {
        text = QStringLiteral("请输入期号");
        refused = true;
    }
    reading_label->setText(text);
    reading_label->setStyleSheet(refused ? QStringLiteral("color: red;") : QString());
    // add_ticket() depends on this line: an enabled button means that the numbers were accepted
    // and that issue() has a value.
    add_button->setEnabled(!empty && !refused);
}

bool TicketEntryForm::save(TrackedTicket ticket) {
    // The time is that of saving, from a clock that set_clock() can replace.
    ticket.added_at = local_timestamp(add_clock);
    if (const std::optional<QString> failure = tracking.add_ticket(std::move(ticket))) {
        dialogs.error(this, QStringLiteral("错误"), QStringLiteral("保存投注失败：\n") + *failure);
        return false;
    }
    return true;
}

void TicketEntryForm::add_ticket() {
    // Needed for the Enter key, which gets here whatever the button's state. It also guards the
    // dereference of issue() below, which would have no value for a missing or malformed issue.
    if (!add_button->isEnabled())
        return;
    TrackedTicket ticket;
    ticket.kind = kind();
    ticket.issue = *issue();
    ticket.play = play();
    // simplified() first turns tabs and runs of whitespace into single spaces, and these are then
    // removed. " 13 / 579 / 02 " is stored as "13/579/02".
    ticket.numbers = numbers_entry->text().simplified().remove(u' ');
    ticket.multiple = multiple_spin->value();
    // The numbers are cleared only after a successful save, so a failed one can be tried again.
    // Issue, play and multiple stay for the next ticket, and clearing the field switches the
    // button off through show_reading().
    if (save(std::move(ticket)))
        numbers_entry->clear();
}

void TicketEntryForm::add_filtered_tickets() {
    // Both an unset callback and a null result mean that there are no tickets to take, as does a
    // set without numbers.
    const TicketSet* set = filtered ? filtered() : nullptr;
    if (!set || set->numbers.empty()) {
        dialogs.info(this, QStringLiteral("提示"), QStringLiteral("“选号缩水”中还没有号码"));
        return;
    }
    // The issue field belongs to the kind chosen in this form, so a set of another kind would be
    // entered under an issue of the wrong lottery.
    if (set->kind != kind()) {
        dialogs.warning(this, QStringLiteral("警告"),
                        QStringLiteral("“选号缩水”中的号码是%1的，请先在这里选择%1").arg(kind_text(set->kind)));
        return;
    }
    // This button is not switched by show_reading(), so the issue has to be checked here before it
    // is dereferenced.
    if (!issue()) {
        dialogs.warning(this, QStringLiteral("警告"), QStringLiteral("请输入期号"));
        return;
    }
    TrackedTicket ticket;
    ticket.kind = set->kind;
    ticket.issue = *issue();
    ticket.play = TrackedPlay::FilterSet;
    // The whole set is copied into the ticket, so the entry does not change when the filter's
    // tickets do. The typed numbers and the form's multiple play no part: the multiple is the
    // set's own.
    ticket.filtered = *set;
    ticket.multiple = set->multiple;
    save(std::move(ticket));
}

}  // namespace dc
