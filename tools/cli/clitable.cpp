/*
 * Renders the collected rows as ";"-separated lines ending in CRLF, with every cell quoted for
 * CSV. The result goes to stdout or through a QSaveFile, so the target file is replaced only after
 * a complete write.
 */
#include "clitable.h"

#include <QSaveFile>
#include <QTextStream>

QString TCliTable::Text(bool csv) const
{
    QString text;
    for (const QStringList &row : FRows) {
        QStringList cells;
        for (const QString &cell : row) {
            if (csv)
                cells << QLatin1Char('"') + QString(cell).replace(QLatin1String("\""),
                                                                  QLatin1String("\"\"")) +
                             QLatin1Char('"');
            else
                cells << cell;
        }
        text += cells.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    return text;
}

bool TCliTable::Write(const QString &fileName, bool csv, QString *error) const
{
    const QString text = Text(csv);
    if (fileName.isEmpty()) {
        QTextStream(stdout) << text;
        return true;
    }
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(fileName);
    // Unbuffered, so that a disk that fills up is seen by write() and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
