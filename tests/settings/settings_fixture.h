#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace dc::test {

// Writes `bytes` to `path` as they are, so a test controls every byte of a settings file.
void write_bytes(const QString& path, const QByteArray& bytes);
QByteArray read_bytes(const QString& path);

// Sets (or, given nothing, removes) an environment variable for the life of the object and
// puts the old value back afterwards, so a test that runs the process-level functions does
// not leak its settings into the next test.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const std::optional<QString>& value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name;
    std::optional<QByteArray> previous;
};

}  // namespace dc::test
