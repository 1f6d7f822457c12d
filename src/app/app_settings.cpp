/*
 * Resolves the settings in two layers: the values compiled in through the DEFAULT_ macros, then
 * the environment variables over them. load_app_settings passes in the process environment, while
 * app_settings_from_environment takes any environment it is given. The server address is trimmed
 * of trailing slashes in both layers.
 */
#include "app/app_settings.h"

#include <QProcessEnvironment>

namespace dc {

namespace {

const QString server_url_variable = QStringLiteral("DIGIT_COMPASS_SERVER_URL");
const QString notice_variable = QStringLiteral("DIGIT_COMPASS_NOTICE");
const QString contact_variable = QStringLiteral("DIGIT_COMPASS_CONTACT");

void override_from(const QProcessEnvironment& environment, const QString& variable, QString& value) {
    // A variable that is set but empty still counts, so it can blank out a notice line.
    if (environment.contains(variable)) {
        value = environment.value(variable);
    }
}

}  // namespace

QString without_trailing_slash(QString url) {
    // The loop removes repeated slashes too: "host//" becomes "host".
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

AppSettings app_settings_from_environment(const QProcessEnvironment& environment) {
    AppSettings settings = default_app_settings();
    override_from(environment, server_url_variable, settings.draw_server_base_url);
    override_from(environment, notice_variable, settings.notice_line);
    override_from(environment, contact_variable, settings.contact_line);
    // The built address was already trimmed, but an override may have brought a new trailing
    // slash.
    settings.draw_server_base_url = without_trailing_slash(settings.draw_server_base_url);
    return settings;
}

AppSettings load_app_settings() {
    return app_settings_from_environment(QProcessEnvironment::systemEnvironment());
}

}  // namespace dc
