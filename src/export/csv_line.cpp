/*
 * Builds one CSV row, quoting fields one by one before joining them.
 */
#include "export/csv_line.h"

namespace dc {

namespace {

QString csv_field(const QString& field) {
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
    // a"b,c becomes "a""b,c".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QString csv_line(const QStringList& fields) {
    QStringList cells;
    cells.reserve(fields.size());
    for (const QString& field : fields)
        cells.push_back(csv_field(field));
    return cells.join(u',') + QStringLiteral("\r\n");
}

}  // namespace dc
