/*
 * Moves raw bytes to and from files for the tests, reporting failures through gtest, and swaps one
 * environment variable for an object's lifetime.
 */
#include "settings/settings_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace dc::test {

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed assertion leaves this helper only; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

EnvironmentOverride::EnvironmentOverride(const char* name_, const std::optional<QString>& value) : name(name_) {
    // Remembering nothing for an unset variable keeps it distinct from an empty one.
    if (qEnvironmentVariableIsSet(name)) {
        previous = qgetenv(name);
    }
    if (value) {
        qputenv(name, value->toUtf8());
    } else {
        qunsetenv(name);
    }
}

EnvironmentOverride::~EnvironmentOverride() {
    if (previous) {
        qputenv(name, *previous);
    } else {
        qunsetenv(name);
    }
}

}  // namespace dc::test
