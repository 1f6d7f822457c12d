/*
 * Reads a workbook by having a Python script print it as JSON, then copies each sheet into a
 * SheetDump. The cells, widths and heights stay JSON objects, which the accessors query by cell or
 * column name only when asked.
 */
#include "support/workbook_dump.h"

#include "support/host_python.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace dc::test {

// A cell absent from the dump gives an undefined value, which differs from a JSON null.
QJsonValue SheetDump::value(const QString& cell) const {
    return cells.value(cell).toObject().value(QStringLiteral("value"));
}

QString SheetDump::style(const QString& cell) const {
    return cells.value(cell).toObject().value(QStringLiteral("style")).toString();
}

// Gives -1 when the dump holds no number for the column, so a missing width cannot pass for a
// width of 0.
double SheetDump::width(const QString& column) const {
    return widths.value(column).toDouble(-1);
}

// Throws when the script fails or its output is not JSON, so neither looks like a workbook without
// sheets. Fields missing from valid JSON do not throw: they become 0 or empty.
std::vector<SheetDump> read_workbook(const QString& path) {
    const PythonRun python =
        run_host_python({QStringLiteral(TEST_SCRIPTS_DIR "/export_workbook_dump.py"), host_path(path)});
    if (!python.succeeded)
        throw std::runtime_error("openpyxl could not read " + path.toStdString() + ": " + python.err.toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(python.out, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("unreadable workbook dump: " + error.errorString().toStdString());
    std::vector<SheetDump> sheets;
    for (const auto& entry : document.object().value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject sheet = entry.toObject();
        SheetDump dump;
        dump.name = sheet.value(QStringLiteral("name")).toString();
        dump.max_row = sheet.value(QStringLiteral("max_row")).toInt();
        dump.max_column = sheet.value(QStringLiteral("max_column")).toInt();
        for (const auto& range : sheet.value(QStringLiteral("merged")).toArray())
            dump.merged.push_back(range.toString());
        dump.widths = sheet.value(QStringLiteral("widths")).toObject();
        dump.heights = sheet.value(QStringLiteral("heights")).toObject();
        dump.cells = sheet.value(QStringLiteral("cells")).toObject();
        sheets.push_back(std::move(dump));
    }
    return sheets;
}

}  // namespace dc::test
