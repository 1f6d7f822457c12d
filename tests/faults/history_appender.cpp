/*
 * Saves numbered records through append_to_history_file without end, and prints a number only once
 * its save has returned without a failure. Killed at any moment, the file can therefore be at most
 * one record ahead of the printed numbers.
 */
#include "history_appender.h"

#include "history/history_file.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace dc::test {

int append_history_forever(const char* path, const char* first_sequence) {
    const QString file = QString::fromLocal8Bit(path);
    for (std::int64_t sequence = std::strtoll(first_sequence, nullptr, 10);; ++sequence) {
        // The number rides in the timestamp, so the parent can tell which saves landed.
        const HistoryRecord record{QString::number(sequence),
                                   QStringLiteral("3D"),
                                   {30, 100, 50},
                                   {{QStringLiteral("30"), QStringLiteral("370/125/846")},
                                    {QStringLiteral("100"), QStringLiteral("012/345/678")},
                                    {QStringLiteral("50"), QStringLiteral("999/888/777")}}};
        if (const auto failure = append_to_history_file(file, record)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(*failure));
            return 2;
        }
        std::printf("%lld\n", static_cast<long long>(sequence));
        // Output to a pipe is block-buffered, so without the flush finished numbers would stay in
        // this process and vanish with a SIGKILL.
        std::fflush(stdout);
    }
}

}  // namespace dc::test
