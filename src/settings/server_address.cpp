#include "settings/server_address.h"

#include <QUrl>
#include <algorithm>

namespace dc {
namespace {

QString refused(const QString& address, const QString& reason) {
    return QStringLiteral("服务器地址“%1”无效：%2").arg(address, reason);
}

bool has_white_space(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

std::optional<QString> server_address_problem(const QString& address) {
    if (address.trimmed().isEmpty())
        return QStringLiteral("服务器地址不能为空");
    // The address is checked as typed, because it is saved as typed: a space around it
    // would reach every download as part of the address.
    if (has_white_space(address))
        return refused(address, QStringLiteral("地址中不能有空格"));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())  // a bad port or a character no address may hold; nothing else is read then
        return refused(address, QStringLiteral("地址格式不正确"));
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return refused(address, QStringLiteral("只接受以 http:// 或 https:// 开头的完整地址"));
    if (url.host().isEmpty())
        return refused(address, QStringLiteral("缺少服务器名"));
    // Each feed's path is appended to the address: after a query or a fragment it would
    // no longer be part of the path.
    if (url.hasQuery() || url.hasFragment())
        return refused(address, QStringLiteral("地址中不能有“?”或“#”"));
    return std::nullopt;
}

}  // namespace dc
