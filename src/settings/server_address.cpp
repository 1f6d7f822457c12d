#include "settings/server_address.h"

#include <QUrl>

namespace dc {

std::optional<QString> server_address_problem(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return QStringLiteral("服务器地址“%1”无效：只接受以 http:// 或 https:// 开头的完整地址").arg(address);
    return std::nullopt;
}

}  // namespace dc
