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

// Inside a catch block: the description of the exception being handled, so a worker
// can hand any failure to the window as text.
inline QString current_failure_description() {
    try {
        throw;
    } catch (const CompassError& error) {
        return error.description();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("未知错误");
    }
}

}  // namespace dc
