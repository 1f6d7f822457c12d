#include "app/window/wheel_scroll.h"

#include <algorithm>

namespace dc {

int wheel_steps(int angle_delta) {
    // Integer division truncates toward zero, which is the rule for both signs.
    return -(angle_delta / 120);
}

int page_unit_pixels(int viewport_height) {
    return std::max(1, viewport_height / 10);
}

int inner_unit_pixels(int viewport_height) {
    return std::max(1, viewport_height / 3);
}

}  // namespace dc
