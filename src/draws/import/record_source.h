#pragma once

#include <QStringView>
#include <vector>

namespace dc {

// One row of a CSV text or of a worksheet: its cells' texts, left to right.
using Record = std::vector<QStringView>;

// Columns past this are never looked at: draw files have a few dozen at most, and a
// worksheet cell far to the right must not make every row that wide.
inline constexpr int most_columns = 256;

// The rows of a CSV text or a worksheet, read one at a time so that a large file is
// never copied cell by cell.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Reads the next row into `cells`, whose texts stay valid until the next call; false
    // after the last row.
    virtual bool next(Record& cells) = 0;
    // Starts again from the first row.
    virtual void rewind() = 0;
};

}  // namespace dc
