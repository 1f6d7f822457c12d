#pragma once

#include <QString>
#include <functional>

class QCPAbstractPlottable;
class QCustomPlot;

namespace dc {

// The read-out of the bar or line under the pointer: `key` is the value of the key axis
// under it (a bar's or point's place is a whole number, so rounding it gives the index).
// An empty text shows nothing.
using HoverReadout = std::function<QString(const QCPAbstractPlottable& under, double key)>;

// Shows `readout` as a tool tip while the pointer rests on one of `plot`'s bars or lines
// and hides it as soon as the pointer moves off them or leaves the chart. The chart
// toolkit has no hover signals of its own, so every chart reads the pointer this way.
void show_hover_readouts(QCustomPlot& plot, HoverReadout readout);

}  // namespace dc
