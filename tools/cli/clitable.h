#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A table written as the data window exports it: TXT separates cells with ";", CSV also puts
// every cell between double quotes, doubling the quotes inside.
class TCliTable final
{
public:
    void AddRow(const QStringList &cells) { FRows.push_back(cells); }
    QString Text(bool csv) const;
    // To the file through a save file, or to stdout for an empty name; false with a message.
    bool Write(const QString &fileName, bool csv, QString *error) const;

private:
    std::vector<QStringList> FRows;
};
