#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace dc::test {
namespace {

const QString packaging_dir = QStringLiteral(TEST_SCRIPTS_DIR "/../../packaging");

// A renamed menu entry would leave the running window without its launcher's icon and name.
TEST(DesktopEntry, the_application_names_the_menu_entry_that_the_package_installs) {
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    EXPECT_TRUE(QFileInfo::exists(QDir(packaging_dir).filePath(entry))) << qPrintable(entry);
}

}  // namespace
}  // namespace dc::test
