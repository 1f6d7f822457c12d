#pragma once

#include <QString>
#include <system_error>

class QFileDevice;

namespace dc {

// Whether a file was being read or written when it failed: a missing folder is what a
// missing path means for a file about to be made, a missing file for one to be read.
enum class FileAccess { Read, Write };

// Why a file could not be read or written, as the user reads it: the common system
// reasons (no such file, permission denied, a directory, a full disk) in Chinese, any
// other in the system's own words. `error_number` is an errno value; the system's text
// for it stands where there is no Chinese one.
QString file_error_reason(int error_number, FileAccess access);
// The same for a std::filesystem error, whose code may be the system's own.
QString file_error_reason(const std::error_code& error, FileAccess access);
// The same for a Qt file that failed (open, read, write or commit): Qt keeps only its
// error kind and text, so the file's path and that text tell the cause.
QString file_error_reason(const QFileDevice& file, FileAccess access);

// "无法读取“{path}”：{reason}" or "无法写入“{path}”：{reason}"; "-" reads standard input.
QString file_failure_text(FileAccess access, const QString& path, const QString& reason);

}  // namespace dc
