// "config": the settings in force with where each came from, and writing the file that
// the window and the other subcommands then read.

#include "cli/cli_fixture.h"
#include "settings/app_settings.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dc {
namespace {

using test::CliRun;

// Runs "config" against a settings file inside the test's own configuration directory. The path is
// derived from config_home, the directory that cli_environment passes to the program as
// XDG_CONFIG_HOME.
class CliConfig : public test::CliTest {
protected:
    QString file_path() const { return QDir(config_home).filePath(QStringLiteral("digit-compass/digit-compass.conf")); }

    // Puts raw bytes in place, so a test can supply text that is not well formed. The folder has
    // to be made first, because the fixture creates the working directory but not this one.
    void write_settings(const QByteArray& text) const {
        QDir().mkpath(QFileInfo(file_path()).path());
        QFile file(file_path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Builds the whole expected output, so an extra or missing line fails the comparison. Each
    // value is followed by its source in full-width brackets, as in "contact_line = 热线 （设置文件）".
    // Value and source go into one arg() call, which fills both places in a single pass; a "%2"
    // inside a value would not be replaced.
    QString listing(const QString& server, const char* server_source, const QString& notice, const char* notice_source,
                    const QString& contact, const char* contact_source) const {
        return QStringLiteral("设置文件：%1\n").arg(file_path()) +
               QStringLiteral("draw_server_base_url = %1 （%2）\n").arg(server, QString::fromUtf8(server_source)) +
               QStringLiteral("notice_line = %1 （%2）\n").arg(notice, QString::fromUtf8(notice_source)) +
               QStringLiteral("contact_line = %1 （%2）\n").arg(contact, QString::fromUtf8(contact_source));
    }

    // Taken from the program's own function, so the expectations follow the values of the build.
    const AppSettings defaults = default_app_settings();
};

TEST_F(CliConfig, ListsTheBuildValuesWhenNothingIsSet) {
    const CliRun run = cli({"config"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out_text(), listing(defaults.draw_server_base_url, "内置默认值", defaults.notice_line, "内置默认值",
                                      defaults.contact_line, "内置默认值"));
}

TEST_F(CliConfig, WritesTheFileAndListsEachValueFromWhereItComes) {
    // The notice holds a comma, which INI readers such as QSettings take as a list separator
    // unless the value is quoted. The listing below requires it to come back as one text.
    const CliRun written = cli({"config", "--server", "http://draws.example.org/", "--notice", "仅供学习, 理性购彩"});
    ASSERT_EQ(written.exit_code, 0) << written.err.toStdString();
    // The confirmation repeats the address as typed, slash included, and names just the two
    // settings given.
    EXPECT_EQ(written.out_text(), QStringLiteral("已写入设置文件：%1\n"
                                                 "draw_server_base_url = http://draws.example.org/\n"
                                                 "notice_line = 仅供学习, 理性购彩\n")
                                      .arg(file_path()));
    // Takes effect in the next cli() call, which passes the environment member along. The contact
    // is not in the file yet, so the listing must show the variable as its source.
    environment.insert("DIGIT_COMPASS_CONTACT", "请联系维护人员");
    const CliRun listed = cli({"config"});
    EXPECT_EQ(listed.exit_code, 0);
    // The file's address loses its trailing slash as the window's does.
    EXPECT_EQ(listed.out_text(), listing("http://draws.example.org", "设置文件", "仅供学习, 理性购彩", "设置文件",
                                         "请联系维护人员", "环境变量"));

    // A later write changes only what it names.
    ASSERT_EQ(cli({"config", "--contact", "热线"}).exit_code, 0);
    // With the variable gone, the contact can come only from the file or the build, so the listing
    // shows whether the write reached the file. The server and notice must have survived that
    // write.
    environment.remove("DIGIT_COMPASS_CONTACT");
    EXPECT_EQ(cli({"config"}).out_text(),
              listing("http://draws.example.org", "设置文件", "仅供学习, 理性购彩", "设置文件", "热线", "设置文件"));
}

TEST_F(CliConfig, AMalformedFileIsNamedIgnoredAndNeverRewritten) {
    // The section header lacks its closing bracket, which makes the file malformed.
    write_settings("[General\nnotice_line=x\n");
    const CliRun listed = cli({"config"});
    // Listing goes on with the build values and ends with 0; the complaint about the file appears
    // on standard error alone.
    EXPECT_EQ(listed.exit_code, 0);
    EXPECT_EQ(listed.err_text(), QStringLiteral("设置文件格式错误，已忽略：%1\n").arg(file_path()));
    EXPECT_EQ(listed.out_text(), listing(defaults.draw_server_base_url, "内置默认值", defaults.notice_line,
                                         "内置默认值", defaults.contact_line, "内置默认值"));

    // Writing over the same file fails instead, and the bytes must stay exactly as they were, so a
    // user's damaged file is not lost.
    const CliRun refused = cli({"config", "--notice", "y"});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err_text(), QStringLiteral("设置文件格式错误，未写入：%1\n").arg(file_path()));
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(test::file_bytes(file_path()), "[General\nnotice_line=x\n");
}

// Only an address a download can use is saved; anything else is refused with the reason,
// and the file, whatever it held, stays as it was.
TEST_F(CliConfig, AServerAddressThatIsNotHttpIsRefusedAndNothingIsWritten) {
    // Each case expects its own reason. The last one pairs a bad address with a usable notice: the
    // command must be refused as a whole, without saving the notice.
    const struct {
        const char* name;
        QStringList arguments;
        const char* error;
    } cases[] = {
        {"not an address",
         {"--server", "notaurl"},
         "服务器地址“notaurl”无效：只接受以 http:// 或 https:// 开头的完整地址"},
        {"ftp",
         {"--server", "ftp://draws.example.org"},
         "服务器地址“ftp://draws.example.org”无效：只接受以 http:// 或 https:// 开头的完整地址"},
        {"no host", {"--server", "http://"}, "服务器地址“http://”无效：缺少服务器名"},
        {"empty", {"--server", ""}, "服务器地址不能为空"},
        {"with a space",
         {"--server", "http://draws.example.org/my feeds"},
         "服务器地址“http://draws.example.org/my feeds”无效：地址中不能有空格"},
        {"beside a notice",
         {"--notice", "不该写入", "--server", "notaurl"},
         "服务器地址“notaurl”无效：只接受以 http:// 或 https:// 开头的完整地址"},
    };
    // The first pass has no file and must not create one; the second starts from a file whose
    // bytes must not change. The cases share that file within a pass, so a write by one would also
    // show in those after it.
    for (const bool file_exists : {false, true}) {
        const QByteArray before = "[General]\nnotice_line=原来的提示\n";
        QFile::remove(file_path());
        if (file_exists)
            write_settings(before);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (file_exists ? " over a file" : " without a file"));
            const CliRun run = cli(QStringList{"config"} + c.arguments);
            EXPECT_EQ(run.exit_code, 1);
            EXPECT_EQ(run.err_text(), QString::fromUtf8(c.error) + u'\n');
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(QFileInfo::exists(file_path()), file_exists);
            if (file_exists) {
                EXPECT_EQ(test::file_bytes(file_path()), before);
            }
        }
    }
}

// The scheme is accepted in capitals, and the listing keeps the letter case while dropping the
// trailing slash.
TEST_F(CliConfig, AnHttpsAddressInCapitalsIsWrittenAsGiven) {
    const CliRun run = cli({"config", "--server", "HTTPS://DRAWS.EXAMPLE.ORG/"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(cli({"config"}).out_text(), listing("HTTPS://DRAWS.EXAMPLE.ORG", "设置文件", defaults.notice_line,
                                                  "内置默认值", defaults.contact_line, "内置默认值"));
}

}  // namespace
}  // namespace dc
