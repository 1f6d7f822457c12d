#pragma once

#include <QString>

namespace dc {

// A double with a fixed number of decimals, correctly rounded with exact ties going to
// the even digit (1.25 shows as "1.2"). Every report and file formats numbers here, so
// the same value always reads the same everywhere.
QString format_fixed(double value, int decimals);

}  // namespace dc
