#pragma once

#include "common/user_message.h"

class QWidget;

namespace dc {

class Dialogs;

// Shows the boxes a core operation asked for, one after another.
void show_message(Dialogs& dialogs, QWidget* parent, const UserMessage& message);
void show_messages(Dialogs& dialogs, QWidget* parent, const UserMessages& messages);

}  // namespace dc
