#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc::test {

// One file named `name` in a temporary folder of its own, read and written whole, for the
// tests of the files the program keeps.
class FileInFolder : public ::testing::Test {
protected:
    explicit FileInFolder(const char* name) : path(dir.filePath(QString::fromUtf8(name))) {}

    QByteArray contents() const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void write(const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QString path;
};

}  // namespace dc::test
