// The draw server's address as `config --server` and the settings dialog take it: only
// what a download can use, refused with the reason before anything is saved.

#include "settings/server_address.h"
#include "settings/app_settings.h"
#include "support/qt_printers.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dc {
namespace {

struct AddressCase {
    const char* address;
    const char* reason;  // nullptr when accepted; else what follows "服务器地址“…”无效："
};

const AddressCase address_cases[] = {
    {"http://draws.example.org", nullptr},
    {"https://draws.example.org:8443", nullptr},
    {"HTTP://DRAWS.EXAMPLE.ORG", nullptr},
    {"Https://draws.example.org", nullptr},
    {"http://draws.example.org/", nullptr},
    {"http://127.0.0.1:8765/feeds/", nullptr},
    {"http://[::1]:8765", nullptr},
    {"http://开奖.example:8080/", nullptr},
    {"ftp://draws.example.org", "只接受以 http:// 或 https:// 开头的完整地址"},
    {"file:///srv/draws", "只接受以 http:// 或 https:// 开头的完整地址"},
    {"httpx://draws.example.org", "只接受以 http:// 或 https:// 开头的完整地址"},
    {"notaurl", "只接受以 http:// 或 https:// 开头的完整地址"},
    {"draws.example.org:8765", "只接受以 http:// 或 https:// 开头的完整地址"},
    {"//draws.example.org", "只接受以 http:// 或 https:// 开头的完整地址"},
    {"http://", "缺少服务器名"},
    {"http:/draws.example.org", "缺少服务器名"},
    {"https:draws.example.org", "缺少服务器名"},
    {"http://draws.example.org:99999", "地址格式不正确"},
    {"http://draws.example.org/100%", "地址格式不正确"},  // a "%" that escapes nothing
    {"http://draws.example.org/?kind=3d", "地址中不能有“?”或“#”"},
    {"http://draws.example.org#top", "地址中不能有“?”或“#”"},
    {" http://draws.example.org", "地址中不能有空格"},
    {"http://draws.example.org ", "地址中不能有空格"},
    {"http://draws example.org", "地址中不能有空格"},
    {"http://draws.example.org/my feeds", "地址中不能有空格"},
    {"http://draws.example.org\t", "地址中不能有空格"},
    {"http://draws.example.org\xE3\x80\x80", "地址中不能有空格"},  // an ideographic space
};

QString expected_problem(const AddressCase& c) {
    return QStringLiteral("服务器地址“%1”无效：%2").arg(QString::fromUtf8(c.address), QString::fromUtf8(c.reason));
}

TEST(ServerAddress, OnlyAbsoluteHttpAddressesAreAccepted) {
    for (const AddressCase& c : address_cases) {
        SCOPED_TRACE(c.address);
        const std::optional<QString> problem = server_address_problem(QString::fromUtf8(c.address));
        if (c.reason == nullptr)
            EXPECT_EQ(problem, std::nullopt);
        else
            EXPECT_EQ(problem, expected_problem(c));
    }
}

// The whole text as a box shows it, the address quoted as typed.
TEST(ServerAddress, TheRefusalNamesTheAddressAndItsReason) {
    EXPECT_EQ(server_address_problem(QStringLiteral("httpx://draws.example.org")),
              QStringLiteral("服务器地址“httpx://draws.example.org”无效：只接受以 http:// 或 https:// 开头的完整地址"));
    EXPECT_EQ(server_address_problem(QStringLiteral("http://host/100%")),
              QStringLiteral("服务器地址“http://host/100%”无效：地址格式不正确"));
}

TEST(ServerAddress, NothingOrOnlySpaceIsAnEmptyAddress) {
    for (const char* address : {"", "   ", "\t"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(server_address_problem(QString::fromUtf8(address)), QStringLiteral("服务器地址不能为空"));
    }
}

// The settings file is the one place the address is saved: a refused address leaves it,
// and the folder it would be made in, as they were, whatever else the change held.
TEST(ServerAddress, ARefusedAddressWritesNothing) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.filePath(QStringLiteral("digit-compass/digit-compass.conf"));
    SettingsChange change;
    change.draw_server_base_url = QStringLiteral("notaurl");
    change.notice_line = QStringLiteral("不该写入");
    EXPECT_EQ(write_settings_file(file, change),
              QStringLiteral("服务器地址“notaurl”无效：只接受以 http:// 或 https:// 开头的完整地址"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).path()));

    change.draw_server_base_url = QStringLiteral("https://draws.example.org/");
    ASSERT_EQ(write_settings_file(file, change), std::nullopt);
    EXPECT_EQ(resolve_app_settings(file, {}).draw_server_base_url.value, QStringLiteral("https://draws.example.org"));
}

}  // namespace
}  // namespace dc
