#pragma once

// QCustomPlot's header, for every chart. The project builds without Qt's bare keywords
// (QT_NO_KEYWORDS), which the header still uses for its signals and two loops; they are
// lent to it here and taken back at once, so no other code can come to rely on them.

#define signals Q_SIGNALS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef foreach
#undef signals
