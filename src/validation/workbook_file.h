#pragma once

#include <QDir>
#include <QString>

#include <xlsxwriter.h>

namespace dc {

// A workbook being written for `target_path`. libxlsxwriter writes the file only when the
// workbook is closed and may leave a truncated file when that fails, so the workbook
// goes to a temporary file beside the target and replaces the target only once it is
// complete: a failure leaves no partial file and any earlier file as it was.
// Every failure throws CompassError with the path and the reason.
class WorkbookFile {
public:
    explicit WorkbookFile(const QString& target_path);
    ~WorkbookFile();
    WorkbookFile(const WorkbookFile&) = delete;
    WorkbookFile& operator=(const WorkbookFile&) = delete;

    lxw_workbook* book() const { return book_; }
    lxw_worksheet* add_sheet(const QString& name);
    lxw_format* add_format();

    // Throws unless `error` is LXW_NO_ERROR.
    void check(lxw_error error) const;
    // Writes the workbook and puts it in place of the target.
    void commit();

private:
    [[noreturn]] void fail(const QString& reason) const;
    QString reserve_temporary(const QDir& directory) const;
    void discard_temporary();

    QString target_path_;
    QString temporary_path_;
    lxw_workbook* book_ = nullptr;
};

}  // namespace dc
