#include "export/captured_stderr.h"

#include <QList>
#include <cstdio>
#include <mutex>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define read _read
#define lseek _lseek
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dc {
namespace {

std::mutex& capture_mutex() {
    static std::mutex mutex;
    return mutex;
}

// A scratch file for the caught output: tmpfile() removes it on close; where the system
// gives none (Windows' tmpfile() wants the drive's root) the output goes nowhere.
int open_scratch(std::FILE*& file) {
    file = std::tmpfile();
    if (file != nullptr)
        return dup(fileno(file));
#if defined(_WIN32)
    return _open("NUL", _O_WRONLY);
#else
    return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
#endif
}

QByteArray read_all(int descriptor) {
    QByteArray bytes;
    if (lseek(descriptor, 0, SEEK_SET) != 0)
        return bytes;
    char chunk[4096];
    for (int count; (count = static_cast<int>(read(descriptor, chunk, sizeof chunk))) > 0;)
        bytes.append(chunk, count);
    return bytes;
}

}  // namespace

CapturedStderr::CapturedStderr() {
    capture_mutex().lock();
    std::FILE* scratch_file = nullptr;
    scratch_ = open_scratch(scratch_file);
    if (scratch_file != nullptr)
        std::fclose(scratch_file);  // the duplicate keeps the scratch file open
    std::fflush(stderr);
    // A process without a stderr (a window on Windows) has nothing to keep clean.
    saved_ = scratch_ >= 0 ? dup(2) : -1;
    if (saved_ >= 0 && dup2(scratch_, 2) < 0) {
        close(saved_);
        saved_ = -1;
    }
}

CapturedStderr::~CapturedStderr() {
    released();
    capture_mutex().unlock();
}

QByteArray CapturedStderr::released() {
    if (released_)
        return {};
    released_ = true;
    QByteArray caught;
    if (saved_ >= 0) {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        caught = read_all(scratch_);
    }
    if (scratch_ >= 0)
        close(scratch_);
    return caught;
}

QByteArray without_library_lines(const QByteArray& caught) {
    QByteArray kept;
    QList<QByteArray> lines = caught.split('\n');
    if (lines.back().isEmpty())
        lines.pop_back();  // what follows the last line end
    for (const QByteArray& line : lines)
        if (!line.startsWith("[ERROR]") && !line.startsWith("[WARNING]"))
            kept += line + '\n';
    return kept;
}

}  // namespace dc
