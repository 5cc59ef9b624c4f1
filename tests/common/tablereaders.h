#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Exports read back by readers that are not ours, run through Debian's python3: the csv module
// for CSV, openpyxl for XLSX. Each gives a null document and a message on failure.
namespace TableReaders {
// Rows of cell texts of a ";"-separated CSV file in UTF-8 (a byte-order mark is allowed).
QJsonArray ReadCsv(const QString &path, QString *error);
// Texts are given with the workbook's _xHHHH_ escapes undone, as a spreadsheet program shows them.
// {"sheets": [{"name", "rows": [[{"t": empty|text|number|date|time, "v", "format"}]],
//  "boldHeader": bool, "widths": [..]}]}
QJsonObject ReadXlsx(const QString &path, QString *error);
} // namespace TableReaders
