/*
 * Presents one part of a project's recorded items as a read-only Qt table model. The constructor
 * fixes the column layout once: optional number, date and time columns, then either one hex frame
 * column or one column per project condition, then an optional Info column. FFixed counts the
 * leading columns, so a value column maps to a record's Values at column - FFixed. CellText gives
 * the display text and TypedValue the edit-role value. SetIsoDateTime chooses the date and time
 * formats and clears the one-entry date cache that CellText keeps.
 */
#include "datasourcevkt.h"

#include "projects/itemproject.h"
#include "ui/formresources.h"

#include <QLocale>

namespace {
QString caption(const char *key, const char *english)
{
    // A missing resource text falls back to the English caption given.
    const QString text = TFormResources::Text(key);
    return text.isEmpty() ? QString::fromLatin1(english) : text;
}

const QString kInfo = QStringLiteral("Info");

// The locale's long time format without its time zone: the recorder's clock knows none, and a
// zone name would be the PC's, not the recorder's.
QString timeFormatWithoutZone(const QString &format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // Quote marks toggle literal mode and are kept, so a quoted 't' stays; only the unquoted
        // format letter is dropped.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    // simplified() removes the blank left where the zone stood: "HH:mm:ss t" becomes "HH:mm:ss".
    return result.simplified();
}
} // namespace

TDataSourceVKT::TDataSourceVKT(const TItemProject &project, TRecordPart part, bool infoColumn,
                               QObject *parent)
    : QAbstractTableModel(parent), FPart(std::move(part)), FInfo(infoColumn)
{
    // The four lists grow together, so one index gives a column's name, caption, kind and code
    // type; -1 marks a column with no code type.
    auto add = [this](const QString &name, const QString &caption, TColumnKind kind,
                      int codeType) {
        FNames.append(name);
        FCaptions.append(caption);
        FKinds.push_back(kind);
        FCodeTypes.push_back(codeType);
    };
    if (project.LpFromVkt)
        add(QStringLiteral("ID"), caption("strtxtFormData_002", "Id"), TColumnKind::Number, -1);
    if (project.DateFromVkt)
        add(QStringLiteral("Date"), caption("strtxtFormData_003", "Date"), TColumnKind::Date, -1);
    if (project.TimeFromVkt)
        add(QStringLiteral("Time"), caption("strtxtFormData_004", "Time"), TColumnKind::Time, -1);
    // Counted before the value columns are added: with ID and Date only, FFixed is 2 and the first
    // value column is column 2.
    FFixed = int(FKinds.size());
    FConditionCount = int(project.Conditions.size());
    // With no conditions, FConditionCount stays 0, and an Info column then reads Values at index
    // 1, after the single hex column.
    if (project.Conditions.empty()) {
        add(QStringLiteral("Data"), caption("strtxtFormData_005", "Data [HEX]"),
            TColumnKind::FrameHex, -1);
    } else {
        int position = 0;
        for (const auto &condition : project.Conditions)
            add(QStringLiteral("Col%1").arg(position++), condition->Name, TColumnKind::Condition,
                condition->CodeType);
    }
    if (FInfo)
        add(kInfo, kInfo, TColumnKind::Info, -1);
    // Sets the formats and empties the date cache before any cell is drawn.
    SetIsoDateTime(false);
}

TDataSourceVKT::~TDataSourceVKT() = default;

int TDataSourceVKT::rowCount(const QModelIndex &parent) const
{
    // A flat table: child indices have no rows, and a missing part gives zero rows.
    return parent.isValid() || !FPart ? 0 : int(FPart->size());
}

int TDataSourceVKT::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FKinds.size());
}

QVariant TDataSourceVKT::data(const QModelIndex &index, int role) const
{
    // rowCount() and columnCount() here use the default root index.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return CellText(index.row(), index.column());
    if (role == Qt::EditRole)
        return TypedValue(index.row(), index.column());
    return QVariant();
}

QVariant TDataSourceVKT::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display captions come from the column list; everything else goes to the base
    // class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= FCaptions.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return FCaptions.at(section);
}

QStringList TDataSourceVKT::ValueColumnNames() const
{
    QStringList names;
    // Only Condition and Info columns count as value columns; the hex frame column is left out.
    for (size_t c = 0; c < FKinds.size(); ++c)
        if (FKinds[c] == TColumnKind::Condition || FKinds[c] == TColumnKind::Info)
            names.append(FCaptions.at(qsizetype(c)));
    return names;
}

TRecordPart TDataSourceVKT::Part() const
{
    return FPart;
}

int TDataSourceVKT::FixedColumns() const
{
    return FFixed;
}

bool TDataSourceVKT::HasInfoColumn() const
{
    return FInfo;
}

TDataSourceVKT::TColumnKind TDataSourceVKT::ColumnKind(int column) const
{
    // at() throws for a column outside the layout, while ColumnName below returns an empty text
    // instead.
    return FKinds.at(size_t(column));
}

QString TDataSourceVKT::ColumnName(int column) const
{
    return FNames.value(column);
}

QString TDataSourceVKT::CellText(int row, int column) const
{
    if (!FPart || row < 0 || size_t(row) >= FPart->size() || column < 0 ||
        size_t(column) >= FKinds.size())
        return QString();
    const TItemVKKT &record = (*FPart)[size_t(row)];
    switch (FKinds[size_t(column)]) {
    case TColumnKind::Number:
        return QString::number(record.Number);
    case TColumnKind::Date: {
        if (!record.TimeStamp.isValid())
            return QString();
        const QDate date = record.TimeStamp.date();
        // Consecutive calls for the same day reuse the formatted text; the cache is mutable state
        // changed inside this const method.
        if (date != FLastDate) {
            FLastDateText = FLocale.toString(date, FDateFormat);
            FLastDate = date;
        }
        return FLastDateText;
    }
    case TColumnKind::Time: {
        if (!record.TimeStamp.isValid())
            return QString();
        const QTime time = record.TimeStamp.time();
        if (!FPlainTime)
            return FLocale.toString(time, FTimeFormat);
        // Fast path for the plain format: builds "09:05:03" from 9:05:03 digit by digit instead of
        // going through QLocale.
        QString text(8, Qt::Uninitialized);
        QChar *p = text.data();
        const int parts[3] = {time.hour(), time.minute(), time.second()};
        for (int i = 0; i < 3; ++i) {
            p[3 * i] = QLatin1Char(char('0' + parts[i] / 10));
            p[3 * i + 1] = QLatin1Char(char('0' + parts[i] % 10));
            if (i < 2)
                p[3 * i + 2] = QLatin1Char(':');
        }
        return text;
    }
    case TColumnKind::FrameHex:
        return record.FrameHex();
    case TColumnKind::Condition:
    case TColumnKind::Info:
        // Column entry c - F is the record's value at that position; a record with fewer values
        // (no mass, or decoded by fewer conditions) shows an empty cell.
        return record.Values.value(column - FFixed);
    }
    return QString();
}

void TDataSourceVKT::SetIsoDateTime(bool iso)
{
    FIso = iso;
    // Re-read here so that a changed default locale takes effect.
    FLocale = QLocale();
    const QLocale &locale = FLocale;
    FDateFormat = iso ? QStringLiteral("yyyy-MM-dd") : locale.dateFormat(QLocale::ShortFormat);
    FTimeFormat = iso ? QStringLiteral("HH:mm:ss") : timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
    // CellText uses its hand-built time only when the format is exactly HH:mm:ss and the locale
    // writes ASCII digits.
    FPlainTime = FTimeFormat == QLatin1String("HH:mm:ss") &&
                 locale.zeroDigit() == QLatin1String("0");
    // The cached date text was made with the old format and must be dropped.
    FLastDate = QDate();
    FLastDateText.clear();
    // Existing views redraw every cell in the new format.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::optional<double> TDataSourceVKT::PlainNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Accepts only an optional sign, ASCII digits, and at most one '.' or ',' followed by at least
    // one digit: "-12,5" gives -12.5, while "12.", ".5", "1e3" and "1 000" give no number.
    int i = 0;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-'))
        ++i;
    int digitsBefore = 0;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++digitsBefore;
    }
    if (digitsBefore == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
        ++i;
        int digitsAfter = 0;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++digitsAfter;
        }
        if (digitsAfter == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = c.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QVariant TDataSourceVKT::TypedValue(int row, int column) const
{
    // Only the row is checked; the column is expected to be valid, as data() ensures before
    // calling.
    if (!FPart || size_t(row) >= FPart->size())
        return QVariant();
    const TItemVKKT &record = (*FPart)[size_t(row)];
    switch (FKinds[size_t(column)]) {
    case TColumnKind::Number:
        return record.Number;
    case TColumnKind::Date:
        // An invalid time stamp gives an empty text rather than a null date, matching the display
        // text.
        return record.TimeStamp.isValid() ? QVariant(record.TimeStamp.date()) : QVariant(QString());
    case TColumnKind::Time:
        return record.TimeStamp.isValid() ? QVariant(record.TimeStamp.time()) : QVariant(QString());
    case TColumnKind::Condition:
        // Only a text condition can hold a number; hexadecimal digits stay text.
        if (FCodeTypes[size_t(column)] == 0) {
            const QString text = record.Values.value(column - FFixed);
            if (const auto number = PlainNumber(text))
                return *number;
            return text;
        }
        break;
    default:
        break;
    }
    // Non-text conditions, the hex frame column and Info fall back to the display text.
    return CellText(row, column);
}
