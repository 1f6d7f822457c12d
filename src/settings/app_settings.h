#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QProcessEnvironment;

namespace dc {

// The few things a build, the settings file or a start can change: where the draw
// feeds come from and the two notice lines under the title.
struct AppSettings {
    QString draw_server_base_url;  // scheme and host, never a trailing slash
    QString notice_line;
    QString contact_line;
};

// Where a value in force came from; each later one wins over the earlier.
enum class SettingSource { build, file, environment };

struct SourcedSetting {
    QString value;
    SettingSource source = SettingSource::build;
};

// The values in force, each with its origin, and what was wrong with the file, if
// anything (a malformed or unreadable file is ignored as a whole).
struct ResolvedSettings {
    SourcedSetting draw_server_base_url;
    SourcedSetting notice_line;
    SourcedSetting contact_line;
    QStringList file_problems;  // one line each, ready for standard error

    AppSettings values() const;
};

// The values the build was configured with.
AppSettings default_app_settings();

// ~/.config/digit-compass/digit-compass.conf, following XDG_CONFIG_HOME; on Windows
// %LOCALAPPDATA%\digit-compass\digit-compass.conf.
QString settings_file_path();

// Build values < the INI file at `file_path` (absent is fine) < the environment's
// DIGIT_COMPASS_SERVER_URL, DIGIT_COMPASS_NOTICE, DIGIT_COMPASS_CONTACT.
ResolvedSettings resolve_app_settings(const QString& file_path, const QProcessEnvironment& environment);

// The settings of this process; problems with the file are written to standard error.
AppSettings load_app_settings();

// The values a `config` command sets; the others in the file stay as they are.
struct SettingsChange {
    std::optional<QString> draw_server_base_url;
    std::optional<QString> notice_line;
    std::optional<QString> contact_line;
};

// Writes the change into the file (creating it and its directory); the failure's text
// when it cannot be written. A server address that server_address_problem() refuses is
// refused with its text and nothing is written.
std::optional<QString> write_settings_file(const QString& file_path, const SettingsChange& change);

// The names of the sources, as the `config` listing shows them.
QString setting_source_name(SettingSource source);  // e.g. "内置默认值", "设置文件", "环境变量"

// Feed paths start with "/", so a base address ending in "/" would double it.
QString without_trailing_slash(QString url);

}  // namespace dc
