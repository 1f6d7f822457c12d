#pragma once

#include "app/window/ticker_state.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;

namespace dc {

// The strip at the bottom of the main window: an icon and a view on which the slogans
// stand still when they fit and scroll right to left when they do not. Building it
// schedules the first step 500 ms later; from then on exactly one timer of the ticker is
// pending until the strip is destroyed.
class SloganTicker : public QWidget, private TickerDisplay {
    Q_OBJECT

public:
    explicit SloganTicker(QWidget* parent = nullptr);

    const TickerState& state() const { return ticker; }
    // The callback the pending timer will run, or nothing when the chain has ended.
    std::optional<TickerSchedule> pending() const { return next; }
    const QTimer& timer() const { return ticker_timer; }

    QWidget* slogan_view = nullptr;
    QLabel* slogan_label = nullptr;

private:
    void build_strip();
    void run_pending();
    void schedule(std::optional<TickerSchedule> schedule);

    int display_width() const override;
    void set_text(const QString& text) override;
    int text_width() const override;
    void move_text(int x) override;

    TickerState ticker;
    QTimer ticker_timer;
    std::optional<TickerSchedule> next;
};

}  // namespace dc
