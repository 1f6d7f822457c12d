#include "export/txt_export.h"

#include "common/text_file.h"

namespace dc {

void export_to_txt(const QString& filename, const QString& result_text) {
    // The text widget hands out its text without the closing line break that the area
    // always shows after its last line; the file keeps it, so a report ending in a line
    // break ends in two and an empty area gives a file of one line break.
    write_text_file(filename, result_text + u'\n');
}

}  // namespace dc
