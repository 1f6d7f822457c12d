#include "common/ui_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace dc {

void run_on_ui_thread(std::function<void()> task) {
    // Queued events to one receiver are delivered in posting order, which keeps a
    // worker's status, enabling and message-box steps in sequence.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

}  // namespace dc
