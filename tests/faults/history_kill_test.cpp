// A process killed outright while it saves the history file must leave the file as it
// was before that save or as that save made it, never half written: a broken file
// would block every later save. The victim is this binary in its appender mode, which
// saves without pause, so a kill at a random moment nearly always lands inside a save.

#include <gtest/gtest.h>

#if defined(_WIN32)
// The victim is started and killed through POSIX calls, which Windows does not have; the
// save itself is the same code on both systems.
TEST(HistoryFileKill, EveryKillLeavesTheOldOrTheNewFileAndTheNextLoadReadsIt) {
    GTEST_SKIP() << "POSIX processes and signals only";
}
#else
#include "history/history_file.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dc::test {
namespace {

constexpr int kills = 80;

// A running appender and the read end of its standard output.
class Appender {
public:
    Appender(const QString& path, std::int64_t first_sequence) {
        int out[2];
        if (pipe(out) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string file = QFile::encodeName(path).toStdString();
        const std::string first = std::to_string(first_sequence);
        char* argv[] = {const_cast<char*>(HISTORY_APPENDER), const_cast<char*>(file.c_str()),
                        const_cast<char*>(first.c_str()), nullptr};
        const int failed = posix_spawn(&pid_, HISTORY_APPENDER, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        read_end_ = out[0];
        if (failed != 0) {
            close(read_end_);
            throw std::runtime_error("posix_spawn failed");
        }
    }
    Appender(const Appender&) = delete;
    ~Appender() {
        if (pid_ > 0) {
            kill_now();
        }
        close(read_end_);
    }

    // Waits until the appender has reported its first finished save.
    bool wait_for_first_save() {
        while (output_.find('\n') == std::string::npos) {
            pollfd ready{read_end_, POLLIN, 0};
            if (poll(&ready, 1, 10000) <= 0 || !read_some()) {
                return false;
            }
        }
        return true;
    }

    void kill_now() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        while (read_some()) {
        }
    }

    // The number of the last save the appender reported as finished, if any.
    std::optional<std::int64_t> last_reported() const {
        const std::size_t end = output_.rfind('\n');
        if (end == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t before = end == 0 ? std::string::npos : output_.rfind('\n', end - 1);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        return std::stoll(output_.substr(start, end - start));
    }

private:
    bool read_some() {
        char buffer[4096];
        const ssize_t got = read(read_end_, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        output_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int read_end_ = -1;
    std::string output_;
};

// The sequence numbers of the records, which must run without a gap.
std::optional<std::int64_t> last_of_consecutive(const std::vector<HistoryRecord>& records) {
    if (records.empty()) {
        return std::nullopt;
    }
    const std::int64_t first = records.front().timestamp.toLongLong();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].timestamp.toLongLong() != first + static_cast<std::int64_t>(i)) {
            ADD_FAILURE() << "record " << i << " is number " << records[i].timestamp.toStdString() << ", expected "
                          << first + static_cast<std::int64_t>(i);
        }
    }
    return first + static_cast<std::int64_t>(records.size()) - 1;
}

TEST(HistoryFileKill, EveryKillLeavesTheOldOrTheNewFileAndTheNextLoadReadsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("statistics_history.json"));
    std::mt19937 random(20241216);
    std::uniform_int_distribution<int> pause_us(0, 15000);
    std::int64_t next = 0;  // the number the next appender starts with
    int landed_unreported = 0;

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        Appender appender(path, next);
        ASSERT_TRUE(appender.wait_for_first_save()) << "the appender never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
        appender.kill_now();

        const HistoryLoad load = load_history_file(path);
        ASSERT_FALSE(load.error) << load.error->toStdString();
        const std::optional<std::int64_t> last = last_of_consecutive(load.records);
        ASSERT_TRUE(last);
        // Old content: the last reported save. New content: the save the kill cut short
        // had already replaced the file, but had not yet said so.
        const std::int64_t reported = appender.last_reported().value();
        ASSERT_TRUE(*last == reported || *last == reported + 1)
            << "file ends at " << *last << ", last reported save " << reported;
        landed_unreported += *last == reported + 1;
        EXPECT_EQ(load.records.size(), std::min<std::size_t>(max_history_records, *last + 1));
        next = *last + 1;
    }

    // A save after all those kills still works on the file they left.
    const HistoryRecord after{
        QString::number(next), QStringLiteral("P5"), {30}, {{QStringLiteral("30"), QStringLiteral("1/2/3/4/5")}}};
    ASSERT_EQ(append_to_history_file(path, after), std::nullopt);
    EXPECT_EQ(load_history_file(path).records.back(), after);
    // A kill between the two steps of a commit (the finished temporary file gets its
    // name, then takes the history's place) leaves that temporary behind: whole, never
    // in the history's place, and only under the temporary-file pattern.
    const QRegularExpression temporary(QStringLiteral("^statistics_history\\.json\\.[A-Za-z0-9]{6}$"));
    int leftovers = 0;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
        if (name == QStringLiteral("statistics_history.json")) {
            continue;
        }
        ++leftovers;
        EXPECT_TRUE(temporary.match(name).hasMatch()) << name.toStdString();
        EXPECT_FALSE(load_history_file(dir.filePath(name)).error) << name.toStdString();
    }
    std::printf(
        "%d kills, %lld saves in all; %d kills fell between a save's commit and its report; "
        "%d left a whole temporary file behind\n",
        kills, static_cast<long long>(next), landed_unreported, leftovers);
}

}  // namespace
}  // namespace dc::test
#endif
