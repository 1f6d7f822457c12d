#pragma once

#include <QString>

namespace dc {

// Writes the result area's text followed by the line break the area keeps after its last
// line, as a text file (UTF-8, the platform's line ends). Throws CompassError when the file
// cannot be written; an existing file is replaced whole or left as it was.
void export_to_txt(const QString& filename, const QString& result_text);

}  // namespace dc
