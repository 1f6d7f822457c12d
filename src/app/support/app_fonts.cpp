#include "app/support/app_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace dc {

namespace {

const QString yahei_family = QStringLiteral("Microsoft YaHei");

// Installed-font families that carry Simplified Chinese, best first.
QStringList chinese_stand_ins() {
    const QStringList wanted{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                             QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
                             QStringLiteral("Droid Sans Fallback")};
    QStringList present;
    for (const QString& family : wanted) {
        if (QFontDatabase::hasFamily(family)) {
            present << family;
        }
    }
    if (present.isEmpty()) {
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (!chinese.isEmpty()) {
            present << chinese.first();
        }
    }
    return present;
}

}  // namespace

void install_font_fallbacks() {
    if (QFontDatabase::hasFamily(yahei_family)) {
        return;
    }
    const QStringList stand_ins = chinese_stand_ins();
    if (stand_ins.isEmpty()) {
        return;
    }
    // Only the named family is rerouted: Courier must stay fixed-pitch, and Chinese
    // characters in it are found through the toolkit's own per-script fallback.
    QFont::insertSubstitutions(yahei_family, stand_ins);
}

QFont yahei_font(int point_size, bool bold) {
    QFont font(yahei_family, point_size);
    font.setBold(bold);
    return font;
}

QFont courier_font(int point_size) {
    QFont font(QStringLiteral("Courier"), point_size);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace dc
