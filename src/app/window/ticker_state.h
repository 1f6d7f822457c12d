#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace dc {

// What the ticker's strip must offer: its width, and one movable text item whose width
// is measured for the text it holds. The real strip measures with its font; tests give
// widths of their choice.
class TickerDisplay {
public:
    virtual ~TickerDisplay() = default;
    // W: the display width in pixels; 1 or less while it is not laid out.
    virtual int display_width() const = 0;
    virtual void set_text(const QString& text) = 0;
    // T: the width of the text item as it stands now.
    virtual int text_width() const = 0;
    // Puts the left edge of the text at x, vertically centred.
    virtual void move_text(int x) = 0;
};

// The ticker's three timer callbacks.
enum class TickerCall { Step, ContinueScroll, Switch };

// The one timer a callback leaves pending.
struct TickerSchedule {
    TickerCall call;
    int delay_ms;
    friend bool operator==(const TickerSchedule&, const TickerSchedule&) = default;
};

// The slogan ticker without any widget: each callback works on the display it is given
// and answers with the single timer to start next, or nothing when the chain ends.
// Because every callback names exactly one successor, the widget that runs it can keep
// one timer and never have two ticker timers pending.
class TickerState {
public:
    static constexpr int first_step_ms = 500;
    static constexpr int layout_retry_ms = 100;
    static constexpr int scroll_interval_ms = 50;
    static constexpr int hold_ms = 5000;
    static constexpr int recover_ms = 1000;
    static constexpr int scroll_step_px = 2;
    static constexpr int rest_x = 10;
    static constexpr int enter_gap_px = 10;

    // Receives the failure lines; the default writes them to standard output.
    using FailureSink = std::function<void(const QString& line)>;

    explicit TickerState(FailureSink sink = {});

    static const QStringList& all_slogans();

    // The strip has just been built with the first slogan standing at rest_x.
    TickerSchedule start();
    // A null display stands for a strip that does not exist.
    std::optional<TickerSchedule> scroll_slogan(TickerDisplay* display);
    std::optional<TickerSchedule> continue_scroll(TickerDisplay* display);
    std::optional<TickerSchedule> switch_slogan(TickerDisplay* display);
    std::optional<TickerSchedule> run(TickerCall call, TickerDisplay* display);

    QStringList slogans;
    int slogan_index = 0;
    int scroll_position = 0;
    bool is_scrolling = false;

private:
    TickerSchedule step_on(TickerDisplay& display);
    TickerSchedule switch_on(TickerDisplay& display);
    void advance_index();
    const QString& current_slogan() const;

    FailureSink report;
};

}  // namespace dc
