#pragma once

#include "data/itemvkkt.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

#include <optional>

class TItemProject;

// The data window's table over one part of the records: the recorder's number, date and time as
// the project chooses, then one column per condition (or the frame in hexadecimal when the project
// has none), then "Info" when asked. Read only. The project's column layout is taken at
// construction; the records are shared, not copied, and decoded beforehand
// (TManagerDataVKT::DecodePart).
//
// DisplayRole gives the cell text; EditRole gives the typed value an export keeps: the number as
// an integer, the date as QDate, the time as QTime, a text condition's plain number (either
// decimal separator) as a double, anything else as the text.
class TDataSourceVKT final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class TColumnKind { Number, Date, Time, Condition, FrameHex, Info };

    TDataSourceVKT(const TItemProject &project, TRecordPart part, bool infoColumn,
                   QObject *parent = nullptr);
    ~TDataSourceVKT() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Condition names (and "Info") in column order.
    QStringList ValueColumnNames() const;
    TRecordPart Part() const;
    // F: the number of recorder columns (number, date, time) in front.
    int FixedColumns() const;
    bool HasInfoColumn() const;
    TColumnKind ColumnKind(int column) const;
    // The column's name ("ID", "Date", "Time", "Data", "Col0", "Col1", ..., "Info").
    QString ColumnName(int column) const;
    QString CellText(int row, int column) const;

    // Dates as yyyy-MM-dd and times as HH:mm:ss instead of the locale's short date and long time.
    void SetIsoDateTime(bool iso);

    // The plain number a text holds: digits with an optional sign and one "," or "." fraction,
    // blanks around allowed; nothing for any other text.
    static std::optional<double> PlainNumber(const QString &text);

private:
    QVariant TypedValue(int row, int column) const;

    TRecordPart FPart;
    QStringList FCaptions;
    QStringList FNames;
    std::vector<TColumnKind> FKinds;
    std::vector<int> FCodeTypes; // per column; -1 for columns that are not conditions
    int FFixed = 0;
    int FConditionCount = 0;
    bool FInfo = false;
    bool FIso = false;
    QLocale FLocale; // the locale when the model was made (or set to ISO)
    QString FDateFormat;
    QString FTimeFormat;
    // "HH:mm:ss" in ASCII digits: written without the locale's format parser.
    bool FPlainTime = false;
    // Neighbouring rows mostly share their day: the last date's text is kept.
    mutable QDate FLastDate;
    mutable QString FLastDateText;
};
