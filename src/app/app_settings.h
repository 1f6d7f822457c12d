#pragma once

#include <QString>

class QProcessEnvironment;

namespace dc {

// The few things a build or a start can change: where the draw feeds come from and the
// two notice lines under the title.
struct AppSettings {
    QString draw_server_base_url;  // scheme and host, never a trailing slash
    QString notice_line;
    QString contact_line;
};

// The values the build was configured with.
AppSettings default_app_settings();

// The build values, each replaced by its environment variable when that is set:
// DIGIT_COMPASS_SERVER_URL, DIGIT_COMPASS_NOTICE, DIGIT_COMPASS_CONTACT.
AppSettings app_settings_from_environment(const QProcessEnvironment& environment);

// The settings of this process.
AppSettings load_app_settings();

// Feed paths start with "/", so a base address ending in "/" would double it.
QString without_trailing_slash(QString url);

}  // namespace dc
