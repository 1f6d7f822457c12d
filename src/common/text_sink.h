#pragma once

#include <QStringView>
#include <functional>

namespace dc {

// Takes a long text piece by piece, in order, so a writer need not hold all of it at
// once. A piece is valid only during the call.
using TextSink = std::function<void(QStringView)>;

}  // namespace dc
