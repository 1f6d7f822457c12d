/*
 * Maps a message's kind to the dialog box that presents it. The list form goes through the single
 * form in list order, so an empty list opens nothing.
 */
#include "app/show_message.h"

#include "app/dialogs.h"

namespace dc {

void show_message(Dialogs& dialogs, QWidget* parent, const UserMessage& message) {
    // A kind without a case here would open no box.
    switch (message.kind) {
    case UserMessage::Kind::Info: dialogs.info(parent, message.title, message.text); break;
    case UserMessage::Kind::Warning: dialogs.warning(parent, message.title, message.text); break;
    case UserMessage::Kind::Error: dialogs.error(parent, message.title, message.text); break;
    }
}

void show_messages(Dialogs& dialogs, QWidget* parent, const UserMessages& messages) {
    for (const UserMessage& message : messages)
        show_message(dialogs, parent, message);
}

}  // namespace dc
