#pragma once

// Pictures of the result tabs after real runs over the demo draws: the back-test beside
// chance, the omission and trend view, the trend in its own window and the indicators.

#include <QPixmap>

namespace dc {
class MainWindow;
}

namespace doc {

QPixmap backtest_analysis_of(dc::MainWindow& window);
QPixmap omission_of(dc::MainWindow& window);
QPixmap zoomed_trend_of(dc::MainWindow& window);
QPixmap indicators_of(dc::MainWindow& window);
QPixmap tickets_of(dc::MainWindow& window);
QPixmap tracking_of(dc::MainWindow& window);

}  // namespace doc
