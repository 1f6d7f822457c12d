#pragma once

#include "app/session.h"
#include "draws/lottery_kind.h"

#include <QGroupBox>
#include <QString>
#include <optional>

class QLabel;

namespace dc {

class Dialogs;
struct DownloadSettings;

// What one download hands back to the window. The table itself is already published
// into the slots by then.
struct DownloadResult {
    LotteryKind kind = LotteryKind::D3;
    std::size_t rows = 0;
    std::optional<QString> failure;
};

// "数据更新": one button per kind and one for all three, and the status line under them.
// Each press starts one download in the background; its outcome comes back as status
// lines, the enabling rule and a box.
class UpdatePanel : public QGroupBox {
    Q_OBJECT

public:
    UpdatePanel(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

    // One download worker per call. "更新全部数据" starts three.
    void update_data(LotteryKind kind);
    void update_all_data();

private:
    void start_download(const DownloadSettings& settings, LotteryKind kind);
    void show_outcome(const DownloadResult& result);
    void show_status(const QString& text, StatusColour colour);

    Session& session;
    Dialogs& dialogs;
    QLabel* status_label = nullptr;
};

}  // namespace dc
