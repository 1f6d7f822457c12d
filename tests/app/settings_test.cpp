/*
 * Checks two things the program works out from its surroundings: its settings and its data
 * directory. The settings tests hand app_settings_from_environment a QProcessEnvironment filled in
 * by the test and compare the result with the build defaults or with the inserted values. The
 * directory tests create trees below a QTemporaryDir, where create_directory_tree answers
 * std::nullopt on success and a message text on failure.
 */
#include "app/app_settings.h"
#include "app/data_dir.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(AppSettingsTest, BuildValuesApplyWithoutEnvironment) {
    const AppSettings defaults = default_app_settings();
    // A default-constructed QProcessEnvironment holds no variables, so the three fields must fall
    // back to their build values.
    const AppSettings settings = app_settings_from_environment(QProcessEnvironment());
    EXPECT_EQ(settings.draw_server_base_url, defaults.draw_server_base_url);
    EXPECT_EQ(settings.notice_line, defaults.notice_line);
    EXPECT_EQ(settings.contact_line, defaults.contact_line);
    EXPECT_TRUE(defaults.draw_server_base_url.startsWith(QStringLiteral("http")));
    // An override loses its trailing slash on the way in; the default has to have that form
    // already.
    EXPECT_FALSE(defaults.draw_server_base_url.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(defaults.notice_line.isEmpty());
    EXPECT_FALSE(defaults.contact_line.isEmpty());
}

TEST(AppSettingsTest, EnvironmentOverridesEachSetting) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DIGIT_COMPASS_SERVER_URL"), QStringLiteral("http://feeds.example:8080/"));
    environment.insert(QStringLiteral("DIGIT_COMPASS_NOTICE"), QStringLiteral("仅供学习"));
    // Inserting a null QString leaves the variable present but empty. That differs from a missing
    // variable, which would give the default contact line.
    environment.insert(QStringLiteral("DIGIT_COMPASS_CONTACT"), QString());
    const AppSettings settings = app_settings_from_environment(environment);
    EXPECT_EQ(settings.draw_server_base_url, QStringLiteral("http://feeds.example:8080"));
    EXPECT_EQ(settings.notice_line, QStringLiteral("仅供学习"));
    EXPECT_EQ(settings.contact_line, QString()) << "a variable set to nothing empties the line";
}

TEST(AppSettingsTest, TrailingSlashesAreDropped) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"http://h", "http://h"}, {"http://h/", "http://h"}, {"http://h//", "http://h"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(without_trailing_slash(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(DataDirTest, IsDataBesideTheExecutable) {
    const QFileInfo info(get_data_dir());
    EXPECT_EQ(info.fileName(), QStringLiteral("data"));
    // Comparing QDir objects rather than strings keeps differences in how the same directory is
    // spelled from mattering.
    EXPECT_EQ(QDir(info.path()), QDir(QCoreApplication::applicationDirPath()));
}

TEST(DataDirTest, CreatesMissingParentsAndAcceptsAnExistingDirectory) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Neither parent exists yet, so one call has to make three levels, two of them with non-ASCII
    // names.
    const QString nested = root.filePath(QStringLiteral("一/二/data"));
    EXPECT_EQ(create_directory_tree(nested), std::nullopt);
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_EQ(create_directory_tree(nested), std::nullopt) << "an existing directory is simply used";
}

TEST(DataDirTest, ReportsTheSystemsReasonWhenAFileIsInTheWay) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file_path = root.filePath(QStringLiteral("data"));
    // Opening for writing creates an empty file, which then occupies the path the directory would
    // need.
    QFile file(file_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const auto at_file = create_directory_tree(file_path);
    ASSERT_TRUE(at_file.has_value());
    EXPECT_FALSE(at_file->isEmpty());

    // Here the file stands in the place of a parent instead of the last component; this must fail
    // with a reason too.
    const auto under_file = create_directory_tree(file_path + QStringLiteral("/inner"));
    ASSERT_TRUE(under_file.has_value());
    EXPECT_FALSE(under_file->isEmpty());
    EXPECT_TRUE(QFileInfo(file_path).isFile()) << "the file in the way is left alone";
}

}  // namespace
}  // namespace dc
