/*
 * Checks where the portable data directory lies and how a directory tree is created. Creation
 * returns no value on success and the system's message on failure.
 */
#include "settings/data_dir.h"
#include "common/directory_tree.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(DataDirTest, PortablePlaceIsDataBesideTheExecutable) {
    const QFileInfo info(data_dir_beside_executable());
    EXPECT_EQ(info.fileName(), QStringLiteral("data"));
    // Compared as QDir objects, so a difference in how the same directory is spelled does not fail
    // the test.
    EXPECT_EQ(QDir(info.path()), QDir(QCoreApplication::applicationDirPath()));
}

TEST(DataDirTest, CreatesMissingParentsAndAcceptsAnExistingDirectory) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // None of the three levels exists yet, and the names are not ASCII, so both the missing
    // parents and the path's encoding are exercised.
    const QString nested = root.filePath(QStringLiteral("一/二/data"));
    EXPECT_EQ(create_directory_tree(nested), std::nullopt);
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_EQ(create_directory_tree(nested), std::nullopt) << "an existing directory is simply used";
}

TEST(DataDirTest, ReportsTheSystemsReasonWhenAFileIsInTheWay) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file_path = root.filePath(QStringLiteral("data"));
    QFile file(file_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const auto at_file = create_directory_tree(file_path);
    ASSERT_TRUE(at_file.has_value());
    EXPECT_FALSE(at_file->isEmpty());

    // Here the file stands where a parent directory is needed, not at the target itself; both must
    // be reported.
    const auto under_file = create_directory_tree(file_path + QStringLiteral("/inner"));
    ASSERT_TRUE(under_file.has_value());
    EXPECT_FALSE(under_file->isEmpty());
    EXPECT_TRUE(QFileInfo(file_path).isFile()) << "the file in the way is left alone";
}

}  // namespace
}  // namespace dc
