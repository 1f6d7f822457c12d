#pragma once

#include "app/data/table_result.h"
#include "app/session.h"
#include "draws/lottery_kind.h"

#include <QGroupBox>
#include <QPointer>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

namespace dc {

class DataCheckWindows;
class DrawFileCommands;
class Dialogs;
class SettingsDialog;
struct DownloadSettings;

// "数据更新": one button per kind and one for all three, under them the commands on the
// data the window holds ("导入数据", "载入已保存数据", "数据检查", "设置"), and the status line. Each
// download and each import runs in the background; its outcome comes back as status
// lines, the enabling rule and a box.
class UpdatePanel : public QGroupBox {
    Q_OBJECT

public:
    UpdatePanel(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

    // One download worker per call. "更新全部数据" starts three.
    void update_data(LotteryKind kind);
    void update_all_data();

    // "导入数据" and "载入已保存数据".
    DrawFileCommands& file_commands() const { return *draw_files; }
    // "数据检查": the chosen kind's check in its own window beside the main one.
    void show_data_check();
    // "设置": the draw server's address.
    void open_settings();

private:
    QWidget* make_download_row();
    QWidget* make_local_data_row();
    void start_download(const DownloadSettings& settings, LotteryKind kind);
    void show_outcome(const TableResult& result);
    void show_status(const QString& text, StatusColour colour);
    void show_check_count();

    Session& session;
    Dialogs& dialogs;
    QLabel* status_label = nullptr;
    QPushButton* check_button = nullptr;
    DataCheckWindows* check_windows = nullptr;
    DrawFileCommands* draw_files = nullptr;
    QPointer<SettingsDialog> settings_dialog;
};

}  // namespace dc
