#pragma once

// Lets GoogleTest show a message box as its kind, title and text in failure messages.

#include "common/user_message.h"

#include <ostream>

namespace dc {

inline void PrintTo(const UserMessage& m, std::ostream* out) {
    *out << static_cast<int>(m.kind) << " " << m.title.toStdString() << " / " << m.text.toStdString();
}

}  // namespace dc
