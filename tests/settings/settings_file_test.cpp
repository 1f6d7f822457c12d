/*
 * Drives the settings reader and writer against real files in temporary directories and checks the
 * values, their sources, the problem texts and the bytes left on disk. Tests put a file in place
 * as raw bytes or let the writer create it, then judge the outcome through the resolver or by
 * reading the bytes back. The fixture gives every test a new root, and the settings folder below
 * it does not exist until a test or the writer makes it. Two rules run through the cases: a
 * refused read falls back to the build values and the environment, and a refused write leaves the
 * old file untouched.
 */
#include "common/limited_read.h"
#include "settings/app_settings.h"
#include "settings/settings_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace dc {
namespace {

// A valid file made longer than the read limit by a sparse tail, so nothing of its size
// is written.
void grow_past_read_limit(const QString& path) {
    // The valid line stands at the very start, so a reader that parsed just the first part of the
    // file would show this notice and fail the tests.
    test::write_bytes(path, "notice_line=不该生效\n");
    QFile file(path);
    // One byte past the limit is the smallest size that is too large. The helper above has closed
    // its own handle by now, so its text is on disk before the file grows.
    ASSERT_TRUE(file.resize(max_input_bytes + 1));
}

class SettingsFileTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs with paths below a
    // directory that was not created.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // The default is an empty environment, not that of the process, so variables set on the
    // machine cannot override what the file says.
    ResolvedSettings resolve(const QProcessEnvironment& environment = {}) const {
        return resolve_app_settings(file, environment);
    }

    // Must stay declared before the path below: members are initialised in declaration order, and
    // the path is built from this directory.
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("digit-compass/digit-compass.conf"));
};

TEST_F(SettingsFileTest, ChineseTextRoundTripsAsUtf8) {
    SettingsChange change;
    // Quotes, a comma, a semicolon and a trailing space all mean something in INI syntax, and the
    // contact line starts with "@", which QSettings uses to mark encoded values. Each has to come
    // back as plain text.
    change.notice_line = QStringLiteral("本软件仅供学习，理性购彩 “引号”, 英文逗号; 末尾空格 ");
    change.contact_line = QStringLiteral("@微信：数位罗盘");
    change.draw_server_base_url = QStringLiteral("http://开奖.example:8080/");
    ASSERT_EQ(write_settings_file(file, change), std::nullopt);

    EXPECT_TRUE(test::read_bytes(file).contains("本软件仅供学习")) << "the file holds plain UTF-8, not escapes";
    const ResolvedSettings resolved = resolve();
    EXPECT_EQ(resolved.notice_line.value, *change.notice_line);
    EXPECT_EQ(resolved.contact_line.value, *change.contact_line);
    // The slash at the end of the address is dropped on the way, so this value differs from the
    // change by one character.
    EXPECT_EQ(resolved.draw_server_base_url.value, QStringLiteral("http://开奖.example:8080"));
    EXPECT_EQ(resolved.notice_line.source, SettingSource::file);
    EXPECT_TRUE(resolved.file_problems.isEmpty());
}

TEST_F(SettingsFileTest, HandWrittenUtf8FileIsRead) {
    // Opening a QFile for writing creates the file but not its folder.
    QDir().mkpath(QFileInfo(file).path());
    test::write_bytes(file,
                      "; 手写的设置，分号开头的是注释\n"
                      "[General]\n"
                      "draw_server_base_url = http://127.0.0.1:8000/\n"
                      "notice_line=仅供学习, 理性购彩\n"
                      "contact_line=\"  联系：维护人员  \"\n");
    const ResolvedSettings resolved = resolve();
    EXPECT_TRUE(resolved.file_problems.isEmpty()) << resolved.file_problems.join('\n').toStdString();
    EXPECT_EQ(resolved.draw_server_base_url.value, QStringLiteral("http://127.0.0.1:8000"));
    EXPECT_EQ(resolved.notice_line.value, QStringLiteral("仅供学习, 理性购彩"))
        << "an unquoted comma does not turn the line into a list";
    // Without the quotes, the spaces at both ends would be trimmed.
    EXPECT_EQ(resolved.contact_line.value, QStringLiteral("  联系：维护人员  "));
}

// A broken or unreadable file is dropped whole, named once, and the build values and the
// environment still apply.
TEST_F(SettingsFileTest, UnusableFileIsReportedAndIgnored) {
    // Each spoil function creates the bad file at the path it is given, and %1 in the problem
    // stands for that path. Where a case includes a valid notice line, it must not take effect
    // either: nothing is salvaged from a bad file.
    const struct {
        const char* name;
        std::function<void(const QString&)> spoil;
        QString problem;
    } cases[] = {
        {"section without its bracket",
         [](const QString& path) { test::write_bytes(path, "[General\nnotice_line=不该生效\n"); },
         QStringLiteral("设置文件格式错误，已忽略：%1")},
        {"line without a key",
         [](const QString& path) { test::write_bytes(path, "notice_line=不该生效\n只有文字的一行\n"); },
         QStringLiteral("设置文件格式错误，已忽略：%1")},
        {"comment with # (only ; starts a comment)",
         [](const QString& path) { test::write_bytes(path, "# 注释\nnotice_line=不该生效\n"); },
         QStringLiteral("设置文件格式错误，已忽略：%1")},
        {"a directory in its place", [](const QString& path) { QDir().mkpath(path); },
         QStringLiteral("无法读取设置文件，已忽略：%1")},
        {"larger than the read limit", [](const QString& path) { grow_past_read_limit(path); },
         QStringLiteral("无法读取设置文件，已忽略：%1（文件大于64 MiB，没有读取）")},
        // QSettings would decode it while parsing; this one claims a value of 60 GB.
        {"a damaged serialized value",
         [](const QString& path) {
             // The text contains real zero bytes, so it is passed with its length; as a plain C
             // string it would end at the first of them. The 1 taken off is the literal's own
             // terminator.
             static const char damaged[] = "notice_line=不该生效\ncontact_line=@Variant(\\0\\\x01\0\0\tx7f)\n";
             test::write_bytes(path, QByteArray(damaged, sizeof damaged - 1));
         },
         QStringLiteral("设置文件格式错误，已忽略：%1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case gives it a path that QSettings has not seen in an earlier
        // case.
        QTemporaryDir case_root;
        ASSERT_TRUE(case_root.isValid());
        const QString path = case_root.filePath(QStringLiteral("digit-compass.conf"));
        c.spoil(path);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DIGIT_COMPASS_CONTACT"), QStringLiteral("环境里的联系方式"));
        // QSettings answers a second look at an unchanged file from its cache.
        for (const char* look : {"first look", "second look"}) {
            SCOPED_TRACE(look);
            const ResolvedSettings resolved = resolve_app_settings(path, environment);
            // Comparing the whole list also proves that the problem is reported once, not once for
            // each setting.
            EXPECT_EQ(resolved.file_problems, QStringList{c.problem.arg(path)});
            EXPECT_EQ(resolved.notice_line.value, default_app_settings().notice_line);
            EXPECT_EQ(resolved.notice_line.source, SettingSource::build);
            EXPECT_EQ(resolved.contact_line.value, QStringLiteral("环境里的联系方式"));
        }
    }
}

TEST_F(SettingsFileTest, FileLargerThanTheReadLimitIsNotRewritten) {
    QDir().mkpath(QFileInfo(file).path());
    grow_past_read_limit(file);
    SettingsChange change;
    change.notice_line = QStringLiteral("新的提示");
    EXPECT_EQ(write_settings_file(file, change),
              QStringLiteral("无法读取设置文件，未写入：%1（文件大于64 MiB，没有读取）").arg(file));
    EXPECT_EQ(QFileInfo(file).size(), max_input_bytes + 1);
    // Together with the size, the first line shows that the file was neither cut short nor
    // replaced.
    EXPECT_TRUE(test::read_bytes(file).startsWith("notice_line=不该生效\n"));
}

TEST_F(SettingsFileTest, WritingKeepsTheOtherKeys) {
    QDir().mkpath(QFileInfo(file).path());
    test::write_bytes(file,
                      "[General]\n"
                      "notice_line=旧的提示\n"
                      "contact_line=旧的联系方式\n"
                      "future_key=留着\n"
                      "[other]\n"
                      "value=也留着\n");
    SettingsChange change;
    // The other fields of the change stay unset, which must mean "leave alone", not "clear".
    change.notice_line = QStringLiteral("新的提示");
    ASSERT_EQ(write_settings_file(file, change), std::nullopt);

    const ResolvedSettings resolved = resolve();
    EXPECT_EQ(resolved.notice_line.value, QStringLiteral("新的提示"));
    EXPECT_EQ(resolved.contact_line.value, QStringLiteral("旧的联系方式"));
    EXPECT_EQ(resolved.draw_server_base_url.source, SettingSource::build) << "no key is added for unset values";
    const QByteArray bytes = test::read_bytes(file);
    // The escaped bytes are the UTF-8 form of the value written above, so a key the program does
    // not know survives without being turned into escapes.
    EXPECT_TRUE(bytes.contains("future_key=\xE7\x95\x99\xE7\x9D\x80")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[other]")) << bytes.toStdString();
}

TEST_F(SettingsFileTest, WritingCreatesTheMissingDirectories) {
    const QString nested = root.filePath(QStringLiteral("配置/更深/digit-compass.conf"));
    SettingsChange change;
    change.contact_line = QStringLiteral("联系");
    ASSERT_EQ(write_settings_file(nested, change), std::nullopt);
    EXPECT_EQ(resolve_app_settings(nested, {}).contact_line.value, QStringLiteral("联系"));
}

TEST_F(SettingsFileTest, WriteFailureIsReportedWithItsReason) {
    // A file where a folder is needed blocks the write even for a user whom permissions would not
    // stop.
    test::write_bytes(root.filePath(QStringLiteral("blocker")), "a file, not a directory\n");
    const QString below_file = root.filePath(QStringLiteral("blocker/digit-compass.conf"));
    SettingsChange change;
    change.notice_line = QStringLiteral("写不进去");
    const std::optional<QString> failure = write_settings_file(below_file, change);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith(QStringLiteral("无法写入设置文件 %1：").arg(below_file))) << failure->toStdString();
    // The wording of the reason is left open; it only has to be there.
    EXPECT_GT(failure->size(), QStringLiteral("无法写入设置文件 %1：").arg(below_file).size()) << "the reason follows";
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("blocker"))).isFile());
}

// QSettings would rewrite a malformed file from the lines it understood; the user's file
// must stay as it is until they repair it.
TEST_F(SettingsFileTest, MalformedFileIsNotRewritten) {
    QDir().mkpath(QFileInfo(file).path());
    const QByteArray broken = "[General\nnotice_line=手写的\n还有这一行\n";
    test::write_bytes(file, broken);
    SettingsChange change;
    change.contact_line = QStringLiteral("新的联系方式");
    // Read first, as a listing before a change would: the write must not trust QSettings's
    // cached copy of the file.
    EXPECT_FALSE(resolve().file_problems.isEmpty());
    EXPECT_EQ(write_settings_file(file, change), QStringLiteral("设置文件格式错误，未写入：%1").arg(file));
    EXPECT_EQ(test::read_bytes(file), broken);
    // The second try must be refused like the first, so a refusal may not leave anything behind
    // that lets a later write through.
    EXPECT_EQ(write_settings_file(file, change), QStringLiteral("设置文件格式错误，未写入：%1").arg(file));
    EXPECT_EQ(test::read_bytes(file), broken);

    // The refusal has to follow the bytes now on disk, not an earlier verdict about the same path.
    test::write_bytes(file, "[General]\nnotice_line=修好了\n");
    EXPECT_EQ(write_settings_file(file, change), std::nullopt) << "a repaired file is written again";
    EXPECT_EQ(resolve().notice_line.value, QStringLiteral("修好了"));
}

}  // namespace
}  // namespace dc
