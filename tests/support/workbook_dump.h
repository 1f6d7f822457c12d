#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace dc::test {

// One sheet of a workbook as openpyxl reads it back.
struct SheetDump {
    QString name;
    int max_row = 0;
    int max_column = 0;
    QStringList merged;   // ranges such as "A3:A32", sorted as text
    QJsonObject widths;   // column letter -> width
    QJsonObject heights;  // row number -> height
    QJsonObject cells;    // "A1" -> {value, style}

    QJsonValue value(const QString& cell) const;
    QString text(const QString& cell) const { return value(cell).toString(); }
    // "font=name/size/bold|regular/colour fill=type:colour border=l,r,t,b align=h/v/wrap",
    // "-" for what is not set.
    QString style(const QString& cell) const;
    double width(const QString& column) const;
};

// Reads the workbook at `path` with the system python's openpyxl.
// Throws std::runtime_error when it cannot be read.
std::vector<SheetDump> read_workbook(const QString& path);

}  // namespace dc::test
