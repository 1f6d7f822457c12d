// A child process of the history tests: appends history records without end until it
// is killed or a save fails.
//   history_appender PATH FIRST_SEQUENCE [COUNT]
// Records are numbered FIRST_SEQUENCE, FIRST_SEQUENCE + 1, ...; with COUNT it stops after
// that many saves, with status 0. Each number goes to
// standard output once its save has returned. A failed save ends the process with
// status 2 and the reason on standard error.

#include "history/history_file.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: history_appender PATH FIRST_SEQUENCE [COUNT]\n");
        return 64;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const std::int64_t first = std::strtoll(argv[2], nullptr, 10);
    const std::int64_t count = argc == 4 ? std::strtoll(argv[3], nullptr, 10) : -1;
    for (std::int64_t sequence = first; count < 0 || sequence < first + count; ++sequence) {
        // The number rides in the timestamp, so the parent can tell which saves landed.
        const dc::HistoryRecord record{QString::number(sequence),
                                       QStringLiteral("3D"),
                                       {30, 100, 50},
                                       {{QStringLiteral("30"), QStringLiteral("370/125/846")},
                                        {QStringLiteral("100"), QStringLiteral("012/345/678")},
                                        {QStringLiteral("50"), QStringLiteral("999/888/777")}}};
        if (const auto failure = dc::append_to_history_file(file, record)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(*failure));
            return 2;
        }
        std::printf("%lld\n", static_cast<long long>(sequence));
        std::fflush(stdout);
    }
    return 0;
}
