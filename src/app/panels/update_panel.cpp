/*
 * Starts draw-table downloads from buttons and shows how each one ends. A press reaches
 * update_data, which tells the session first and then hands the work to a background task. The
 * worker puts the table into the shared slots and returns only a small result, which show_outcome
 * turns into a session call and a message box. None of these steps writes the status line
 * directly: its text and colour come from the session, through status_changed.
 */
#include "app/panels/update_panel.h"

#include "app/dialogs/dialogs.h"
#include "app/support/widget_helpers.h"
#include "common/background_task.h"
#include "common/compass_error.h"
#include "draws/draw_download.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <system_error>

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int status_gap = 5;

QColor status_colour_value(StatusColour colour) {
    switch (colour) {
    case StatusColour::Gray: return QColor(QStringLiteral("gray"));
    case StatusColour::Blue: return QColor(QStringLiteral("blue"));
    case StatusColour::Green: return QColor(QStringLiteral("green"));
    case StatusColour::Red: return QColor(QStringLiteral("red"));
    }
    // Reached only by a value outside the cases above; a default QColor is an invalid colour.
    return {};
}

// The worker's whole job. It publishes the table itself, so a download finishing after
// the window closed still leaves its table in the slots it shares.
DownloadResult download(const DownloadSettings& settings, DrawSlots& slots, LotteryKind kind) {
    // Every exception ends here as text in the result, so a failed download comes back by the same
    // path as a finished one.
    try {
        DrawTablePtr table = download_draw_table(settings, kind);
        // Counted before the publish, because the move leaves `table` empty.
        const std::size_t rows = table->row_count();
        slots.publish(kind, std::move(table));
        // An absent failure is what marks success: a table of 0 rows would still be reported as
        // downloaded.
        return {kind, rows, std::nullopt};
    } catch (...) {
        return {kind, 0, current_failure_description()};
    }
}

}  // namespace

UpdatePanel::UpdatePanel(Session& session, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("数据更新"), parent), session(session), dialogs(dialogs) {
    setObjectName(QStringLiteral("update_group"));
    auto* column = make_column(this, group_margin);
    auto* update_3d = make_button(QStringLiteral("更新3D数据"), QStringLiteral("update_3d_button"));
    auto* update_p3 = make_button(QStringLiteral("更新P3数据"), QStringLiteral("update_p3_button"));
    auto* update_p5 = make_button(QStringLiteral("更新P5数据"), QStringLiteral("update_p5_button"));
    auto* update_all = make_button(QStringLiteral("更新全部数据"), QStringLiteral("update_all_button"));
    connect(update_3d, &QPushButton::clicked, this, [this] { update_data(LotteryKind::D3); });
    connect(update_p3, &QPushButton::clicked, this, [this] { update_data(LotteryKind::P3); });
    connect(update_p5, &QPushButton::clicked, this, [this] { update_data(LotteryKind::P5); });
    connect(update_all, &QPushButton::clicked, this, &UpdatePanel::update_all_data);
    column->addWidget(make_row({update_3d, update_p3, update_p5, update_all}, true));

    status_label = new QLabel;
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setAlignment(Qt::AlignCenter);
    status_label->setContentsMargins(0, status_gap, 0, status_gap);
    column->addWidget(status_label);
    connect(&session, &Session::status_changed, this, &UpdatePanel::show_status);
    // The signal only reports later changes, so the status the session already holds is shown once
    // here.
    show_status(session.status_text(), session.status_colour());
}

void UpdatePanel::show_status(const QString& text, StatusColour colour) {
    status_label->setText(text);
    QPalette palette = status_label->palette();
    palette.setColor(QPalette::WindowText, status_colour_value(colour));
    status_label->setPalette(palette);
}

void UpdatePanel::update_data(LotteryKind kind) {
    // Comes before the start, so that even a thread that cannot be created reports its failure
    // after the session has heard of the download.
    session.download_started(kind);
    const DownloadSettings settings{session.settings().draw_server_base_url, session.fetch_limits()};
    try {
        start_download(settings, kind);
    } catch (const std::system_error& error) {
        // No thread to download with: this download fails like any other.
        show_outcome({kind, 0, QString::fromLocal8Bit(error.what())});
    }
}

void UpdatePanel::start_download(const DownloadSettings& settings, LotteryKind kind) {
    // The captures are evaluated here, on the calling thread, and the work lambda leaves out
    // `this`, so the worker touches neither the panel nor the session.
    run_in_background([settings, slots = session.draw_slots(), kind] { return download(settings, *slots, kind); }, this,
                      [this](const DownloadResult& result) { show_outcome(result); });
}

void UpdatePanel::show_outcome(const DownloadResult& result) {
    // The session's steps (the status line, and after a success the buttons), then the
    // box over them.
    if (result.failure) {
        session.download_failed(result.kind);
        dialogs.error(window(), QStringLiteral("错误"), download_failed_message(result.kind, *result.failure));
        return;
    }
    session.download_published(result.kind, result.rows);
    dialogs.info(window(), QStringLiteral("成功"), download_succeeded_message(result.kind, result.rows));
}

void UpdatePanel::update_all_data() {
    for (LotteryKind kind : all_lottery_kinds) {
        // Returns without waiting for the download, and handles a thread that fails to start
        // itself, so the remaining kinds still get their turn.
        update_data(kind);
    }
}

}  // namespace dc
