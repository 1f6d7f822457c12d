#pragma once

#include <QByteArray>

namespace dc {

// While it lives, what the process writes to stderr goes into a scratch file instead;
// released() hands back what was caught and puts stderr back. libxlsxwriter prints its
// failures there itself, in English and naming its scratch files, while the workbook
// reports the same failure to the user in words of its own. Another thread's output in
// that time is not lost: the owner writes back whatever is not the library's.
// One capture at a time in the process; a second waits for the first to end.
class CapturedStderr {
public:
    CapturedStderr();
    ~CapturedStderr();
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // What was written in the meantime; stderr is itself again from here on.
    QByteArray released();

private:
    int saved_ = -1;  // stderr's own descriptor, while another stands in its place
    int scratch_ = -1;
    bool released_ = false;
};

// `caught` without libxlsxwriter's own lines ("[ERROR]…", "[WARNING]…").
QByteArray without_library_lines(const QByteArray& caught);

}  // namespace dc
