// Saving files whole, text files and workbooks alike: the new content aside until it is
// complete, then in the target's place, and what a failure or a process's end leaves
// behind (the old target, and nothing else).

#include "common/replacement_file.h"
#include "common/compass_error.h"
#include "common/text_file.h"

#include "support/qt_printers.h"
#include "support/system_texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dc {
namespace {

class SavingWhole : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The entries while a replacement of `target` is under way. Linux gives the new content
    // no name until the commit; Windows has no nameless files, so there it stands beside
    // the target under the target's name and six letters or digits, and nothing else does.
    QStringList entries_while_replacing(const QString& target) const {
        QStringList shown = entries();
#if defined(_WIN32)
        const QRegularExpression temporary(
            QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target)));
        EXPECT_EQ(shown.removeIf([&](const QString& name) { return temporary.match(name).hasMatch(); }), 1);
#else
        Q_UNUSED(target);
#endif
        return shown;
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

// While the new content is written, the directory shows the old target and nothing else,
// and the commit puts the whole new content in its place.
TEST_F(SavingWhole, NothingButTheOldTargetIsSeenUntilTheCommit) {
    for (const bool old_target : {false, true}) {
        SCOPED_TRACE(old_target ? "replacing a file" : "a new file");
        QFile::remove(path("a.txt"));
        if (old_target)
            write(path("a.txt"), "old");
        ReplacementFile replacement(path("a.txt"));
        write(replacement.temporary_path(), "new");
        EXPECT_EQ(entries_while_replacing("a.txt"), old_target ? QStringList{"a.txt"} : QStringList{});
        EXPECT_EQ(read(path("a.txt")), old_target ? QByteArray("old") : QByteArray("<unreadable>"));
        replacement.commit();
        EXPECT_EQ(read(path("a.txt")), "new");
        EXPECT_EQ(entries(), QStringList{"a.txt"});
    }
}

// The program leaves by _Exit while a worker may still write a text file or a workbook:
// what that worker wrote so far must vanish with the process, from beside the target and
// from the target. A directory in the target's place is refused to a text file at once,
// and written aside by a workbook's writer, whose last step would fail; neither leaves a
// trace.
TEST_F(SavingWhole, AProcessThatEndsMidWriteLeavesNothingBehind) {
    write(path("kept"), "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    enum Exit { wrote_half = 0, failed_to_write = 1, refused = 2 };
    const auto text_half_and_exit = [](const QString& target) {
        try {
            write_text_file(target, [](const TextSink& sink) {
                // More than Qt buffers, so the bytes reach the file before the end.
                sink(QString(100000, u'x'));
                std::_Exit(wrote_half);
            });
        } catch (const CompassError&) {
            std::_Exit(refused);
        }
        std::_Exit(failed_to_write);
    };
    const auto workbook_half_and_exit = [](const QString& target) {
        ReplacementFile replacement(target);
        QFile half(replacement.temporary_path());
        if (!half.open(QIODevice::WriteOnly) || half.write("half") != 4 || !half.flush())
            std::_Exit(failed_to_write);
        std::_Exit(wrote_half);
    };
    struct Case {
        const char* target;
        Exit text;
        Exit workbook;
    };
    for (const Case& c : {Case{"new", wrote_half, wrote_half}, Case{"kept", wrote_half, wrote_half},
                          Case{"taken", refused, wrote_half}}) {
        SCOPED_TRACE(c.target);
        EXPECT_EXIT(text_half_and_exit(path(c.target)), ::testing::ExitedWithCode(c.text), "");
        EXPECT_EXIT(workbook_half_and_exit(path(c.target)), ::testing::ExitedWithCode(c.workbook), "");
        EXPECT_EQ(entries(), (QStringList{"kept", "taken"}));
        EXPECT_EQ(read(path("kept")), "old");
        EXPECT_TRUE(QDir(path("taken")).isEmpty());
    }
}

// A target the system's save file refuses, such as a directory, is still written aside
// by a workbook's writer, without a name where the system allows it, so the last step
// fails with the reason it always gave.
TEST_F(SavingWhole, ARefusedTargetIsWrittenAsideAndFailsAtTheRename) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    ReplacementFile replacement(path("taken"));
    write(replacement.temporary_path(), "new");
    EXPECT_EQ(entries_while_replacing("taken"), QStringList{"taken"});
    try {
        replacement.commit();
        ADD_FAILURE() << "no failure";
    } catch (const CompassError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("无法写入“%1”：这是一个文件夹，不是文件").arg(path("taken")));
    }
}

TEST_F(SavingWhole, WithoutACommitTheOldTargetStaysAndTheTemporaryGoes) {
    write(path("a.txt"), "old");
    {
        ReplacementFile replacement(path("a.txt"));
        write(replacement.temporary_path(), "half");
    }
    EXPECT_EQ(read(path("a.txt")), "old");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(SavingWhole, AFailedRenameThrowsAndLeavesNothingBehind) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    write(path("taken/inside"), "kept");
    {
        ReplacementFile replacement(path("taken"));
        write(replacement.temporary_path(), "new");
        EXPECT_THROW(replacement.commit(), CompassError);
    }
    EXPECT_EQ(entries(), QStringList{"taken"});
    EXPECT_EQ(read(path("taken/inside")), "kept");
}

TEST_F(SavingWhole, AReplacedFileKeepsItsPermissions) {
#if defined(_WIN32)
    GTEST_SKIP() << "a Windows file has no permissions beyond read-only, which no writable target has";
#endif
    write(path("a.txt"), "old");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path("a.txt"), permissions));
    write_text_file(path("a.txt"), "new");
    EXPECT_EQ(QFile::permissions(path("a.txt")), permissions);
}

TEST_F(SavingWhole, ALinkStaysAndTheFileItPointsAtIsReplaced) {
#if defined(_WIN32)
    GTEST_SKIP() << "Qt makes a shortcut (.lnk) on Windows, not a symbolic link";
#endif
    write(path("real.txt"), "old");
    ASSERT_TRUE(QFile::link(path("real.txt"), path("link.txt")));
    write_text_file(path("link.txt"), "new");
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(read(path("real.txt")), "new");
    EXPECT_EQ(entries(), (QStringList{"link.txt", "real.txt"}));
}

// A device or a pipe (a script's /dev/null or /dev/stdout) takes the bytes in place:
// renaming a new file over it would replace it for every other program.
TEST_F(SavingWhole, APipeIsWrittenInPlaceAndStaysAPipe) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
    const QString fifo = path("pipe");
    const QByteArray fifo_name = QFile::encodeName(fifo);
    ASSERT_EQ(::mkfifo(fifo_name.constData(), 0600), 0);
    // Open for reading first, without waiting for a writer, so the writer's open does not
    // block either; the few bytes wait in the pipe's buffer.
    const int reader = ::open(fifo_name.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const bool binary : {false, true}) {
        if (binary)
            write_binary_file(fifo, "a\nb\n");
        else
            write_text_file(fifo, "a\nb\n");
        char received[16] = {};
        const ssize_t count = ::read(reader, received, sizeof received);
        EXPECT_EQ(QByteArray(received, std::max<ssize_t>(count, 0)), "a\nb\n") << (binary ? "binary" : "text");
    }
    ::close(reader);
    {
        ReplacementFile replacement(fifo);
        EXPECT_EQ(replacement.temporary_path(), fifo);
    }  // dropped without a commit: the pipe is no temporary file to clean up
    EXPECT_TRUE(std::filesystem::is_fifo(fifo.toStdString()));
    const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(dir.path()).entryList(everything), QStringList{"pipe"});
#endif
}

// A text handed over in pieces is saved as the whole text would be; a failure while the
// pieces come leaves the old file as it was.
TEST_F(SavingWhole, ATextInPiecesIsSavedWhole) {
    const QString whole = QStringLiteral("【P5历史验证结果】\n✓ 命中 😀\n");
    const qsizetype split = whole.indexOf(QStringLiteral("😀")) + 1;  // between the two halves of one character
    write_text_file(path("pieces.txt"), [&](const TextSink& sink) {
        sink(QStringView(whole).left(split));
        sink(QStringView(whole).mid(split));
    });
    write_text_file(path("whole.txt"), whole);
    EXPECT_EQ(read(path("pieces.txt")), read(path("whole.txt")));

    EXPECT_THROW(write_text_file(path("pieces.txt"),
                                 [](const TextSink& sink) {
                                     sink(u"half");
                                     throw CompassError(QStringLiteral("stopped"));
                                 }),
                 CompassError);
    EXPECT_EQ(read(path("pieces.txt")), read(path("whole.txt")));
    EXPECT_EQ(entries(), (QStringList{"pieces.txt", "whole.txt"}));
}

// Each failure names the file and its cause.
TEST_F(SavingWhole, TextFileFailuresNameTheirCause) {
    write(path("regular"), "kept");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        const char* name;
        QString reason;
    };
    const QString below_a_file = test::below_a_file_reason();
    for (const Case& c :
         {Case{"regular/a.txt", below_a_file}, Case{"missing/a.txt", QStringLiteral("所在的文件夹不存在")},
          Case{"folder", QStringLiteral("这是一个文件夹，不是文件")}}) {
        const QString description = QStringLiteral("无法写入“%1”：%2").arg(path(c.name), c.reason);
        for (const bool binary : {false, true}) {
            try {
                if (binary)
                    write_binary_file(path(c.name), "x");
                else
                    write_text_file(path(c.name), "x");
                ADD_FAILURE() << c.name << ": no failure";
            } catch (const CompassError& error) {
                EXPECT_EQ(error.description(), description) << c.name;
            }
        }
    }
    EXPECT_EQ(entries(), (QStringList{"folder", "regular"}));
    EXPECT_EQ(read(path("regular")), "kept");
}

}  // namespace
}  // namespace dc
