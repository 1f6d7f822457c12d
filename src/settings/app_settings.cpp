#include "settings/app_settings.h"

#include "common/compass_error.h"
#include "common/limited_read.h"
#include "settings/ini_file_status.h"
#include "settings/serialized_values.h"
#include "settings/server_address.h"
#include "settings/user_location.h"
#include "settings/writable_directory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

namespace dc {

namespace {

// Each setting's name in the file and in the environment, and where it lives.
struct SettingPlace {
    const char* file_key;
    const char* variable;
    SourcedSetting ResolvedSettings::*resolved;
    std::optional<QString> SettingsChange::*change;
};

const SettingPlace setting_places[] = {
    {"draw_server_base_url", "DIGIT_COMPASS_SERVER_URL", &ResolvedSettings::draw_server_base_url,
     &SettingsChange::draw_server_base_url},
    {"notice_line", "DIGIT_COMPASS_NOTICE", &ResolvedSettings::notice_line, &SettingsChange::notice_line},
    {"contact_line", "DIGIT_COMPASS_CONTACT", &ResolvedSettings::contact_line, &SettingsChange::contact_line},
};

// The INI reader splits an unquoted value at commas and trims the pieces; a hand-written
// line such as "notice_line=仅供学习, 理性购彩" is one text, not a list.
QString text_of(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    return value.toString();
}

// `consequence` says what became of the file: ignored when reading, left alone when writing.
std::optional<QString> file_problem(QSettings::Status status, const QString& file_path, const QString& consequence) {
    switch (status) {
    case QSettings::NoError: return std::nullopt;
    case QSettings::FormatError: return QStringLiteral("设置文件格式错误，%1：%2").arg(consequence, file_path);
    case QSettings::AccessError: return QStringLiteral("无法读取设置文件，%1：%2").arg(consequence, file_path);
    }
    return std::nullopt;
}

// What QSettings must not be given: it reads a file whole before it parses a line, and
// decodes serialized values as it parses. A regular file past the read limit is refused as
// an unreadable one (a device or a pipe QSettings takes for an empty file: their size is
// 0), one that holds such a value as a malformed one. A file that cannot be read is left
// to QSettings, which reports it.
std::optional<QString> content_problem(const QString& file_path, const QString& consequence) {
    const QFileInfo info(file_path);
    if (!info.isFile())
        return std::nullopt;
    if (info.size() > max_input_bytes)
        return QStringLiteral("无法读取设置文件，%1：%2（%3）").arg(consequence, file_path, input_too_large_reason());
    try {
        if (holds_serialized_values(read_limited_file(file_path)))
            return file_problem(QSettings::FormatError, file_path, consequence);
    } catch (const CompassError&) {
        // Unreadable: QSettings reports it in the words it always has.
    }
    return std::nullopt;
}

ResolvedSettings build_settings() {
    const AppSettings defaults = default_app_settings();
    return ResolvedSettings{{defaults.draw_server_base_url}, {defaults.notice_line}, {defaults.contact_line}, {}};
}

void apply_file(const QString& file_path, ResolvedSettings& resolved) {
    if (auto problem = content_problem(file_path, QStringLiteral("已忽略"))) {
        resolved.file_problems.append(*problem);
        return;
    }
    const QSettings file(file_path, QSettings::IniFormat);
    if (const auto problem = file_problem(ini_file_status(file), file_path, QStringLiteral("已忽略"))) {
        resolved.file_problems.append(*problem);
        return;
    }
    for (const SettingPlace& place : setting_places) {
        const QString key = QString::fromLatin1(place.file_key);
        if (file.contains(key)) {
            resolved.*place.resolved = {text_of(file.value(key)), SettingSource::file};
        }
    }
}

// A variable set to nothing counts: it empties the setting.
void apply_environment(const QProcessEnvironment& environment, ResolvedSettings& resolved) {
    for (const SettingPlace& place : setting_places) {
        const QString variable = QString::fromLatin1(place.variable);
        if (environment.contains(variable)) {
            resolved.*place.resolved = {environment.value(variable), SettingSource::environment};
        }
    }
}

// QSettings reports only that the write failed; the file itself may say why.
QString write_failure(const QString& file_path) {
    QFile file(file_path);
    const bool refused = file.exists() && !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    const QString reason = refused ? file.errorString() : QStringLiteral("写入未完成");
    return QStringLiteral("无法写入设置文件 %1：%2").arg(file_path, reason);
}

}  // namespace

AppSettings ResolvedSettings::values() const {
    return AppSettings{draw_server_base_url.value, notice_line.value, contact_line.value};
}

QString without_trailing_slash(QString url) {
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    return url;
}

AppSettings default_app_settings() {
    return AppSettings{
        without_trailing_slash(QString::fromUtf8(DEFAULT_DRAW_SERVER_URL)),
        QString::fromUtf8(DEFAULT_NOTICE_LINE),
        QString::fromUtf8(DEFAULT_CONTACT_LINE),
    };
}

QString settings_file_path() {
    return user_location(QStandardPaths::GenericConfigLocation, "XDG_CONFIG_HOME") +
           QStringLiteral("/digit-compass/digit-compass.conf");
}

ResolvedSettings resolve_app_settings(const QString& file_path, const QProcessEnvironment& environment) {
    ResolvedSettings resolved = build_settings();
    apply_file(file_path, resolved);
    apply_environment(environment, resolved);
    resolved.draw_server_base_url.value = without_trailing_slash(resolved.draw_server_base_url.value);
    return resolved;
}

AppSettings load_app_settings() {
    const ResolvedSettings resolved =
        resolve_app_settings(settings_file_path(), QProcessEnvironment::systemEnvironment());
    for (const QString& problem : resolved.file_problems) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    }
    std::fflush(stderr);
    return resolved.values();
}

std::optional<QString> write_settings_file(const QString& file_path, const SettingsChange& change) {
    // Before anything on disk is made or changed: a refused change leaves no trace.
    if (change.draw_server_base_url) {
        if (auto problem = server_address_problem(*change.draw_server_base_url)) {
            return problem;
        }
    }
    if (const auto failure = prepare_writable_directory(QFileInfo(file_path).absolutePath())) {
        return QStringLiteral("无法写入设置文件 %1：%2").arg(file_path, *failure);
    }
    if (auto problem = content_problem(file_path, QStringLiteral("未写入"))) {
        return problem;
    }
    QSettings file(file_path, QSettings::IniFormat);
    // QSettings would rewrite a malformed file from the part it understood and lose the rest.
    if (auto problem = file_problem(ini_file_status(file), file_path, QStringLiteral("未写入"))) {
        return problem;
    }
    for (const SettingPlace& place : setting_places) {
        if (const std::optional<QString>& value = change.*place.change) {
            file.setValue(QString::fromLatin1(place.file_key), *value);
        }
    }
    file.sync();
    if (file.status() != QSettings::NoError) {
        return write_failure(file_path);
    }
    return std::nullopt;
}

QString setting_source_name(SettingSource source) {
    switch (source) {
    case SettingSource::build: return QStringLiteral("内置默认值");
    case SettingSource::file: return QStringLiteral("设置文件");
    case SettingSource::environment: return QStringLiteral("环境变量");
    }
    return {};
}

}  // namespace dc
