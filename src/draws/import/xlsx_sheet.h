#pragma once

#include "draws/import/record_source.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace dc {

// What turns a sheet's cell values into the texts the sheet shows.
struct CellTexts {
    const std::vector<QString>& shared_strings;
    const std::vector<bool>& date_styles;  // by the cell's style index
    bool date1904 = false;
};

// A worksheet's rows, each cell placed by its reference ("C5" is the third cell; cells
// left out are empty), as text: shared and inline strings (rich text joined), formula
// results, TRUE/FALSE, numbers and dates as excel_values.h writes them. Cells right of
// the first most_columns are left out. Throws CompassError on malformed XML.
std::vector<std::vector<QString>> read_sheet_rows(const QByteArray& xml, const QString& part, const CellTexts& texts);

// The rows of a sheet read whole, handed out as records.
class SheetSource : public RecordSource {
public:
    explicit SheetSource(std::vector<std::vector<QString>> rows) : rows_(std::move(rows)) {}

    bool next(Record& cells) override;
    void rewind() override { next_ = 0; }

private:
    std::vector<std::vector<QString>> rows_;
    std::size_t next_ = 0;
};

}  // namespace dc
