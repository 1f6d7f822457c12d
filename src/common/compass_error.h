#pragma once

#include <QString>
#include <stdexcept>

namespace dc {

// A failure inside the core that carries its own description, shown to the user at
// the end of the box text of the command that called it.
class CompassError : public std::runtime_error {
public:
    explicit CompassError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}

    const QString& description() const { return description_; }

private:
    QString description_;
};

}  // namespace dc
