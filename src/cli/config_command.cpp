/*
 * Lists the settings in force or writes changed ones, depending on whether the arguments carry any
 * change. Both paths work on the same settings file and build their whole listing before printing
 * it once. Problems found while reading only go to standard error and leave the status at
 * exit_done, whereas a failed write ends the command through CommandFailure.
 */
#include "cli/config_command.h"

#include "cli/cli_output.h"

#include <QProcessEnvironment>
#include <utility>

namespace dc::cli {
namespace {

// A setting under its name in the settings file.
QString listing_line(const QString& name, const QString& value) {
    return name + QStringLiteral(" = ") + value;
}

int list_settings() {
    const QString file_path = settings_file_path();
    const ResolvedSettings resolved = resolve_app_settings(file_path, QProcessEnvironment::systemEnvironment());
    for (const QString& problem : resolved.file_problems)
        print_error(problem);
    // The pairs hold references into `resolved`, which therefore has to outlive the array.
    const std::pair<QString, const SourcedSetting&> settings[] = {
        {QStringLiteral("draw_server_base_url"), resolved.draw_server_base_url},
        {QStringLiteral("notice_line"), resolved.notice_line},
        {QStringLiteral("contact_line"), resolved.contact_line}};
    QString listing = QStringLiteral("设置文件：%1\n").arg(file_path);
    // arg() fills only the literal with the source name, so a "%1" inside a setting's value is
    // printed as it stands.
    for (const auto& [name, setting] : settings)
        listing +=
            listing_line(name, setting.value) + QStringLiteral(" （%1）\n").arg(setting_source_name(setting.source));
    print_out(listing);
    return exit_done;
}

int write_settings(const SettingsChange& change) {
    const QString file_path = settings_file_path();
    if (auto failure = write_settings_file(file_path, change))
        throw CommandFailure{*failure};
    const std::pair<QString, const std::optional<QString>&> written[] = {
        {QStringLiteral("draw_server_base_url"), change.draw_server_base_url},
        {QStringLiteral("notice_line"), change.notice_line},
        {QStringLiteral("contact_line"), change.contact_line}};
    QString listing = QStringLiteral("已写入设置文件：%1\n").arg(file_path);
    // A value that is set but empty is still listed, as "notice_line = " with nothing after it;
    // only unset ones are left out.
    for (const auto& [name, value] : written)
        if (value)
            listing += listing_line(name, *value) + u'\n';
    print_out(listing);
    return exit_done;
}

}  // namespace

int run_config_command(const ConfigArguments& arguments) {
    const SettingsChange& change = arguments.change;
    if (!change.draw_server_base_url && !change.notice_line && !change.contact_line)
        return list_settings();
    return write_settings(change);
}

}  // namespace dc::cli
