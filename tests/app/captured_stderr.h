/*
 * Points the standard error descriptor at a temporary file and reads the text back; the first read
 * also ends the capture.
 */
#pragma once

#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace dc::test {

// Standard error goes to a file while it lives.
class CapturedStandardError {
public:
    CapturedStandardError() {
        file.open();
        // Text buffered earlier still belongs to the old target.
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError() { restore(); }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    QString text() {
        restore();
        file.seek(0);
        return QString::fromUtf8(file.readAll());
    }

private:
    void restore() {
        // -1 marks the descriptor as given back, so text() followed by the destructor restores it
        // once.
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
    }

    QTemporaryFile file;
    int saved = -1;
};

}  // namespace dc::test
