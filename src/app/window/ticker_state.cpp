/*
 * Decides which slogan is shown, where it stands and when the next callback is due. A slogan that
 * fits rests for 5000 ms, then a switch brings in the next one and a step judges its width again.
 * One that does not fit moves 2 px every 50 ms through repeated continue calls until it has left
 * the view. The index, position and scrolling flag carry over between callbacks, so the caller
 * must run each returned call once, after its delay.
 */
#include "app/window/ticker_state.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace dc {

namespace {

void write_to_standard_output(const QString& line) {
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

QString describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace

// An empty sink is replaced here, so report can be called without a test; calling an empty
// std::function would throw.
TickerState::TickerState(FailureSink sink)
    : slogans(all_slogans()), report(sink ? std::move(sink) : FailureSink(write_to_standard_output)) {}

const QStringList& TickerState::all_slogans() {
    static const QStringList list{
        QStringLiteral("【精准选号，智能分析】基于大数据统计，智能分析3D/P3/P5历史开奖数据"),
        QStringLiteral("30期、100期、300期、1000期多维度热码分析，让选号更科学，让中奖更简单！"),
        QStringLiteral("支持3D、P3、P5三种彩种，一键更新最新开奖数据，实时掌握号码走势"),
        QStringLiteral("热码统计，复试组合，科学选号，提高中奖概率！"),
        QStringLiteral("短中远期热码分析，多期数统计，精准定位热门号码"),
        QStringLiteral("智能统计百位、十位、个位出现频率，生成最优复试组合"),
        QStringLiteral("数据自动更新，分析结果一目了然，选号决策更轻松"),
        QStringLiteral("专业选号工具，助您科学投注，理性购彩！"),
    };
    return list;
}

TickerSchedule TickerState::start() {
    is_scrolling = false;
    return {TickerCall::Step, first_step_ms};
}

std::optional<TickerSchedule> TickerState::run(TickerCall call, TickerDisplay* display) {
    switch (call) {
    case TickerCall::Step: return scroll_slogan(display);
    case TickerCall::ContinueScroll: return continue_scroll(display);
    case TickerCall::Switch: break;
    }
    return switch_slogan(display);
}

std::optional<TickerSchedule> TickerState::scroll_slogan(TickerDisplay* display) {
    // A step that finds a scroll still in flight would start a second chain; it ends
    // this one instead.
    if (display == nullptr || is_scrolling)
        return std::nullopt;
    try {
        return step_on(*display);
    } catch (...) {
        report(QStringLiteral("广告词滚动错误: ") + describe(std::current_exception()));
        // Without this reset the recovery step would find the flag still set by a failed scroll
        // and end the chain.
        is_scrolling = false;
        return TickerSchedule{TickerCall::Step, recover_ms};
    }
}

TickerSchedule TickerState::step_on(TickerDisplay& display) {
    const int width = display.display_width();
    // An unlaid view changes nothing: index and position stay as they are for the retry.
    if (width <= 1)
        return {TickerCall::Step, layout_retry_ms};
    display.set_text(current_slogan());
    const int text_width = display.text_width();
    if (text_width <= width) {
        scroll_position = rest_x;
        display.move_text(rest_x);
        is_scrolling = false;
        return {TickerCall::Switch, hold_ms};
    }
    is_scrolling = true;
    // With a width of 300 and a text of 400, a slogan entering at 310 takes 356 steps to reach
    // -402, the first position where its right edge is below 0. That is about 17.8 seconds.
    scroll_position -= scroll_step_px;
    display.move_text(scroll_position);
    if (scroll_position + text_width < 0) {
        // Passed out on the left: the next slogan waits beyond the right edge and is
        // moved by the following step.
        advance_index();
        // If this next slogan fits, the following step puts it at rest_x and holds it instead of
        // scrolling it in.
        scroll_position = width + enter_gap_px;
        display.set_text(current_slogan());
    }
    return {TickerCall::ContinueScroll, scroll_interval_ms};
}

std::optional<TickerSchedule> TickerState::continue_scroll(TickerDisplay* display) {
    // Clears the flag the previous scroll step set; otherwise scroll_slogan would take this call
    // for a second chain and stop.
    is_scrolling = false;
    return scroll_slogan(display);
}

std::optional<TickerSchedule> TickerState::switch_slogan(TickerDisplay* display) {
    if (display == nullptr)
        return std::nullopt;
    try {
        return switch_on(*display);
    } catch (...) {
        report(QStringLiteral("切换广告词错误: ") + describe(std::current_exception()));
        return TickerSchedule{TickerCall::Step, recover_ms};
    }
}

TickerSchedule TickerState::switch_on(TickerDisplay& display) {
    // Advancing comes first, so if the display fails below, the recovery step goes on with the new
    // slogan.
    advance_index();
    scroll_position = rest_x;
    display.set_text(current_slogan());
    const int width = display.display_width();
    // A slogan too long for the view starts 10 px beyond the right edge; one that fits, or a view
    // not laid out, keeps rest_x.
    if (display.text_width() > width && width > 1)
        scroll_position = width + enter_gap_px;
    display.move_text(scroll_position);
    return {TickerCall::Step, scroll_interval_ms};
}

void TickerState::advance_index() {
    // Wraps from the last slogan to the first, with eight slogans from 7 to 0. The list must not
    // be empty, since its size is the divisor.
    slogan_index = (slogan_index + 1) % static_cast<int>(slogans.size());
}

const QString& TickerState::current_slogan() const {
    return slogans.at(slogan_index);
}

}  // namespace dc
