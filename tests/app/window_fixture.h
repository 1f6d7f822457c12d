#pragma once

#include "app/backtest/backtest_state.h"
#include "app/backtest/validation_panel.h"
#include "app/data/draw_data.h"
#include "app/session.h"
#include "app/statistics/indicator_tab.h"
#include "app/statistics/statistics_exports.h"
#include "app/statistics/statistics_panel.h"
#include "app/statistics/statistics_state.h"
#include "app/tracking/tracking_state.h"
#include "app/views/result_tabs.h"
#include "app/window/main_window.h"
#include "fake_dialogs.h"
#include "settings/app_settings.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dc::test {

// Spins the event loop until `condition` holds; the limit only stops a hung test.
template <typename Condition>
bool wait_until(Condition condition, int limit_ms = 30000) {
    return QTest::qWaitFor(condition, limit_ms);
}

// Exports write on a worker; their boxes come once the files are written. Waits until
// more than `shown` boxes have come.
inline bool wait_for_boxes_after(const FakeDialogs& dialogs, std::size_t shown) {
    return wait_until([&] { return dialogs.calls.size() > shown; });
}

inline AppSettings test_settings(const QString& base_url = QStringLiteral("http://127.0.0.1:9")) {
    return AppSettings{base_url, QStringLiteral("测试通知"), QStringLiteral("测试联系")};
}

inline QColor text_colour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// A main window over a fresh data directory, answering its boxes with FakeDialogs.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data_dir.isValid());
        make_window(test_settings());
    }

    void TearDown() override { wait_for_indicator_workers(); }

    // Every statistics run's views and every tracking score are worked out on a worker;
    // one still out when a test ends would post into the event loop of the next.
    void wait_for_indicator_workers() const {
        EXPECT_TRUE(!window || wait_until([&] {
            return !window->session().statistics().counting() && !window->session().tracking().scoring();
        }));
    }

    void make_window(const AppSettings& settings) {
        window = std::make_unique<MainWindow>(settings, data_dir.path(), dialogs);
    }

    // A control by its role name; fails the test when it is missing.
    template <typename T>
    T* control(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control named " << name;
        return found;
    }

    QString status_text() const { return control<QLabel>("status_label")->text(); }
    QColor status_colour() const { return text_colour(control<QLabel>("status_label")); }

    QTemporaryDir data_dir;
    FakeDialogs dialogs;  // outlives the window that uses it
    std::unique_ptr<MainWindow> window;
};

}  // namespace dc::test
