// Renders the pictures of the README from the real window: the main window after a
// download, the charts tab of a 3D and of a P5 run, the window with the third P5 chart
// brought into view by wheel turns, the result tabs (result_tab_pictures.h), a message
// box and the save picker in Chinese, the slogan strip, and a second window after
// importing a CSV file (3d_draws.csv beside this file, one draw missing) with its data
// check and the settings dialog. Run it under a display server with the CJK fonts
// installed (scripts/screenshots.sh uses Xvfb).

#include "result_tab_pictures.h"

#include "app/backtest/backtest_state.h"
#include "app/backtest/validation_panel.h"
#include "app/data/data_check_dialog.h"
#include "app/data/draw_data.h"
#include "app/data/settings_dialog.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/statistics/statistics_panel.h"
#include "app/statistics/statistics_state.h"
#include "app/support/app_fonts.h"
#include "app/support/chinese_translations.h"
#include "app/support/compass_application.h"
#include "app/views/result_tabs.h"
#include "app/window/main_window.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "settings/app_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <clocale>
#include <cstdio>

namespace {

void publish_demo_tables(dc::MainWindow& window) {
    for (dc::LotteryKind kind : dc::all_lottery_kinds) {
        const std::string feed = demo::make_feed(demo::kinds[static_cast<std::size_t>(kind)]);
        window.session().draws().publish(
            kind, std::make_shared<const dc::DrawTable>(dc::parse_feed(QString::fromStdString(feed), kind)));
    }
    window.session().check_data_available();
}

bool save(const QPixmap& picture, const QDir& out, const char* name) {
    const QString path = out.filePath(QString::fromLatin1(name));
    const bool saved = picture.save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qUtf8Printable(path));
    return saved;
}

// Runs the statistics for `radio` with the charts on and renders the whole charts stack.
QPixmap charts_of(dc::MainWindow& window, const char* radio) {
    window.findChild<QRadioButton*>(QString::fromLatin1(radio))->click();
    window.findChild<QCheckBox*>(QStringLiteral("show_table_check"))->setChecked(true);
    window.findChild<QPushButton*>(QStringLiteral("statistics_button"))->click();
    auto* notebook = window.findChild<QTabWidget*>(QStringLiteral("result_tabs"));
    notebook->setCurrentIndex(1);
    QTest::qWait(300);
    auto* charts = window.findChild<QWidget*>(QStringLiteral("charts_content"));
    return charts != nullptr ? charts->grab() : QPixmap();
}

// Turns the wheel one notch down over `target`, as the mouse would.
void wheel_down(QWidget* target) {
    const QPointF inside = QPointF(target->rect().center());
    QTest::mouseMove(target, inside.toPoint());
    QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    QTest::qWait(30);
}

// The whole window with the P5 charts tab in front, turned by the wheel alone until the
// third chart is in view.
QPixmap third_chart_by_wheel(dc::MainWindow& window) {
    auto* page = window.findChild<QScrollArea*>(QStringLiteral("page"));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("result_tabs"));
    // Down the page until the result tabs are in view, then through the charts.
    while (page->verticalScrollBar()->value() < page->verticalScrollBar()->maximum())
        wheel_down(page->viewport());
    auto* charts = qobject_cast<QScrollArea*>(tabs->currentWidget());
    auto* third = window.findChild<QWidget*>(QStringLiteral("chart_个位"));
    // Until most of the third chart shows at the bottom of the tab.
    auto shown_to = [&] { return charts->verticalScrollBar()->value() + charts->viewport()->height(); };
    for (int notch = 0; notch < 40 && shown_to() < third->y() + third->height() * 4 / 5; ++notch)
        wheel_down(charts->viewport());
    QTest::qWait(300);
    return window.grab();
}

QPixmap message_box_picture() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("成功"), QStringLiteral("成功更新 8223 条3D数据记录！"),
                    QMessageBox::Ok);
    box.show();
    QTest::qWait(200);
    return box.grab();
}

QPixmap save_picker_picture(const QString& directory) {
    QFileDialog picker(nullptr, QStringLiteral("导出验证结果"), directory,
                       QStringLiteral("Excel文件 (*.xlsx);;所有文件 (*.*)"));
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setAcceptMode(QFileDialog::AcceptSave);
    picker.selectFile(QStringLiteral("历史验证结果_P5_300期_20261216_090000.xlsx"));
    picker.resize(760, 480);
    picker.show();
    QTest::qWait(300);
    return picker.grab();
}

// Answers the import picker with one file and keeps the last error box's text; shows
// nothing, as SilentDialogs.
class ImportDialogs : public dc::SilentDialogs {
public:
    QString file;
    QString last_error;

    void error(QWidget*, const QString&, const QString& text) override { last_error = text; }
    QString choose_open_file(QWidget*, const QString&, const QString&, const QString&) override { return file; }
};

// Presses "导入数据" with `path` picked and waits for the outcome; true on success.
bool import_file(dc::MainWindow& window, ImportDialogs& dialogs, const QString& path) {
    dialogs.file = path;
    window.findChild<QPushButton*>(QStringLiteral("import_button"))->click();
    const bool finished =
        QTest::qWaitFor([&] { return window.session().status_colour() != dc::StatusColour::Blue; }, 10000);
    return finished && window.session().status_colour() == dc::StatusColour::Green;
}

// The CSV's draws in the feed format ("期号,开奖日期,\"9,4,8\"" becomes "期号 开奖日期 9 4 8 0 …"),
// for an import that cannot read CSV yet.
QByteArray feed_of_csv(const QString& csv_path) {
    QFile csv(csv_path);
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QByteArray feed;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(u',');
        fields.replaceInStrings(QStringLiteral("\""), QString());
        while (fields.size() < dc::field_count(dc::LotteryKind::D3))
            fields << QStringLiteral("0");
        feed += fields.join(u' ').toUtf8() + '\n';
    }
    return feed;
}

QPixmap picture_of_dialog(QDialog* dialog) {
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog))
        return {};
    QTest::qWait(300);
    return dialog->grab();
}

// A window of its own, fresh as after start, imports the CSV as 3D; then its data check
// and the settings dialog.
bool import_pictures(const QDir& out, const QString& csv_path) {
    QTemporaryDir data_dir;
    ImportDialogs dialogs;
    dc::MainWindow window(dc::default_app_settings(), data_dir.path(), dialogs);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    if (!import_file(window, dialogs, csv_path)) {
        std::fprintf(stderr, "the CSV import failed (%s); the pictures show the same draws imported as a feed\n",
                     qUtf8Printable(dialogs.last_error));
        const QString feed_path = QDir(data_dir.path()).filePath(QStringLiteral("3d_draws.txt"));
        QFile feed(feed_path);
        if (!feed.open(QIODevice::WriteOnly) || feed.write(feed_of_csv(csv_path)) < 0)
            return false;
        feed.close();
        if (!import_file(window, dialogs, feed_path)) {
            std::fprintf(stderr, "the feed import failed too (%s)\n", qUtf8Printable(dialogs.last_error));
            return false;
        }
    }
    QTest::qWait(300);
    bool ok = save(window.grab(), out, "import_csv.png");

    window.findChild<QPushButton*>(QStringLiteral("check_button"))->click();
    auto* check = window.findChild<dc::DataCheckDialog*>(QStringLiteral("data_check_dialog_3D"));
    ok = save(picture_of_dialog(check), out, "data_check.png") && ok;
    std::printf("%s\n", check != nullptr ? qUtf8Printable(check->text()) : "");
    if (check != nullptr)
        check->close();

    window.findChild<QPushButton*>(QStringLiteral("settings_button"))->click();
    auto* settings = window.findChild<dc::SettingsDialog*>();
    ok = save(picture_of_dialog(settings), out, "settings_dialog.png") && ok;
    if (settings != nullptr)
        settings->reject();
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    dc::CompassApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    dc::install_chinese_translations(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: doc_screenshots <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The settings dialog names its file: a user's, not the build machine's.
    qputenv("XDG_CONFIG_HOME", "/home/user/.config");
    dc::install_font_fallbacks();
    QTemporaryDir data_dir;
    dc::SilentDialogs dialogs;
    dc::MainWindow window(dc::default_app_settings(), data_dir.path(), dialogs);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window never showed\n");
        return 1;
    }
    publish_demo_tables(window);
    window.session().set_status(QStringLiteral("3D数据更新成功，共%1条记录")
                                    .arg(window.session().draws().table(dc::LotteryKind::D3)->row_count()),
                                dc::StatusColour::Green);
    QTest::qWait(300);
    bool ok = save(window.grab(), out, "main_window.png");

    // Let the ticker get past its first slogan so the strip shows one in motion.
    QTest::qWait(6500);
    ok = save(window.findChild<QWidget*>(QStringLiteral("slogan_strip"))->grab(), out, "ticker.png") && ok;

    ok = save(charts_of(window, "kind_3d_radio"), out, "charts_3d.png") && ok;
    ok = save(charts_of(window, "kind_p5_radio"), out, "charts_p5.png") && ok;
    ok = save(third_chart_by_wheel(window), out, "charts_wheel_p5.png") && ok;
    ok = save(doc::backtest_analysis_of(window), out, "backtest_analysis.png") && ok;
    ok = save(doc::omission_of(window), out, "omission.png") && ok;
    ok = save(doc::zoomed_trend_of(window), out, "trend_zoom.png") && ok;
    ok = save(doc::indicators_of(window), out, "indicators.png") && ok;
    ok = save(doc::tickets_of(window), out, "tickets.png") && ok;
    ok = save(doc::tracking_of(window), out, "tracking.png") && ok;
    ok = save(message_box_picture(), out, "message_box.png") && ok;
    ok = save(save_picker_picture(data_dir.path()), out, "save_picker.png") && ok;
    ok = import_pictures(out, QString::fromUtf8(DOC_SCREENSHOTS_DIR "/3d_draws.csv")) && ok;
    return ok ? 0 : 1;
}
