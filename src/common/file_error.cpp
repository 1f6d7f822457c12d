#include "common/file_error.h"

#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace dc {
namespace {

std::optional<QString> chinese_reason(int error_number, FileAccess access) {
    switch (error_number) {
    case ENOENT:
        // Opening a file to write fails so only when a folder on its way is missing.
        return access == FileAccess::Read ? QStringLiteral("文件不存在") : QStringLiteral("所在的文件夹不存在");
    case EACCES:
    case EPERM: return QStringLiteral("没有权限");
    case EISDIR: return QStringLiteral("这是一个文件夹，不是文件");
    case ENOSPC: return QStringLiteral("磁盘已满");
    default: return std::nullopt;
    }
}

struct SystemCode {
    int code;          // as Qt's file engine gives it to qt_error_string()
    int error_number;  // the errno it stands for
};

// Qt's file engine describes a failure by qt_error_string() of the system's code: errno
// here, GetLastError() on Windows.
#if defined(Q_OS_WIN)
constexpr SystemCode system_codes[] = {{ERROR_FILE_NOT_FOUND, ENOENT},
                                       {ERROR_PATH_NOT_FOUND, ENOENT},
                                       {ERROR_ACCESS_DENIED, EACCES},
                                       {ERROR_DISK_FULL, ENOSPC},
                                       {ERROR_HANDLE_DISK_FULL, ENOSPC}};
#else
constexpr SystemCode system_codes[] = {
    {ENOENT, ENOENT}, {EACCES, EACCES}, {EPERM, EPERM}, {EISDIR, EISDIR}, {ENOSPC, ENOSPC}};
#endif

// The errno behind a Qt file's failure, 0 where it cannot be told. The path speaks first:
// Qt words a directory or a read-only target in texts of its own ("file to open is a
// directory", "Existing file … is not writable").
int cause_of(const QFileDevice& file, FileAccess access) {
    if (!file.fileName().isEmpty()) {
        const QFileInfo info(file.fileName());
        if (info.isDir())
            return EISDIR;
        if (access == FileAccess::Read && !info.exists())
            return ENOENT;
        if (info.exists() && !(access == FileAccess::Read ? info.isReadable() : info.isWritable()))
            return EACCES;
    }
    const QString text = file.errorString();
    for (const SystemCode& code : system_codes)
        if (text == qt_error_string(code.code))
            return code.error_number;
    return 0;
}

}  // namespace

QString file_error_reason(int error_number, FileAccess access) {
    if (auto reason = chinese_reason(error_number, access))
        return *reason;
    return QString::fromLocal8Bit(std::generic_category().message(error_number));
}

QString file_error_reason(const std::error_code& error, FileAccess access) {
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        if (auto reason = chinese_reason(condition.value(), access))
            return *reason;
    return QString::fromLocal8Bit(error.message());
}

QString file_error_reason(const QFileDevice& file, FileAccess access) {
    if (auto reason = chinese_reason(cause_of(file, access), access))
        return *reason;
    return file.errorString();
}

QString file_failure_text(FileAccess access, const QString& path, const QString& reason) {
    if (access == FileAccess::Read && path == u"-")
        return QStringLiteral("无法读取标准输入：") + reason;
    const QString verb = access == FileAccess::Read ? QStringLiteral("读取") : QStringLiteral("写入");
    // One arg() for both, so a "%1" in the path stays as it is.
    return QStringLiteral("无法%1“%2”：%3").arg(verb, path, reason);
}

}  // namespace dc
