/*
 * Lays out small folder trees and checks where choose_data_dir decides to keep data: in "data"
 * beside the executable, in the user's folder, or nowhere, with a message saying why. Places are
 * made unusable by putting a regular file where a directory is needed. Each table row gets its own
 * temporary root, so no obstacle carries over to the next. Recognising an installed copy and
 * working out the user's folder are tested apart from the choice, the one on a folder tree and the
 * other through environment variables.
 */
#include "settings/data_dir.h"
#include "settings/settings_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace dc {
namespace {

enum class Expect { beside, per_user, failure };

// Every entry of a directory, hidden ones included: the write probe must leave nothing.
QStringList entries(const QString& directory) {
    // QDir::System also lists links that lead nowhere on Unix, and leaving out the dot entries
    // makes an empty directory compare equal to an empty list.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(DataDirChoiceTest, PicksTheFirstPlaceThatCanBeWritten) {
    using Spoil = std::function<void(const QTemporaryDir&)>;
    const Spoil nothing = [](const QTemporaryDir&) {};
    const Spoil data_is_a_file = [](const QTemporaryDir& root) {
        test::write_bytes(root.filePath(QStringLiteral("app/data")), "not a directory\n");
    };
    const Spoil data_links_below_a_file = [](const QTemporaryDir& root) {
        // blocker is a regular file, so the link's target below it cannot be created, though app
        // itself can be written.
        test::write_bytes(root.filePath(QStringLiteral("app/blocker")), "x");
        QFile::link(root.filePath(QStringLiteral("app/blocker/data")), root.filePath(QStringLiteral("app/data")));
    };
    const Spoil per_user_below_a_file = [](const QTemporaryDir& root) {
        test::write_bytes(root.filePath(QStringLiteral("home")), "not a directory\n");
    };
    const Spoil both = [&](const QTemporaryDir& root) {
        data_is_a_file(root);
        per_user_below_a_file(root);
    };
    const Spoil data_already_there = [](const QTemporaryDir& root) {
        QDir().mkpath(root.filePath(QStringLiteral("app/data")));
        test::write_bytes(root.filePath(QStringLiteral("app/data/statistics_history.json")), "[]");
    };
    // An installed copy goes to the user's folder even when usable data lies beside it, and it
    // does not fall back to that data when the user's folder is impossible.
    const struct {
        const char* name;
        Spoil spoil;
        bool installed;
        Expect expect;
    } cases[] = {
        {"portable copy", nothing, false, Expect::beside},
        {"existing data beside", data_already_there, false, Expect::beside},
        {"data is a file", data_is_a_file, false, Expect::per_user},
        {"data links below a file", data_links_below_a_file, false, Expect::per_user},
        {"installed copy", nothing, true, Expect::per_user},
        {"installed copy with data beside", data_already_there, true, Expect::per_user},
        {"neither place", both, false, Expect::failure},
        {"installed, per-user impossible", per_user_below_a_file, true, Expect::failure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        // Made before spoil runs, since the obstacles are placed inside app. The data folder
        // itself is not made here, so for a portable copy the choice has to create it.
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("app"))));
        c.spoil(root);
        const QString beside = root.filePath(QStringLiteral("app/data"));
        const QString per_user = root.filePath(QStringLiteral("home/.local/share/digit-compass"));
        // Taken after spoil and before the choice. A missing path, a plain file and a dead link
        // are not directories and give an empty list.
        const QStringList beside_before = QFileInfo(beside).isDir() ? entries(beside) : QStringList();

        const DataDirChoice choice = choose_data_dir(beside, per_user, c.installed);

        switch (c.expect) {
        case Expect::beside:
            EXPECT_TRUE(choice.usable());
            EXPECT_EQ(choice.directory, beside);
            EXPECT_EQ(entries(beside), beside_before) << "the probe file is removed again";
            // Once the place beside is accepted, the user's folder must not even be created.
            EXPECT_FALSE(QFileInfo::exists(per_user));
            break;
        case Expect::per_user:
            EXPECT_TRUE(choice.usable());
            EXPECT_EQ(choice.directory, per_user);
            EXPECT_TRUE(QFileInfo(per_user).isDir());
            EXPECT_EQ(entries(per_user), QStringList());
            EXPECT_EQ(QFileInfo(beside).isDir() ? entries(beside) : QStringList(), beside_before)
                << "nothing is written beside the executable";
            // A non-empty list serves as proof that the directory was there before, which works
            // because data_already_there puts a file in it.
            if (c.installed) {
                EXPECT_EQ(QFileInfo(beside).isDir(), !beside_before.isEmpty())
                    << "an installed copy creates no data beside";
            }
            break;
        case Expect::failure:
            EXPECT_FALSE(choice.usable());
            EXPECT_EQ(choice.directory, QString());
            // The message names the user's folder, the last place tried, even in the case where
            // the one beside failed as well.
            EXPECT_TRUE(choice.failure.startsWith(QStringLiteral("无法创建数据目录 %1：").arg(per_user)))
                << choice.failure.toStdString();
            // With a regular file in the way, creating a directory below it fails with ENOTDIR.
            // strerror answers in the locale's encoding, hence fromLocal8Bit.
            EXPECT_TRUE(choice.failure.endsWith(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
                << choice.failure.toStdString();
            break;
        }
    }
}

// A portable Windows copy keeps its data in its own folder or nowhere: when "data" beside it
// cannot be made, start-up stops naming that place, and nothing is made for the user.
TEST(DataDirChoiceTest, ACopyThatMustKeepItsDataBesideStopsWhenItCannot) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("app"))));
    const QString beside = root.filePath(QStringLiteral("app/data"));
    const QString per_user = root.filePath(QStringLiteral("home/digit-compass"));
    test::write_bytes(beside, "not a directory\n");

    // The table above has the same obstacle without the fourth argument, and there the user's
    // folder is chosen. With Fail the choice ends here and the message names the place beside.
    const DataDirChoice choice = choose_data_dir(beside, per_user, false, UnwritableBeside::Fail);

    EXPECT_FALSE(choice.usable());
    EXPECT_EQ(choice.directory, QString());
    EXPECT_TRUE(choice.failure.startsWith(QStringLiteral("无法创建数据目录 %1：").arg(beside)))
        << choice.failure.toStdString();
    EXPECT_FALSE(QFileInfo::exists(per_user));

    // The same copy with a usable folder beside it keeps its data there, and an installed
    // copy still goes to the user's folder.
    QFile::remove(beside);
    EXPECT_EQ(choose_data_dir(beside, per_user, false, UnwritableBeside::Fail).directory, beside);
    // The call before has just made the place beside usable, so the installed flag alone sends
    // this one to the user's folder.
    EXPECT_EQ(choose_data_dir(beside, per_user, true, UnwritableBeside::Fail).directory, per_user);
}

// A directory that exists and still takes no file: only creating one tells, since root
// passes every permission check. /proc refuses new files even to root.
TEST(DataDirChoiceTest, ExistingDirectoryThatTakesNoFileIsPassedOver) {
    const QString unwritable = QStringLiteral("/proc");
    if (!QFileInfo(unwritable).isDir()) {
        GTEST_SKIP() << "no /proc on this system";
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString per_user = root.filePath(QStringLiteral("digit-compass"));
    // Passed as a portable copy, so /proc is tried first and the user's folder can only win
    // because /proc was rejected.
    const DataDirChoice choice = choose_data_dir(unwritable, per_user, false);
    EXPECT_EQ(choice.directory, per_user);
    EXPECT_TRUE(choice.usable());
}

TEST(DataDirChoiceTest, InstalledCopyIsRecognisedByItsMetadataFile) {
    // The answer hangs on this program's own file at a fixed place relative to the executable's
    // folder. Another program's file, or the right file seen from the wrong folder, must give
    // false.
    const struct {
        const char* name;
        const char* executable_dir;
        const char* metadata_file;  // nothing: not present
        bool installed;
    } cases[] = {
#if defined(_WIN32)
        // The setup program leaves its uninstaller beside the executables; the zip has none.
        {"setup program's folder", "Program Files/数位罗盘", "Program Files/数位罗盘/uninstall.exe", true},
        {"portable folder", "下载/digit-compass-win64", nullptr, false},
        {"another program's uninstaller", "tools", "tools/unins000.exe", false},
        {"uninstaller one folder up", "Program Files/数位罗盘/bin", "Program Files/数位罗盘/uninstall.exe", false},
#else
        {"prefix with metadata", "usr/bin", "usr/share/metainfo/io.github.digit_compass.metainfo.xml", true},
        {"bin without metadata", "usr/bin", nullptr, false},
        {"other program's metadata", "usr/bin", "usr/share/metainfo/org.example.other.metainfo.xml", false},
        {"not a bin directory", "usr/app", "usr/share/metainfo/io.github.digit_compass.metainfo.xml", false},
        {"build directory", "build/src", nullptr, false},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString executable_dir = root.filePath(QString::fromUtf8(c.executable_dir));
        ASSERT_TRUE(QDir().mkpath(executable_dir));
        if (c.metadata_file) {
            const QString metadata = root.filePath(QString::fromUtf8(c.metadata_file));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(metadata).path()));
            // The same bytes are written whatever the file is called, so the rows differ by its
            // name and place, not by its content.
            test::write_bytes(metadata, "<component/>\n");
        }
        EXPECT_EQ(runs_from_installation(executable_dir), c.installed);
    }
}

TEST(DataDirChoiceTest, PerUserDirectoryFollowsTheXdgDataHome) {
    const struct {
        std::optional<QString> data_home;
        QString expected;
    } cases[] = {
        {QStringLiteral("/tmp/某处/数据"), QStringLiteral("/tmp/某处/数据/digit-compass")},
#if !defined(_WIN32)
        // Windows takes the user's folder from the system, not from HOME.
        {std::nullopt, QStringLiteral("/home/用户/.local/share/digit-compass")},
#endif
    };
    const test::EnvironmentOverride home("HOME", QStringLiteral("/home/用户"));
    for (const auto& c : cases) {
        // Has to be a named object: an unnamed temporary would be destroyed at the semicolon,
        // before per_user_data_dir() reads the environment. home above stays alive across all
        // rows, which keeps the expected path independent of the account running the test.
        const test::EnvironmentOverride data_home("XDG_DATA_HOME", c.data_home);
        EXPECT_EQ(per_user_data_dir(), c.expected);
    }
}

}  // namespace
}  // namespace dc
