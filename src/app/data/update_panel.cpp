/*
 * Builds the update group and runs its downloads. A press goes through `update_data`, which marks
 * the kind as loading and starts a worker; `download` fetches, parses and keeps the feed there,
 * and its `TableResult` comes back to `show_outcome`, which passes it to the session and then
 * opens a box. The status line and the problem count are not set along that path: they follow
 * signals of the session and of its draws. Imports and kept files are left to `DrawFileCommands`,
 * checks to `DataCheckWindows`.
 */
#include "app/data/update_panel.h"

#include "app/data/data_check_windows.h"
#include "app/data/draw_data.h"
#include "app/data/draw_file_commands.h"
#include "app/data/settings_dialog.h"
#include "app/dialogs/dialogs.h"
#include "app/support/widget_helpers.h"
#include "common/background_task.h"
#include "common/compass_error.h"
#include "draws/draw_download.h"
#include "draws/kept_draws.h"
#include "settings/app_settings.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <system_error>

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int status_gap = 5;
constexpr int row_gap = 5;

QColor status_colour_value(StatusColour colour) {
    switch (colour) {
    case StatusColour::Gray: return QColor(QStringLiteral("gray"));
    case StatusColour::Blue: return QColor(QStringLiteral("blue"));
    case StatusColour::Green: return QColor(QStringLiteral("green"));
    case StatusColour::Red: return QColor(QStringLiteral("red"));
    }
    // Reached only by a value outside the four enumerators; it gives an invalid QColor.
    return {};
}

// The worker's whole job: the table, and the feed kept in the data directory. The feed
// is kept here, so a download finishing after the window closed still leaves it for the
// next start. Only a feed that parsed is kept, so a server's error page never replaces
// yesterday's draws.
TableResult download(const DownloadSettings& settings, const QString& data_dir, LotteryKind kind) {
    // An exception from any of the three steps becomes a failure. Should keeping the feed throw,
    // the parsed table is dropped too and the kind counts as failed.
    try {
        const QByteArray feed = download_feed(settings, kind);
        auto table = std::make_shared<const DrawTable>(parse_feed_bytes(feed, kind));
        keep_downloaded_feed(data_dir, kind, feed);
        return {kind, std::move(table), std::nullopt};
    } catch (...) {
        return {kind, nullptr, current_failure_description()};
    }
}

}  // namespace

// The order matters: the rows create `draw_files` and `check_button`, and `status_label` must
// exist before `show_status` first runs, since the slots use these pointers without a null check.
UpdatePanel::UpdatePanel(Session& session, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("数据更新"), parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("update_group"));
    auto* column = make_column(this, group_margin);
    column->addWidget(make_download_row());
    column->addSpacing(row_gap);
    column->addWidget(make_local_data_row());

    status_label = new QLabel;
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setAlignment(Qt::AlignCenter);
    status_label->setContentsMargins(0, status_gap, 0, status_gap);
    column->addWidget(status_label);
    connect(&session, &Session::status_changed, this, &UpdatePanel::show_status);
    // The signal tells only of later changes, so the present status is fetched once by hand.
    show_status(session.status_text(), session.status_colour());

    check_windows = new DataCheckWindows(session.draws(), this);
    // A new choice and a new check can each change the count. Both signals carry a kind that the
    // slot does not take, which Qt allows.
    connect(&session.draws(), &DrawData::kind_selected, this, &UpdatePanel::show_check_count);
    connect(&session.draws(), &DrawData::data_check_changed, this, &UpdatePanel::show_check_count);
}

QWidget* UpdatePanel::make_download_row() {
    auto* update_3d = make_button(QStringLiteral("更新3D数据"), QStringLiteral("update_3d_button"));
    auto* update_p3 = make_button(QStringLiteral("更新P3数据"), QStringLiteral("update_p3_button"));
    auto* update_p5 = make_button(QStringLiteral("更新P5数据"), QStringLiteral("update_p5_button"));
    auto* update_all = make_button(QStringLiteral("更新全部数据"), QStringLiteral("update_all_button"));
    connect(update_3d, &QPushButton::clicked, this, [this] { update_data(LotteryKind::D3); });
    connect(update_p3, &QPushButton::clicked, this, [this] { update_data(LotteryKind::P3); });
    connect(update_p5, &QPushButton::clicked, this, [this] { update_data(LotteryKind::P5); });
    connect(update_all, &QPushButton::clicked, this, &UpdatePanel::update_all_data);
    return make_row({update_3d, update_p3, update_p5, update_all}, true);
}

QWidget* UpdatePanel::make_local_data_row() {
    draw_files = new DrawFileCommands(session, dialogs, this);
    auto* import_button = make_button(QStringLiteral("导入数据"), QStringLiteral("import_button"));
    auto* kept_button = make_button(QStringLiteral("载入已保存数据"), QStringLiteral("load_kept_button"));
    check_button = make_button(data_check_button_text(0), QStringLiteral("check_button"));
    auto* settings_button = make_button(QStringLiteral("设置"), QStringLiteral("settings_button"));
    connect(import_button, &QPushButton::clicked, draw_files, &DrawFileCommands::import_data);
    connect(kept_button, &QPushButton::clicked, draw_files, &DrawFileCommands::load_kept_data);
    connect(check_button, &QPushButton::clicked, this, &UpdatePanel::show_data_check);
    connect(settings_button, &QPushButton::clicked, this, &UpdatePanel::open_settings);
    return make_row({import_button, kept_button, check_button, settings_button}, true);
}

void UpdatePanel::show_status(const QString& text, StatusColour colour) {
    status_label->setText(text);
    QPalette palette = status_label->palette();
    palette.setColor(QPalette::WindowText, status_colour_value(colour));
    status_label->setPalette(palette);
}

void UpdatePanel::update_data(LotteryKind kind) {
    session.loading_started(kind, TableSource::Download);
    // Read from the session at each press rather than kept in the panel, so a download starts with
    // the address the session holds at that moment.
    const DownloadSettings settings{session.settings().draw_server_base_url, session.fetch_limits()};
    try {
        start_download(settings, kind);
    } catch (const std::system_error& error) {
        // No thread to download with: this download fails like any other.
        show_outcome({kind, nullptr, QString::fromLocal8Bit(error.what())});
    }
}

// The worker's function holds its own copies and does not touch the panel, which it can outlive;
// `this` is used only by the callback that takes the result.
void UpdatePanel::start_download(const DownloadSettings& settings, LotteryKind kind) {
    run_in_background([settings, data_dir = session.data_dir(), kind] { return download(settings, data_dir, kind); },
                      this, [this](const TableResult& result) { show_outcome(result); });
}

// The table is used without a null check once no failure is set, so whoever builds a `TableResult`
// must fill one of the two.
void UpdatePanel::show_outcome(const TableResult& result) {
    // The session's steps (the status line, and after a success the buttons), then the
    // box over them.
    if (result.failure) {
        session.loading_failed(result.kind, TableSource::Download);
        dialogs.error(window(), QStringLiteral("错误"), download_failed_message(result.kind, *result.failure));
        return;
    }
    const std::size_t rows = result.table->row_count();
    session.table_arrived(result.kind, result.table, TableSource::Download);
    dialogs.info(window(), QStringLiteral("成功"), download_succeeded_message(result.kind, rows));
}

// Does not wait for one download before starting the next, so the kinds can finish in a different
// order, and each brings its own box.
void UpdatePanel::update_all_data() {
    for (LotteryKind kind : all_lottery_kinds) {
        update_data(kind);
    }
}

void UpdatePanel::show_data_check() {
    check_windows->show_check(session.draws().selected_kind());
}

// Counts for the chosen kind, whichever kind the signal named. With P5 chosen and holding rows,
// `check_with_partner` for P3 leads here twice: the first call still finds P5's old check, the
// second its new one. No check and a check without problems both count as 0.
void UpdatePanel::show_check_count() {
    const std::optional<DataCheck>& check = session.draws().data_check(session.draws().selected_kind());
    const QString text = data_check_button_text(check ? check->problem_count() : 0);
    check_button->setText(text);
    check_button->setAccessibleName(text);
}

void UpdatePanel::open_settings() {
    // One at a time: a second press brings the open one to the front.
    if (settings_dialog) {
        settings_dialog->raise();
        settings_dialog->activateWindow();
        return;
    }
    // The dialog deletes itself on closing and the QPointer then turns null, so a later press
    // builds a fresh one from the session's current address.
    settings_dialog =
        new SettingsDialog(session.settings().draw_server_base_url, settings_file_path(), dialogs, window());
    // The dialog itself writes only the file; this hands the saved address to the running session.
    connect(settings_dialog, &SettingsDialog::address_saved, this,
            [this](const QString& address) { session.set_draw_server(address); });
    settings_dialog->open();
}

}  // namespace dc
