/*
 * Builds the back-test panel: the period entry, the cold-code option, two command buttons and a
 * note. Both buttons take their first state from the session and then follow its command_enabling
 * signal, so the session decides when a command is on offer. The entry and the check box are read
 * only when a back-test starts.
 */
#include "app/backtest/validation_panel.h"

#include "app/session.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "validation/validation_request.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// How "历史验证功能" is built; what its commands do is in validation_commands.cpp.

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int row_gap = 5;
constexpr int button_row_gap = 10;
constexpr int entry_width_chars = 10;
// Used twice for the note: as its maximum width and as its stretch in the row.
constexpr int note_wrap_width = 700;

QLabel* make_note() {
    auto* note = new QLabel(
        QStringLiteral("说明：验证历史期数中，每期开奖号码是否命中该期之前30期、100期、300期的热码推荐（3码和4码）"));
    note->setObjectName(QStringLiteral("validation_note_label"));
    note->setFont(yahei_font(8));
    note->setWordWrap(true);
    // The label's own size hint would wrap a long line far earlier than the wrap width.
    note->setMaximumWidth(note_wrap_width);
    note->setAlignment(Qt::AlignCenter);
    note->setContentsMargins(0, row_gap, 0, row_gap);
    // A copy of the label's palette is changed and set back, so only the text colour differs.
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("gray")));
    note->setPalette(palette);
    return note;
}

}  // namespace

ValidationPanel::ValidationPanel(Session& session, Dialogs& dialogs, ResultTabs& results, QWidget* parent)
    : QGroupBox(QStringLiteral("历史验证功能"), parent), session(session), dialogs(dialogs), results(results) {
    setObjectName(QStringLiteral("validation_group"));
    auto* column = make_column(this, group_margin);

    // Holds free text; start_historical_validation passes it unparsed to check_validation_request,
    // which accepts or refuses it.
    validation_period_entry =
        make_entry(QStringLiteral("validation_period_entry"), QStringLiteral("验证期数"), entry_width_chars);
    validation_period_entry->setText(QString::number(default_validation_periods));
    column->addWidget(make_row({new QLabel(QStringLiteral("验证期数:")), validation_period_entry,
                                new QLabel(QStringLiteral("期（从最新期开始往前验证）"))},
                               false));
    column->addSpacing(row_gap);

    validate_cold_check = make_check_box(QStringLiteral("同时验证冷码（出现次数最少的号码）"),
                                         QStringLiteral("validate_cold_check"), false);
    column->addWidget(make_row({validate_cold_check}, false));

    validation_button = make_button(QStringLiteral("开始历史验证"), QStringLiteral("validation_button"));
    export_validation_button = make_button(QStringLiteral("导出验证结果"), QStringLiteral("export_validation_button"));
    // Read once here, because the connection below brings only what is signalled after it is made.
    validation_button->setEnabled(session.is_enabled(Command::Backtest));
    export_validation_button->setEnabled(session.is_enabled(Command::ExportBacktest));
    connect(validation_button, &QPushButton::clicked, this, &ValidationPanel::start_historical_validation);
    connect(export_validation_button, &QPushButton::clicked, this, &ValidationPanel::export_validation_results);
    connect(&session, &Session::command_enabling, this, &ValidationPanel::follow_enabling);
    column->addSpacing(button_row_gap);
    column->addWidget(make_row({validation_button, export_validation_button}, true));
    column->addSpacing(button_row_gap);

    // Centred, and as wide as the page allows up to the wrap width.
    auto* note_row = new QHBoxLayout;
    note_row->addStretch(1);
    // A stretch of 700 against 1 on either side gives the note nearly the whole row, about 700 of
    // 702 pixels. In a 900 pixel row the maximum width holds it at 700 and the two side stretches
    // share the other 200.
    note_row->addWidget(make_note(), note_wrap_width);
    note_row->addStretch(1);
    column->addLayout(note_row);
}

// The signal names the command it is about; those without a button here are ignored.
void ValidationPanel::follow_enabling(Command command, bool enabled) {
    if (command == Command::Backtest) {
        validation_button->setEnabled(enabled);
    } else if (command == Command::ExportBacktest) {
        export_validation_button->setEnabled(enabled);
    }
}

}  // namespace dc
