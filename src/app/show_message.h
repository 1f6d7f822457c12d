#pragma once

#include "common/user_message.h"

class QWidget;

namespace dc {

class Dialogs;

// Shows the boxes a core operation asked for, one after another.
void show_message(Dialogs& dialogs, QWidget* parent, const UserMessage& message);
void show_messages(Dialogs& dialogs, QWidget* parent, const UserMessages& messages);

// A save-file answer with ".txt" added when the user typed a name without an extension.
QString with_default_suffix(const QString& path, const QString& suffix);

}  // namespace dc
