#include "validation/workbook_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#include "common/compass_error.h"

namespace dc {
namespace {

std::filesystem::path native_path(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

}  // namespace

WorkbookFile::WorkbookFile(const QString& target_path) : target_path_(target_path) {
    temporary_path_ = reserve_temporary(QFileInfo(target_path).dir());
    book_ = workbook_new(QFile::encodeName(temporary_path_).constData());
    if (book_ == nullptr) {
        discard_temporary();
        fail(QStringLiteral("无法创建工作簿"));
    }
}

QString WorkbookFile::reserve_temporary(const QDir& directory) const {
    // The target's own directory, so the final rename stays on one file system and
    // replaces the target in one step. Created like any new file (QTemporaryFile would
    // make it private to the owner, and the rename would carry that over).
    QString last_error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = directory.filePath(
            QStringLiteral(".xlsx-part-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        last_error = file.errorString();
        if (!file.exists())
            break;
    }
    fail(last_error);
}

WorkbookFile::~WorkbookFile() {
    if (book_ != nullptr)
        lxw_workbook_free(book_);
    discard_temporary();
}

void WorkbookFile::discard_temporary() {
    if (!temporary_path_.isEmpty())
        QFile::remove(temporary_path_);
    temporary_path_.clear();
}

void WorkbookFile::fail(const QString& reason) const {
    throw CompassError(QStringLiteral("无法写入文件“%1”：%2").arg(target_path_, reason));
}

void WorkbookFile::check(lxw_error error) const {
    if (error != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(error)));
}

lxw_worksheet* WorkbookFile::add_sheet(const QString& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, name.toUtf8().constData());
    if (sheet == nullptr)
        fail(QStringLiteral("无法添加工作表“%1”").arg(name));
    return sheet;
}

lxw_format* WorkbookFile::add_format() {
    lxw_format* format = workbook_add_format(book_);
    if (format == nullptr)
        fail(QStringLiteral("无法添加单元格格式"));
    return format;
}

void WorkbookFile::commit() {
    // workbook_close writes the file and frees the workbook whatever its outcome.
    lxw_workbook* book = book_;
    book_ = nullptr;
    check(workbook_close(book));

    std::error_code error;
    std::filesystem::rename(native_path(temporary_path_), native_path(target_path_), error);
    if (error)
        fail(QString::fromLocal8Bit(error.message()));
    temporary_path_.clear();
}

}  // namespace dc
