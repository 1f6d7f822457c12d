// What the user is told when a file cannot be read or written: the file's name and the
// reason, the common system reasons in Chinese.

#include "common/file_error.h"
#include "common/compass_error.h"
#include "common/limited_read.h"
#include "common/text_file.h"

#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace dc {
namespace {

// Permissions refuse nothing to root, so a case that needs a refusal is skipped there.
bool permissions_refuse() {
#if defined(_WIN32)
    return false;  // the folders' ACLs, not their mode bits, decide there
#else
    return ::geteuid() != 0;
#endif
}

// Runs the action and hands back the user-facing text of the CompassError it throws. An exception
// of another type passes through and fails the test. An action that throws nothing yields a marker
// that no expected text equals, so a missing failure shows plainly in the comparison.
QString failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const CompassError& error) {
        return error.description();
    }
    return QStringLiteral("<no failure>");
}

class FileFailures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile locked(path(QStringLiteral("locked.csv")));
        ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
        locked.write("1 2 3\n");
        locked.close();
        // Write-only for the owner, so opening the file to read is refused although it exists.
        locked.setPermissions(QFileDevice::WriteOwner);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        // Without write permission no file can be created inside, while the execute bit still lets
        // a path through the folder be looked up, so locked/a.txt fails for permission and not for
        // a missing folder.
        QFile::setPermissions(path(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override {
        // Runs before dir is destroyed and deletes its tree; removing anything left inside this
        // folder needs write permission on it.
        QFile::setPermissions(path(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

struct Case {
    const char* name;  // under the test's folder
    const char* reason;
    bool needs_refusing_permissions = false;
};

TEST_F(FileFailures, AReadNamesTheFileAndTheReason) {
    // A missing parent folder reads the same as a missing file here; only writing tells the two
    // apart.
    for (const Case& c : {Case{"missing.csv", "文件不存在"}, Case{"missing/a.csv", "文件不存在"},
                          Case{"folder", "这是一个文件夹，不是文件"}, Case{"locked.csv", "没有权限", true}}) {
        if (c.needs_refusing_permissions && !permissions_refuse())
            continue;
        const QString file = path(QString::fromUtf8(c.name));
        // Both values go in through one arg call, so a percent sign in the temporary path cannot
        // be taken for a placeholder.
        EXPECT_EQ(failure_of([&] { read_limited_file(file); }),
                  QStringLiteral("无法读取“%1”：%2").arg(file, QString::fromUtf8(c.reason)))
            << c.name;
    }
}

TEST_F(FileFailures, AWriteNamesTheFileAndTheReason) {
    for (const Case& c : {Case{"missing/a.txt", "所在的文件夹不存在"}, Case{"folder", "这是一个文件夹，不是文件"},
                          Case{"locked/a.txt", "没有权限", true}}) {
        if (c.needs_refusing_permissions && !permissions_refuse())
            continue;
        const QString file = path(QString::fromUtf8(c.name));
        const QString expected = QStringLiteral("无法写入“%1”：%2").arg(file, QString::fromUtf8(c.reason));
        EXPECT_EQ(failure_of([&] { write_text_file(file, QStringLiteral("x")); }), expected) << c.name;
        EXPECT_EQ(failure_of([&] { write_binary_file(file, "x"); }), expected) << c.name;
    }
}

TEST(FileFailure, AFullDiskIsSaidSo) {
    // On Linux this device opens normally and fails each write with ENOSPC, so the failure comes
    // after a successful open.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(failure_of([] { write_text_file(QStringLiteral("/dev/full"), QStringLiteral("x")); }),
              QStringLiteral("无法写入“/dev/full”：磁盘已满"));
}

TEST(FileFailure, ReasonsWithoutChineseWordsKeepTheSystems) {
    EXPECT_EQ(file_error_reason(ENOSPC, FileAccess::Write), QStringLiteral("磁盘已满"));
    // EPERM and permission_denied, the latter through the error_code overload, share one phrase.
    EXPECT_EQ(file_error_reason(EPERM, FileAccess::Read), QStringLiteral("没有权限"));
    EXPECT_EQ(file_error_reason(std::make_error_code(std::errc::permission_denied), FileAccess::Write),
              QStringLiteral("没有权限"));
#if !defined(_WIN32)
    // ENOTDIR has no Chinese wording, so the system's own text comes through, and that text
    // differs between platforms.
    EXPECT_EQ(file_error_reason(ENOTDIR, FileAccess::Write), QStringLiteral("Not a directory"));
#endif
}

TEST(FileFailure, StandardInputIsNamedAsSuch) {
    EXPECT_EQ(file_failure_text(FileAccess::Read, QStringLiteral("-"), QStringLiteral("没有权限")),
              QStringLiteral("无法读取标准输入：没有权限"));
    // A "%1" in a name is the name's own.
    EXPECT_EQ(file_failure_text(FileAccess::Write, QStringLiteral("a%1.txt"), QStringLiteral("磁盘已满")),
              QStringLiteral("无法写入“a%1.txt”：磁盘已满"));
}

}  // namespace
}  // namespace dc
