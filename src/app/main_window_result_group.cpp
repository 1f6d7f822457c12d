/*
 * Builds the result box: a tab widget with a text area for reports and an empty widget for charts.
 * Both pages and the tab widget are kept in members for the rest of the window to use, while Qt's
 * parent links own them.
 */
#include "app/main_window.h"

#include "app/app_fonts.h"
#include "app/widget_helpers.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <cmath>

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int result_lines = 18;

QPlainTextEdit* make_result_area() {
    auto* area = new QPlainTextEdit;
    area->setObjectName(QStringLiteral("result_text"));
    area->setAccessibleName(QStringLiteral("统计结果"));
    area->setFont(courier_font(11));
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Reports are tables; wrapping or shrinking below 18 lines would break them up. The
    // page scrolls instead when the window is short.
    const int text_height = QFontMetrics(area->font()).lineSpacing() * result_lines;
    // Height that the text lines cannot use: document margins, frame edges and the horizontal
    // scroll bar. With a margin of 4, a frame of 1 and a bar of 15, that is 8 + 2 + 15 = 25
    // pixels.
    const int chrome = static_cast<int>(std::ceil(2 * area->document()->documentMargin())) +
                       2 * area->frameWidth() + area->horizontalScrollBar()->sizeHint().height();
    area->setMinimumHeight(text_height + chrome);
    return area;
}

}  // namespace

QGroupBox* MainWindow::create_result_group() {
    auto* group = new QGroupBox(QStringLiteral("统计结果"));
    group->setObjectName(QStringLiteral("result_group"));
    auto* column = make_column(group, group_margin);

    result_notebook = new QTabWidget;
    result_notebook->setObjectName(QStringLiteral("result_notebook"));
    result_text = make_result_area();
    // Added first and so at index 0, which finish_validation_display selects.
    result_notebook->addTab(result_text, QStringLiteral("统计结果"));

    chart_frame = new QWidget;
    chart_frame->setObjectName(QStringLiteral("chart_frame"));
    result_notebook->addTab(chart_frame, QStringLiteral("图表分析"));

    column->addWidget(result_notebook, 1);
    return group;
}

}  // namespace dc
