/*
 * Shows a list of history records in a window that does not block the others, and writes the same
 * list to a text file on request. The constructor takes its own copy of the records and fills the
 * table once; export_history reads that copy again, so runs finished while the window is open
 * appear in neither. The window deletes itself when closed.
 */
#include "app/statistics/history_viewer.h"

#include "app/dialogs/dialogs.h"
#include "app/support/widget_helpers.h"
#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "common/text_file.h"
#include "history/history_text.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dc {
namespace {

QTreeWidget* make_history_table(const std::vector<HistoryRecord>& records, QWidget* parent) {
    auto* table = new QTreeWidget(parent);
    table->setObjectName("history_table");
    table->setAccessibleName(QStringLiteral("历史统计记录"));
    table->setRootIsDecorated(false);  // a plain table: no tree column
    table->setHeaderLabels(
        {QStringLiteral("时间"), QStringLiteral("数据类型"), QStringLiteral("期数"), QStringLiteral("复试组合")});
    // Four columns of 150 make 600 pixels, which fits the 700 of the window less its margins of 10
    // on each side.
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, 150);
    // With both bars hidden, rows below the visible part are reached with the wheel or the
    // keyboard.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QStringList& row : history_viewer_rows(records))
        table->addTopLevelItem(new QTreeWidgetItem(row));
    // Room for 20 rows below the header: a font height of 16 gives rows of 20 and so 400 pixels.
    const int row_height = table->fontMetrics().height() + 4;
    table->setMinimumHeight(table->header()->sizeHint().height() + 20 * row_height);
    return table;
}

}  // namespace

HistoryViewer::HistoryViewer(std::vector<HistoryRecord> records_, Dialogs& dialogs_, QWidget* parent)
    : QDialog(parent), records(std::move(records_)), dialogs(dialogs_) {
    setObjectName("history_viewer");
    setWindowTitle(QStringLiteral("历史统计记录"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(700, 500);

    auto* export_button = make_button(QStringLiteral("导出历史"), "export_history_button");
    auto* close_button = make_button(QStringLiteral("关闭"), "close_button");
    connect(export_button, &QPushButton::clicked, this, &HistoryViewer::export_history);
    connect(close_button, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // This has to be the member `records`; the parameter `records_` was emptied by the move above.
    layout->addWidget(make_history_table(records, this), 1);
    layout->addWidget(make_row({export_button, close_button}, true));
}

void HistoryViewer::export_history() {
    QString path = dialogs.choose_save_file(this, QStringLiteral("导出历史记录"), QString(),
                                            QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"));
    if (path.isEmpty())
        return;
    // The completed name replaces the picked one, so the file written and the file named in the
    // success message are the same.
    path = with_default_suffix(path, QStringLiteral(".txt"));
    try {
        // The text is built inside the try as well. Only a CompassError becomes an error box;
        // another exception would leave this method.
        write_text_file(path, history_export_text(records));
    } catch (const CompassError& e) {
        // A failed export is said, not swallowed; the viewer stays open.
        dialogs.error(this, QStringLiteral("错误"), QStringLiteral("导出历史记录失败：\n") + e.description());
        return;
    }
    dialogs.info(this, QStringLiteral("成功"), QStringLiteral("历史记录已导出到：\n") + path);
}

}  // namespace dc
