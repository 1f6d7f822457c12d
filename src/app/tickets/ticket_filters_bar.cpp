/*
 * Keeps named ticket conditions in a file under the data directory and moves them between that
 * file and the conditions panel. Saving reads the panel, writes the file and then refills the list
 * of names; loading goes from the picked name through the file back into the panel. The list holds
 * names only, so the conditions themselves are read from the file on each load. Both actions end
 * early, with a box, when a failure is reported to them.
 */
#include "app/tickets/ticket_filters_bar.h"

#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/support/widget_helpers.h"
#include "app/tickets/ticket_conditions_panel.h"
#include "common/data_folders.h"
#include "history/ticket_filters_file.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dc {

namespace {

constexpr int name_chars = 14;
const QString error_title = QStringLiteral("错误");

}  // namespace

TicketFiltersBar::TicketFiltersBar(Session& session, Dialogs& dialogs, TicketConditionsPanel& conditions,
                                   QWidget* parent)
    : QWidget(parent), session(session), dialogs(dialogs), conditions(conditions) {
    name_entry = make_entry(QStringLiteral("filter_name_entry"), QStringLiteral("条件名称"), name_chars);
    name_entry->setPlaceholderText(QStringLiteral("条件名称"));
    save_button = make_button(QStringLiteral("保存条件"), QStringLiteral("save_filter_button"));
    saved_combo = new QComboBox;
    saved_combo->setObjectName(QStringLiteral("saved_filters_combo"));
    saved_combo->setAccessibleName(QStringLiteral("已保存的条件"));
    saved_combo->setMinimumContentsLength(name_chars);
    load_button = make_button(QStringLiteral("载入条件"), QStringLiteral("load_filter_button"));
    connect(save_button, &QPushButton::clicked, this, &TicketFiltersBar::save_filter);
    connect(name_entry, &QLineEdit::returnPressed, this, &TicketFiltersBar::save_filter);
    connect(load_button, &QPushButton::clicked, this, &TicketFiltersBar::load_filter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 0, 5, 0);
    row->setSpacing(10);
    for (QWidget* widget : {static_cast<QWidget*>(name_entry), static_cast<QWidget*>(save_button),
                            static_cast<QWidget*>(saved_combo), static_cast<QWidget*>(load_button)})
        row->addWidget(widget);
    row->addStretch(1);
    // A damaged file waits for the user to ask for it: no box at start.
    show_saved_names({});
}

QString TicketFiltersBar::file_path() const {
    return QDir(session.data_dir()).filePath(ticket_filters_file_name());
}

// Refills the combo from scratch. A `current` that is not in the file leaves the combo's own
// choice, the first name, in place.
std::optional<QString> TicketFiltersBar::show_saved_names(const QString& current) {
    const TicketFiltersLoad load = load_ticket_filters(file_path());
    saved_combo->clear();
    for (const NamedTicketConditions& filter : load.filters)
        saved_combo->addItem(filter.name);
    if (const int index = saved_combo->findText(current); index >= 0)
        saved_combo->setCurrentIndex(index);
    // With an error the button works even on an empty list, since pressing it is how the user gets
    // to see the reason.
    load_button->setEnabled(saved_combo->count() > 0 || load.error);
    return load.error;
}

void TicketFiltersBar::save_filter() {
    // A name of spaces alone trims to nothing and counts as missing.
    const QString name = name_entry->text().trimmed();
    if (name.isEmpty()) {
        dialogs.warning(window(), QStringLiteral("警告"), QStringLiteral("请先输入条件名称！"));
        return;
    }
    const ConditionsReading reading = conditions.read();
    if (reading.error) {
        dialogs.warning(window(), QStringLiteral("警告"), QStringLiteral("条件有误，未保存：") + *reading.error);
        return;
    }
    if (const std::optional<QString> failure = save_ticket_filter(file_path(), name, reading.conditions)) {
        dialogs.error(window(), error_title, *failure);
        return;
    }
    // The refill selects the name just saved, ready to be loaded again.
    show_saved_names(name);
    dialogs.info(window(), QStringLiteral("成功"), QStringLiteral("条件“%1”已保存").arg(name));
}

void TicketFiltersBar::load_filter() {
    // Taken before show_saved_names, which clears the combo and with it the current text.
    const QString name = saved_combo->currentText();
    // Read again: the file may have been mended or changed since the list was filled.
    if (const std::optional<QString> failure = show_saved_names(name)) {
        dialogs.error(window(), error_title, *failure);
        return;
    }
    const TicketFiltersLoad load = load_ticket_filters(file_path());
    // A name that is gone from the file matches nothing, and the panel stays as it was.
    for (const NamedTicketConditions& filter : load.filters) {
        if (filter.name != name)
            continue;
        // The kind goes first because show_conditions takes conditions of the panel's own kind;
        // TicketsTab passes a newly selected kind on to the panel.
        if (filter.conditions.kind != session.draws().selected_kind())
            session.select_kind(filter.conditions.kind);
        conditions.show_conditions(filter.conditions);
        name_entry->setText(name);
        return;
    }
}

}  // namespace dc
