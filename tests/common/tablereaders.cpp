/*
 * Reads exported tables by running an embedded Python script with the file path as its argument
 * and parsing the JSON it prints. The interpreter is chosen once per process. An error message
 * comes from the probe, from standard error of a failed run, or from the JSON parser, and the
 * caller's error pointer must not be null.
 */
#include "tablereaders.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace {
// utf-8-sig drops a leading byte-order mark, and newline='' lets the csv module handle line breaks
// inside quoted cells.
const char kCsvScript[] = R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';'))))
)";

// bool is tested before int because Python's bool is a kind of int and would otherwise come out as
// a number. boldHeader holds when every non-empty cell of the first row is bold, and a column with
// no stored width gives null.
const char kXlsxScript[] = R"(
import datetime, json, sys
import openpyxl
from openpyxl.utils import get_column_letter
from openpyxl.utils.escape import unescape
wb = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in wb.worksheets:
    rows = []
    for row in ws.iter_rows():
        cells = []
        for c in row:
            v = c.value
            if v is None:
                cells.append({'t': 'empty', 'v': ''})
            elif isinstance(v, datetime.datetime):
                cells.append({'t': 'date', 'v': v.isoformat(), 'format': c.number_format})
            elif isinstance(v, datetime.time):
                cells.append({'t': 'time', 'v': v.isoformat(), 'format': c.number_format})
            elif isinstance(v, bool):
                cells.append({'t': 'bool', 'v': str(v)})
            elif isinstance(v, (int, float)):
                cells.append({'t': 'number', 'v': v})
            else:
                # Control characters travel in the workbook's _xHHHH_ escape.
                cells.append({'t': 'text', 'v': unescape(v)})
        rows.append(cells)
    bold = all(c.font.b for c in ws[1] if c.value is not None) if ws.max_row >= 1 else False
    widths = [ws.column_dimensions[get_column_letter(i + 1)].width for i in range(ws.max_column)]
    sheets.append({'name': ws.title, 'rows': rows, 'boldHeader': bold, 'widths': widths})
print(json.dumps({'sheets': sheets}))
)";

// Returns the first candidate that can import openpyxl, or an empty string when none can.
QString python()
{
    // Debian's interpreter carries python3-openpyxl; another python3 on PATH may not.
    for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidate;
    }
    return QString();
}

QJsonDocument run(const char *script, const QString &path, QString *error)
{
    // Probed once: when no interpreter is found, every later call fails with the same message.
    static const QString interpreter = python();
    if (interpreter.isEmpty()) {
        *error = QStringLiteral("no python3 with openpyxl (scripts/deps.sh installs it)");
        return {};
    }
    QProcess p;
    p.start(interpreter, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // A timeout or a non-zero exit reports whatever the script wrote to standard error.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &parse);
    if (doc.isNull())
        *error = parse.errorString();
    return doc;
}
} // namespace

QJsonArray TableReaders::ReadCsv(const QString &path, QString *error)
{
    // A null document, or one that holds an object rather than an array, gives an empty array.
    return run(kCsvScript, path, error).array();
}

QJsonObject TableReaders::ReadXlsx(const QString &path, QString *error)
{
    return run(kXlsxScript, path, error).object();
}
