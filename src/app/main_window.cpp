/*
 * Builds the main window's frame and keeps its status line and command buttons in step with the
 * data. The constructor runs create_widgets(), which stacks a title area, a scrolling page and a
 * bottom strip, then loads the history. Later calls read the selected kind from the radio group
 * and ask the shared slots whether it has a table.
 */
#include "app/main_window.h"

#include "app/page_wheel_scroller.h"
#include "app/widget_helpers.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace dc {

namespace {

const QString window_title = QStringLiteral("数位罗盘 v1.3");
constexpr int initial_side = 800;
constexpr int group_side_margin = 10;
constexpr int group_gap = 5;

QColor status_colour_value(StatusColour colour) {
    switch (colour) {
    case StatusColour::Gray: return QColor(QStringLiteral("gray"));
    case StatusColour::Blue: return QColor(QStringLiteral("blue"));
    case StatusColour::Green: return QColor(QStringLiteral("green"));
    case StatusColour::Red: return QColor(QStringLiteral("red"));
    }
    // Reached only by a value outside the enumeration; the result is then an invalid QColor.
    return {};
}

}  // namespace

MainWindow::MainWindow(AppSettings settings, QString data_dir, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      app_settings(std::move(settings)),
      data_directory(std::move(data_dir)),
      dialogs(dialogs) {
    setObjectName(QStringLiteral("root"));
    setWindowTitle(window_title);
    resize(initial_side, initial_side);
    create_widgets();
}

MainWindow::~MainWindow() = default;

// The order matters. The page must exist before the wheel scroller, which is given main_canvas and
// result_text, and history_file must be set before load_history() reads it. The stretch of 1 gives
// the page the spare height.
void MainWindow::create_widgets() {
    auto* layout = make_column(this, 0);
    layout->addWidget(create_title_area());
    layout->addWidget(create_page(), 1);
    layout->addWidget(create_ad_scroll_area());
    create_export_menu();
    page_wheel = new PageWheelScroller(main_canvas, result_text, this);

    history_file = QDir(data_directory).filePath(QStringLiteral("statistics_history.json"));
    load_history();
}

QScrollArea* MainWindow::create_page() {
    main_canvas = new QScrollArea;
    main_canvas->setObjectName(QStringLiteral("main_canvas"));
    main_canvas->setFrameShape(QFrame::NoFrame);
    main_canvas->setFocusPolicy(Qt::NoFocus);
    main_canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    main_canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The content always takes the viewport's width and its own natural height.
    main_canvas->setWidgetResizable(true);
    main_canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    scrollable_frame = new QWidget;
    scrollable_frame->setObjectName(QStringLiteral("scrollable_frame"));
    auto* column = make_column(scrollable_frame, 0);
    column->setContentsMargins(group_side_margin, group_gap, group_side_margin, group_gap);
    // Groups stand 2 * 5 = 10 pixels apart, the same as the side margins, with 5 above the first
    // and below the last.
    column->setSpacing(2 * group_gap);
    column->addWidget(create_update_group());
    column->addWidget(create_settings_group());
    column->addWidget(create_validation_group());
    column->addWidget(create_result_group(), 1);
    main_canvas->setWidget(scrollable_frame);
    return main_canvas;
}

// The button ids must equal the LotteryKind values. checkedId() gives -1 when no button is
// checked, which is no kind, so one button has to be checked before this is called.
LotteryKind MainWindow::selected_kind() const {
    return static_cast<LotteryKind>(data_type_var->checkedId());
}

// Looks at the selected kind, not at the one that was just downloaded, so a finished download of
// another kind leaves both buttons as they were.
void MainWindow::check_data_available() {
    const bool has_data = data_slots->has_data(selected_kind());
    calc_btn->setEnabled(has_data);
    validation_btn->setEnabled(has_data);
}

void MainWindow::set_status(const QString& text, StatusColour colour) {
    status_label->setText(text);
    QPalette palette = status_label->palette();
    palette.setColor(QPalette::WindowText, status_colour_value(colour));
    status_label->setPalette(palette);
}

}  // namespace dc
