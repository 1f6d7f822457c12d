#pragma once

#include "common/user_message.h"

#include <QStringList>

namespace dc {

// What an export command leaves for the window to do.
struct ExportOutcome {
    UserMessages messages;      // the boxes to show, in order
    QStringList written_paths;  // the full paths of the files written, in order
};

}  // namespace dc
