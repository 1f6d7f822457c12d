#pragma once

#include <QWidget>

class QScrollArea;

namespace dc {

class Dialogs;
class PageWheelScroller;
class ResultTabs;
class Session;
class SloganTicker;
class StatisticsPanel;
class UpdatePanel;
class ValidationPanel;
struct AppSettings;

// The main window puts the panels together: the title area, a scrolling page with the
// update, statistics, back-test and result panels, and the slogan strip at the bottom.
// The panels own their controls and their commands; the session holds the state they share.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(const AppSettings& settings, const QString& data_dir, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() const { return *app_session; }
    StatisticsPanel& statistics_panel() const { return *statistics; }
    ValidationPanel& validation_panel() const { return *validation; }

private:
    QScrollArea* create_page(Dialogs& dialogs);

    Session* app_session = nullptr;
    UpdatePanel* updates = nullptr;
    StatisticsPanel* statistics = nullptr;
    ValidationPanel* validation = nullptr;
    ResultTabs* result_tabs = nullptr;
    SloganTicker* ticker = nullptr;
    PageWheelScroller* page_wheel = nullptr;
};

}  // namespace dc
