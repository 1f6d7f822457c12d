#pragma once

namespace dc {

// Fixes the C library allocator's two thresholds, once, before the window exists, at the
// values its adaptive rule reaches at most: blocks under 32 MB come from the heap, and up
// to 64 MB of free heap is kept rather than handed back.
//
// Why: filling the result area with a whole-history report grows a few buffers of the
// text document to several megabytes. Under the adaptive rule the first run gets them as
// mappings of their own, grown in place; freeing them raises the rule's threshold, so
// every later run grows them on the heap, where a doubling copies the whole buffer into
// pages not touched before, and one step of the insertion took 33–50 ms instead of 21.
// Fixed, the heap's pages are reused from one run to the next: later runs have no such
// step and finish sooner; the first run of a session has one step of about 35 ms.
void fix_allocator_thresholds();

}  // namespace dc
