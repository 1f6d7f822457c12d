/*
 * Checks how the server address, the notice and the contact line are settled from three sources:
 * the build values, then the settings file, then environment variables, where a later source wins.
 * Most tests hand resolve_app_settings an explicit path and environment, so the machine's own
 * configuration plays no part. The last test goes through load_app_settings instead, which takes
 * both from the process, and so it has to set the process environment before it asks for the file
 * path.
 */
#include "settings/app_settings.h"
#include "settings/settings_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

// A file path that does not exist: the build values and the environment alone.
QString absent_file(const QTemporaryDir& root) {
    // Not even the parent directory exists, since root is a fresh temporary directory.
    return root.filePath(QStringLiteral("absent/digit-compass.conf"));
}

TEST(AppSettingsTest, BuildValuesApplyWithoutFileOrEnvironment) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const AppSettings defaults = default_app_settings();
    // A default-constructed QProcessEnvironment is empty and does not copy the variables of the
    // running process.
    const ResolvedSettings resolved = resolve_app_settings(absent_file(root), QProcessEnvironment());
    const AppSettings settings = resolved.values();
    EXPECT_EQ(settings.draw_server_base_url, defaults.draw_server_base_url);
    EXPECT_EQ(settings.notice_line, defaults.notice_line);
    EXPECT_EQ(settings.contact_line, defaults.contact_line);
    EXPECT_TRUE(resolved.file_problems.isEmpty()) << "a missing file is no problem";
    // The build values themselves are not spelled out here; these lines hold only what any choice
    // of them must meet. A trailing slash would break the comparison with resolved addresses,
    // which have theirs removed.
    EXPECT_TRUE(defaults.draw_server_base_url.startsWith(QStringLiteral("http")));
    EXPECT_FALSE(defaults.draw_server_base_url.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(defaults.notice_line.isEmpty());
    EXPECT_FALSE(defaults.contact_line.isEmpty());
}

TEST(AppSettingsTest, EnvironmentOverridesEachSetting) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DIGIT_COMPASS_SERVER_URL"), QStringLiteral("http://feeds.example:8080/"));
    environment.insert(QStringLiteral("DIGIT_COMPASS_NOTICE"), QStringLiteral("仅供学习"));
    // Set but empty differs from not set: it counts as a value and wins over the build's contact
    // line.
    environment.insert(QStringLiteral("DIGIT_COMPASS_CONTACT"), QString());
    const AppSettings settings = resolve_app_settings(absent_file(root), environment).values();
    EXPECT_EQ(settings.draw_server_base_url, QStringLiteral("http://feeds.example:8080"));
    EXPECT_EQ(settings.notice_line, QStringLiteral("仅供学习"));
    EXPECT_EQ(settings.contact_line, QString()) << "a variable set to nothing empties the line";
}

TEST(AppSettingsTest, TrailingSlashesAreDropped) {
    // Every slash at the end goes, not just one, while the two after the scheme stay because the
    // host follows them. An empty address stays empty.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"http://h", "http://h"}, {"http://h/", "http://h"}, {"http://h//", "http://h"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(without_trailing_slash(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    }
}

// Each setting through every combination of sources. The values end in "/" so the table
// also shows that only the server address loses its trailing slash.
TEST(AppSettingsTest, LaterSourcesWinForEachSetting) {
    // The member pointer lets one loop check all three fields: the file key and the variable set a
    // value, and the pointer picks the field where it must arrive. A new setting needs only a row
    // here.
    const struct Setting {
        const char* file_key;
        const char* variable;
        SourcedSetting ResolvedSettings::*resolved;
        bool drops_trailing_slash;
    } settings[] = {
        {"draw_server_base_url", "DIGIT_COMPASS_SERVER_URL", &ResolvedSettings::draw_server_base_url, true},
        {"notice_line", "DIGIT_COMPASS_NOTICE", &ResolvedSettings::notice_line, false},
        {"contact_line", "DIGIT_COMPASS_CONTACT", &ResolvedSettings::contact_line, false},
    };
    // An empty optional means the source does not mention the setting. QString() in the table is a
    // value that is present and empty, and it must win over earlier sources.
    const std::optional<QString> none;
    // Non-ASCII values also show that the file is read as UTF-8. The two differ, so the result
    // tells which source supplied it.
    const QString in_file = QStringLiteral("http://文件.example/");
    const QString in_environment = QStringLiteral("http://环境.example/");
    const struct {
        const char* name;
        std::optional<QString> file_value;
        std::optional<QString> environment_value;
        std::optional<QString> expected;  // nothing: the build value
        SettingSource source;
    } cases[] = {
        {"build only", none, none, none, SettingSource::build},
        {"file over build", in_file, none, in_file, SettingSource::file},
        {"environment over build", none, in_environment, in_environment, SettingSource::environment},
        {"environment over file", in_file, in_environment, in_environment, SettingSource::environment},
        {"empty variable over file", in_file, QString(), QString(), SettingSource::environment},
        {"empty value in file", QString(), none, QString(), SettingSource::file},
    };
    QTemporaryDir empty_root;
    ASSERT_TRUE(empty_root.isValid());
    // Supplies the expected value for rows where no source sets one.
    const ResolvedSettings build = resolve_app_settings(absent_file(empty_root), QProcessEnvironment());
    for (const Setting& setting : settings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(setting.file_key) + ": " + c.name);
            QTemporaryDir root;  // one file per case: QSettings caches files by path
            ASSERT_TRUE(root.isValid());
            const QString file = root.filePath(QStringLiteral("digit-compass.conf"));
            // Rows without a file value write no file at all, so the path then names a missing
            // file.
            if (c.file_value) {
                test::write_bytes(file,
                                  QByteArray("[General]\n") + setting.file_key + '=' + c.file_value->toUtf8() + '\n');
            }
            QProcessEnvironment environment;
            if (c.environment_value) {
                environment.insert(QString::fromLatin1(setting.variable), *c.environment_value);
            }
            // The call binds before the member pointer is applied. The setting is copied out
            // because the resolved object is gone at the end of the statement.
            const SourcedSetting got = resolve_app_settings(file, environment).*setting.resolved;
            QString expected = c.expected ? *c.expected : (build.*setting.resolved).value;
            // Applies to every source, the file and the environment alike. For the notice and
            // contact lines the slash has to survive, so expected stays as it is.
            if (setting.drops_trailing_slash) {
                expected = without_trailing_slash(expected);
            }
            EXPECT_EQ(got.value, expected);
            EXPECT_EQ(got.source, c.source);
        }
    }
}

TEST(AppSettingsTest, SourcesHaveTheirListingNames) {
    EXPECT_EQ(setting_source_name(SettingSource::build), QStringLiteral("内置默认值"));
    EXPECT_EQ(setting_source_name(SettingSource::file), QStringLiteral("设置文件"));
    EXPECT_EQ(setting_source_name(SettingSource::environment), QStringLiteral("环境变量"));
}

TEST(AppSettingsTest, FileLivesInTheUsersConfigurationDirectory) {
    // The test never creates this directory; the expected path follows from the variable alone.
    const test::EnvironmentOverride config_home("XDG_CONFIG_HOME", QStringLiteral("/tmp/某个配置"));
    EXPECT_EQ(settings_file_path(), QStringLiteral("/tmp/某个配置/digit-compass/digit-compass.conf"));
}

// The program's own settings: the file under XDG_CONFIG_HOME, problems on standard error.
TEST(AppSettingsTest, ProcessSettingsNameFileProblemsOnStandardError) {
    // The good file has no section header, and QSettings puts such keys in the General group. The
    // malformed one lacks the closing bracket of its header; its contact line must not be used, so
    // the whole file is dropped, not just the bad line.
    const struct {
        const char* name;
        QByteArray file_bytes;
        const char* problem;  // before the path; nothing when the file is fine
        QString contact_line;
    } cases[] = {
        {"good file", "contact_line=文件里的联系方式\n", nullptr, QStringLiteral("文件里的联系方式")},
        {"malformed file", "[General\ncontact_line=文件里的联系方式\n", "设置文件格式错误，已忽略：",
         default_app_settings().contact_line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir config_home;
        ASSERT_TRUE(config_home.isValid());
        // Has to be in place before settings_file_path() is called, or the test would write to the
        // user's real settings file. The assertion on the path's start guards against that.
        const test::EnvironmentOverride config("XDG_CONFIG_HOME", config_home.path());
        const test::EnvironmentOverride notice("DIGIT_COMPASS_NOTICE", QStringLiteral("环境里的提示"));
        const test::EnvironmentOverride url("DIGIT_COMPASS_SERVER_URL", std::nullopt);
        // The environment wins over the file, so an inherited contact variable would hide the line
        // this test expects from the file.
        const test::EnvironmentOverride contact("DIGIT_COMPASS_CONTACT", std::nullopt);
        const QString file = settings_file_path();
        ASSERT_TRUE(file.startsWith(config_home.path()));
        // The temporary directory holds no digit-compass folder yet, and the file cannot be
        // written without it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        test::write_bytes(file, c.file_bytes);

        ::testing::internal::CaptureStderr();
        const AppSettings settings = load_app_settings();
        // Also ends the capture, so it must come after the load and before the checks.
        const QString standard_error = QString::fromStdString(::testing::internal::GetCapturedStderr());

        // Full equality: a good file prints nothing, and a bad one prints a single line made of
        // the problem and the path.
        EXPECT_EQ(standard_error, c.problem ? QString::fromUtf8(c.problem) + file + QLatin1Char('\n') : QString());
        EXPECT_EQ(settings.contact_line, c.contact_line);
        // Holds in both cases: dropping a malformed file must not drop the environment with it.
        EXPECT_EQ(settings.notice_line, QStringLiteral("环境里的提示"));
    }
}

}  // namespace
}  // namespace dc
