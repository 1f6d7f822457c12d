#pragma once

namespace dc {

// One wheel notch is 120. A turn away from the user (positive delta) scrolls up, so the
// scroll amount is the negated notch count, cut toward zero: 180 gives -1, 60 gives 0.
// Partial notches are dropped, not saved up.
int wheel_steps(int angle_delta);

// One scroll unit of the page is a tenth of the viewport's visible height (at least 1 px).
int page_unit_pixels(int viewport_height);

// One scroll unit of an area that scrolls before the page (the charts) is a third of its
// viewport's height (at least 1 px): a chart passes in a few notches.
int inner_unit_pixels(int viewport_height);

}  // namespace dc
