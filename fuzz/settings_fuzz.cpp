// Feeds arbitrary bytes to the settings file's reader as the window and the command line
// read the file at start, and checks what it resolves: a file with a problem is named once
// and left out whole; otherwise each setting is the file's where it has one, the build's
// where not, and the address never ends in "/".

#include "fuzz_check.h"
#include "settings/app_settings.h"

#include <QDateTime>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace dc::fuzz {
namespace {

// QSettings and the file check keep what they read of a file for as long as its size and
// modification time stay the same; each input gets a time of its own so it is read anew.
void write_file(const QString& path, const QByteArray& bytes) {
    static qint64 inputs = 0;
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the fuzz input is written to its file");
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + ++inputs);
    require(file.setFileTime(time, QFileDevice::FileModificationTime), "each input has a time of its own");
}

void check_setting(const SourcedSetting& setting, const QString& built, bool file_ignored) {
    if (file_ignored || setting.source == SettingSource::build)
        require(setting.value == built && setting.source == SettingSource::build,
                "a setting not taken from the file is the build's");
}

void check(const ResolvedSettings& resolved) {
    const AppSettings built = default_app_settings();
    require(resolved.file_problems.size() <= 1, "a file has one problem at most");
    const bool ignored = !resolved.file_problems.isEmpty();
    require(!ignored || resolved.file_problems.front().contains(QStringLiteral("已忽略：")),
            "a problem says that the file is ignored");
    check_setting(resolved.draw_server_base_url, built.draw_server_base_url, ignored);
    check_setting(resolved.notice_line, built.notice_line, ignored);
    check_setting(resolved.contact_line, built.contact_line, ignored);
    require(!resolved.draw_server_base_url.value.endsWith(u'/'), "the address never ends in a slash");
}

}  // namespace
}  // namespace dc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("digit-compass.conf"));
    dc::fuzz::write_file(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const dc::ResolvedSettings first = dc::resolve_app_settings(path, QProcessEnvironment());
    dc::fuzz::check(first);
    // The command line's listing reads the file a second time in the same process.
    const dc::ResolvedSettings second = dc::resolve_app_settings(path, QProcessEnvironment());
    dc::fuzz::require(second.values().draw_server_base_url == first.values().draw_server_base_url &&
                          second.values().notice_line == first.values().notice_line &&
                          second.values().contact_line == first.values().contact_line &&
                          second.file_problems == first.file_problems,
                      "a second look at the same file sees the same");
    return 0;
}
