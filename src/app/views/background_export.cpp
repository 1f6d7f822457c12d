#include "app/views/background_export.h"

#include "app/dialogs/dialogs.h"
#include "common/background_task.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <system_error>

namespace dc {
namespace {

// The signs of a write in progress, taken back once whatever happens: after the write,
// or when the result is dropped because the window has gone.
class WriteInProgress {
public:
    explicit WriteInProgress(QWidget* button) : button_(button) {
        button->setEnabled(false);
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~WriteInProgress() { end(); }
    WriteInProgress(const WriteInProgress&) = delete;
    WriteInProgress& operator=(const WriteInProgress&) = delete;

    void end() {
        if (ended_)
            return;
        ended_ = true;
        QApplication::restoreOverrideCursor();
        if (button_)
            button_->setEnabled(true);
    }

private:
    QPointer<QWidget> button_;
    bool ended_ = false;
};

}  // namespace

void run_export_in_background(Dialogs& dialogs, QWidget* button, const std::function<UserMessages()>& write) {
    auto in_progress = std::make_shared<WriteInProgress>(button);
    auto finish = [in_progress, &dialogs, button](const UserMessages& messages) {
        in_progress->end();
        show_messages(dialogs, button->window(), messages);
    };
    try {
        run_in_background(write, button, finish);
    } catch (const std::system_error&) {
        // No thread to spare: the files are still written, here, as they always were.
        finish(write());
    }
}

}  // namespace dc
