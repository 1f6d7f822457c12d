/*
 * Carries a message box's kind, title and text as plain data, so the code that reports something
 * needs no widget. The three helpers differ only in the kind they set; they take their strings by
 * value and move them into the result.
 */
#pragma once

#include <QString>
#include <vector>

namespace dc {

// A message box that a core operation asks the window to show.
struct UserMessage {
    enum class Kind { Info, Warning, Error };
    Kind kind = Kind::Info;
    QString title;
    QString text;

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

inline UserMessage info_message(QString title, QString text) {
    return {UserMessage::Kind::Info, std::move(title), std::move(text)};
}
inline UserMessage warning_message(QString title, QString text) {
    return {UserMessage::Kind::Warning, std::move(title), std::move(text)};
}
inline UserMessage error_message(QString title, QString text) {
    return {UserMessage::Kind::Error, std::move(title), std::move(text)};
}

using UserMessages = std::vector<UserMessage>;

}  // namespace dc
