/*
 * Exports a table model as semicolon-separated TXT or CSV, or as an XLSX workbook through
 * libxlsxwriter, keeping all open state in TImpl. Open picks the output: a QSaveFile or stdout for
 * text, a hidden temporary file for a workbook. WriteHeader writes the captions, and for XLSX
 * keeps them so each new sheet repeats them. WriteRows streams rows, and Finish commits or renames
 * the result into place. Text rows collect in a buffer written every 64 KiB, workbook cells are
 * typed from the model's EditRole, and any failure marks the writer failed and discards the
 * partial output.
 */
#include "tablewriter.h"

#include "data/datasourcevkt.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTime>

#include <xlsxwriter.h>

#include <cstdio>
#include <functional>

namespace {
using TTr = TTableWriter;

// Excel holds at most this many rows a sheet; later rows go on to a next sheet.
constexpr int kSheetRows = LXW_ROW_MAX;
// Excel's longest cell text.
constexpr qsizetype kMaxCellText = 32767;
// Text rows gather in the buffer until it holds at least 65536 bytes, then go to the device in one
// write.
constexpr qsizetype kFlushAt = 1 << 16;
// Column widths are capped at 60 character units, so one long text cannot widen its column without
// bound.
constexpr double kMaxColumnWidth = 60;

// Appends the cell as UTF-8. CSV: between double quotes, a quote inside doubled. TXT: unquoted,
// so a line break inside a cell would cut its row in two: it becomes a blank.
void appendCell(QByteArray &out, const QString &cell, bool csv)
{
    if (csv)
        out.append('"');
    const QChar *text = cell.constData();
    const qsizetype size = cell.size();
    bool plain = true; // ASCII without a quote to double
    // A first pass checks that every character is ASCII and, for CSV, that none is a quote; then
    // each character is one byte and nothing needs doubling.
    for (qsizetype i = 0; i < size && plain; ++i)
        plain = text[i].unicode() < 0x80 && !(csv && text[i] == QLatin1Char('"'));
    if (plain) {
        // The common case: one byte a character, written straight into the buffer.
        const qsizetype at = out.size();
        out.resize(at + size);
        char *p = out.data() + at;
        for (qsizetype i = 0; i < size; ++i) {
            const char c = char(text[i].unicode());
            // CSV keeps CR and LF, since the quotes hold them inside the cell.
            p[i] = !csv && (c == '\r' || c == '\n') ? ' ' : c;
        }
    } else {
        // UTF-8 multi-byte sequences never contain the bytes of '"', CR or LF, so replacing bytes
        // here is exact; for example, a"b in CSV becomes "a""b".
        QByteArray utf8 = cell.toUtf8();
        if (csv)
            utf8.replace('"', "\"\"");
        else
            for (char &c : utf8)
                if (c == '\r' || c == '\n')
                    c = ' ';
        out.append(utf8);
    }
    if (csv)
        out.append('"');
}

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Spreadsheet XML holds no control characters but tab and line breaks: the others are written in
// the workbook's own escape, _xHHHH_, and a text that already reads like that escape gets its
// "_" escaped, so a spreadsheet program shows every text as it was.
QByteArray textForXlsx(const QString &cell)
{
    QString text;
    text.reserve(cell.size());
    // Each escaped character becomes four upper-case hex digits: U+0001 becomes _x0001_, and '_'
    // (0x5F) becomes _x005F_.
    auto escape = [&text](QChar c) {
        text += QLatin1String("_x") +
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                QLatin1Char('_');
    };
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        const bool control = c.unicode() < 0x20 && c != QLatin1Char('\t') &&
                             c != QLatin1Char('\n') && c != QLatin1Char('\r');
        // A '_' followed by x, four hex digits and '_' would be read back as an escape, so its '_'
        // is escaped: _x0041_ is written as _x005F_x0041_.
        const bool looksEscaped = c == QLatin1Char('_') && i + 6 < cell.size() &&
                                  cell.at(i + 1) == QLatin1Char('x') && isHex(cell.at(i + 2)) &&
                                  isHex(cell.at(i + 3)) && isHex(cell.at(i + 4)) &&
                                  isHex(cell.at(i + 5)) && cell.at(i + 6) == QLatin1Char('_');
        if (control || looksEscaped || c == QChar(0xFFFE) || c == QChar(0xFFFF))
            escape(c);
        else
            text += c;
    }
    // The limit applies to the escaped text, so the escapes count towards the 32767 units.
    if (text.size() > kMaxCellText)
        text.truncate(kMaxCellText);
    return text.toUtf8();
}
} // namespace

class TTableWriter::TImpl
{
public:
    TFormat Format = TFormat::None;
    QString FileName;
    qint64 Rows = 0;
    int Columns = 0;
    // Opened is set by a successful Open and cleared by a successful Finish. Failed is set by Fail
    // and stays set, so every later call fails.
    bool Opened = false;
    bool Failed = false;

    // TXT and CSV
    std::unique_ptr<QSaveFile> Save;
    std::unique_ptr<QFile> Stdout;
    // Points at whichever of Save or Stdout is in use; Flush writes through it.
    QIODevice *Out = nullptr;
    QByteArray Buffer;

    // XLSX
    std::unique_ptr<QTemporaryFile> Temp;
    // The worksheets and formats are owned by this workbook and go with it.
    lxw_workbook *Workbook = nullptr;
    lxw_worksheet *Sheet = nullptr;
    lxw_format *Bold = nullptr;
    lxw_format *DateFormat = nullptr;
    lxw_format *TimeFormat = nullptr;
    // Every sheet made so far, so that Finish can set the column widths on each.
    std::vector<lxw_worksheet *> Sheets;
    // The next row index on the current sheet; row 0 holds the header.
    int SheetRow = 0;
    QStringList Header;
    // The widest width asked for in each column over all sheets, in character units.
    std::vector<double> Widths;

    // A writer destroyed before Finish thus leaves neither a temporary file nor a committed
    // target.
    ~TImpl() { Discard(); }

    void Discard()
    {
        if (Workbook) {
            // lxw_workbook_free releases the workbook without writing it out.
            lxw_workbook_free(Workbook);
            Workbook = nullptr;
        }
        // After a successful Finish, Temp is already reset, so the renamed target is never removed
        // here.
        if (Temp && !Temp->fileName().isEmpty())
            Temp->remove();
        Temp.reset();
        Save.reset(); // uncommitted: the target stays as it was
    }

    TResult Fail(const QString &message)
    {
        // Failed is set before discarding, so WriteHeader, WriteRows and Finish refuse any further
        // work.
        Failed = true;
        Discard();
        return TResult::Failure(message);
    }

    TResult Flush()
    {
        if (Buffer.isEmpty())
            return TResult::Success();
        // A short write counts as a failure and discards the whole output.
        if (Out->write(Buffer) != Buffer.size())
            return Fail(TTr::tr("The table could not be written to %1: %2")
                            .arg(FileName.isEmpty() ? QStringLiteral("stdout") : FileName,
                                 Out->errorString()));
        Buffer.resize(0); // the capacity stays for the next rows
        return TResult::Success();
    }

    // One row of the cell texts that cell(c) gives.
    template <typename TCell>
    TResult TextRow(int columns, const TCell &cell)
    {
        // Cells are joined by ';' and each row ends in CR LF in both formats; in CSV, cells a and
        // b"c give "a";"b""c".
        const bool csv = Format == TFormat::Csv;
        for (int i = 0; i < columns; ++i) {
            if (i > 0)
                Buffer.append(';');
            appendCell(Buffer, cell(i), csv);
        }
        Buffer.append("\r\n");
        // The buffer is checked only after a whole row is in it, so each write to the device holds
        // complete rows.
        return Buffer.size() >= kFlushAt ? Flush() : TResult::Success();
    }
    TResult TextRow(const QStringList &cells)
    {
        return TextRow(int(cells.size()), [&cells](int i) { return cells.at(i); });
    }

    void Widen(int column, double width)
    {
        // New columns start at width 0. Asks of 12, 80 and 30 leave 60, since 80 is capped first.
        if (size_t(column) >= Widths.size())
            Widths.resize(size_t(column) + 1, 0);
        Widths[size_t(column)] = qMax(Widths[size_t(column)], qMin(width, kMaxColumnWidth));
    }

    TResult CheckLxw(lxw_error error)
    {
        // Any library error fails the whole writer, with the library's own message.
        if (error == LXW_NO_ERROR)
            return TResult::Success();
        return Fail(TTr::tr("The spreadsheet %1 could not be written: %2")
                        .arg(FileName, QString::fromUtf8(lxw_strerror(error))));
    }

    TResult NewSheet()
    {
        // The first sheet is named "Data", and later ones "Data2", "Data3" and so on, because
        // Sheets.size()+1 is the new sheet's number.
        const QByteArray name = QStringLiteral("Data%1")
                                    .arg(Sheets.empty() ? QString() : QString::number(Sheets.size() + 1))
                                    .toUtf8();
        Sheet = workbook_add_worksheet(Workbook, name.constData());
        // A null sheet from the library fails the writer.
        if (!Sheet)
            return Fail(TTr::tr("The spreadsheet %1 could not be written: no room for its data")
                            .arg(FileName));
        Sheets.push_back(Sheet);
        SheetRow = 0;
        // Freezing below row 0 keeps the header in view while scrolling.
        worksheet_freeze_panes(Sheet, 1, 0);
        // Every sheet repeats the kept captions in bold.
        for (int c = 0; c < Header.size(); ++c) {
            const QByteArray text = textForXlsx(Header.at(c));
            if (TResult r = CheckLxw(worksheet_write_string(Sheet, 0, lxw_col_t(c), text.constData(), Bold));
                !r.Ok())
                return r;
        }
        SheetRow = 1;
        return TResult::Success();
    }

    TResult XlsxCell(int column, const QVariant &value, const QString &display)
    {
        const lxw_row_t row = lxw_row_t(SheetRow);
        const lxw_col_t col = lxw_col_t(column);
        lxw_error error = LXW_NO_ERROR;
        switch (value.typeId()) {
        case QMetaType::QDate: {
            const QDate d = value.toDate();
            // The workbook's calendar starts in 1900: an earlier date stays text.
            if (d.year() < 1900)
                return XlsxCell(column, display, display);
            lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
            error = worksheet_write_datetime(Sheet, row, col, &dt, DateFormat);
            Widen(column, 12);
            break;
        }
        case QMetaType::QTime: {
            const QTime t = value.toTime();
            // A time is stored as the fraction of a day: 12:00:00 is 43200000 / 86400000 = 0.5,
            // shown through the hh:mm:ss format.
            error = worksheet_write_number(Sheet, row, col, t.msecsSinceStartOfDay() / 86400000.0,
                                           TimeFormat);
            Widen(column, 10);
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            // Numbers get no format, so the spreadsheet shows them in its general format; the
            // width follows the display text plus 2.
            error = worksheet_write_number(Sheet, row, col, value.toDouble(), nullptr);
            Widen(column, display.size() + 2);
            break;
        default: {
            // An empty text leaves the cell blank and still counts as success.
            if (display.isEmpty())
                break;
            const QByteArray text = textForXlsx(display);
            error = worksheet_write_string(Sheet, row, col, text.constData(), nullptr);
            Widen(column, display.size() + 2);
            break;
        }
        }
        return CheckLxw(error);
    }
};

TTableWriter::TFormat TTableWriter::FormatOfName(const QString &fileName)
{
    return FormatOfText(QFileInfo(fileName).suffix());
}

TTableWriter::TFormat TTableWriter::FormatOfText(const QString &format)
{
    const QString f = format.toLower();
    if (f == QLatin1String("txt"))
        return TFormat::Txt;
    if (f == QLatin1String("csv"))
        return TFormat::Csv;
    // "xls" is accepted as well; the file is still written as xlsx under the name FileNameFor
    // gives.
    if (f == QLatin1String("xlsx") || f == QLatin1String("xls"))
        return TFormat::Xlsx;
    return TFormat::None;
}

QString TTableWriter::FileNameFor(const QString &fileName)
{
    // The suffix is compared ignoring case, and an 'x' is appended: "report.XLS" becomes
    // "report.XLSx".
    if (QFileInfo(fileName).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return fileName + QLatin1Char('x');
    return fileName;
}

TResult TTableWriter::Write(const QAbstractItemModel &model, const QString &fileName,
                            TFormat format)
{
    // Each step stops at the first failure; the writer's destructor then discards whatever was
    // begun.
    TTableWriter writer(format);
    if (TResult r = writer.Open(fileName); !r.Ok())
        return r;
    if (TResult r = writer.WriteHeader(model); !r.Ok())
        return r;
    if (TResult r = writer.WriteRows(model); !r.Ok())
        return r;
    return writer.Finish();
}

TTableWriter::TTableWriter(TFormat format) : FImpl(std::make_unique<TImpl>())
{
    FImpl->Format = format;
}

TTableWriter::~TTableWriter() = default;

TResult TTableWriter::Open(const QString &fileName)
{
    TImpl &d = *FImpl;
    // A second Open fails without calling Fail, so the first output stays usable.
    if (d.Opened)
        return TResult::Failure(QStringLiteral("The table writer is already open."));
    // Only XLSX names go through FileNameFor; a ".xls" name given for TXT or CSV is kept as it is.
    d.FileName = d.Format == TFormat::Xlsx ? FileNameFor(fileName) : fileName;
    switch (d.Format) {
    case TFormat::None:
        // The None format fails through Fail, so the writer stays failed.
        return d.Fail(TTr::tr("%1: the table can be written as txt, csv or xlsx only.").arg(fileName));
    case TFormat::Txt:
    case TFormat::Csv:
        if (d.FileName.isEmpty()) {
            d.Stdout = std::make_unique<QFile>();
            // QFile wraps the process's standard output, so writes and errors go through the same
            // QIODevice path as a file.
            if (!d.Stdout->open(stdout, QIODevice::WriteOnly))
                return d.Fail(TTr::tr("The table could not be written to stdout."));
            d.Out = d.Stdout.get();
        } else {
            // QSaveFile writes aside and replaces the target only on commit in Finish; when reset
            // without commit, the target stays unchanged.
            d.Save = std::make_unique<QSaveFile>(d.FileName);
            if (!d.Save->open(QIODevice::WriteOnly))
                return d.Fail(TTr::tr("The table could not be written to %1: %2")
                                  .arg(d.FileName, d.Save->errorString()));
            d.Out = d.Save.get();
        }
        if (d.Format == TFormat::Csv)
            d.Buffer.append("\xEF\xBB\xBF"); // spreadsheet programs then read UTF-8
        break;
    case TFormat::Xlsx: {
        if (d.FileName.isEmpty())
            return d.Fail(TTr::tr("A spreadsheet can only be written to a file."));
        // Written beside the target and moved over it once complete.
        const QFileInfo target(d.FileName);
        // For /out/t.xlsx the data first goes to a hidden /out/.t.xlsx.XXXXXX file, where XXXXXX
        // is replaced to make the name unique.
        d.Temp = std::make_unique<QTemporaryFile>(target.absolutePath() + QLatin1String("/.") +
                                                  target.fileName() + QLatin1String(".XXXXXX"));
        if (!d.Temp->open())
            return d.Fail(TTr::tr("The spreadsheet %1 could not be written: %2")
                              .arg(d.FileName, d.Temp->errorString()));
        // The temporary file only reserves a unique name; it is closed so the library can open the
        // path itself, and Discard removes it by that name.
        d.Temp->close();
        lxw_workbook_options options{};
        // constant_memory makes the library write rows out as it goes, so memory stays flat for a
        // million rows; cells must then come row by row in order, which WriteRows keeps.
        options.constant_memory = LXW_TRUE;
        const QByteArray path = QFile::encodeName(d.Temp->fileName());
        d.Workbook = workbook_new_opt(path.constData(), &options);
        if (!d.Workbook)
            return d.Fail(TTr::tr("The spreadsheet %1 could not be written.").arg(d.FileName));
        // The bold, date and time formats belong to the workbook and are used by NewSheet and
        // XlsxCell.
        d.Bold = workbook_add_format(d.Workbook);
        format_set_bold(d.Bold);
        d.DateFormat = workbook_add_format(d.Workbook);
        format_set_num_format(d.DateFormat, "yyyy-mm-dd");
        d.TimeFormat = workbook_add_format(d.Workbook);
        format_set_num_format(d.TimeFormat, "hh:mm:ss");
        break;
    }
    }
    d.Opened = true;
    return TResult::Success();
}

TResult TTableWriter::WriteHeader(const QAbstractItemModel &model)
{
    QStringList captions;
    for (int c = 0; c < model.columnCount(); ++c)
        captions.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return WriteHeader(captions);
}

TResult TTableWriter::WriteHeader(const QStringList &captions)
{
    TImpl &d = *FImpl;
    // A call before Open, after a failure or after Finish fails without touching the output.
    if (!d.Opened || d.Failed)
        return TResult::Failure(TTr::tr("The table could not be written."));
    d.Columns = int(captions.size());
    if (d.Format == TFormat::Xlsx) {
        d.Header = captions;
        // The captions are kept for NewSheet to repeat on each sheet, and their lengths plus 2 set
        // the first column widths.
        for (int c = 0; c < captions.size(); ++c)
            d.Widen(c, captions.at(c).size() + 2);
        return d.NewSheet();
    }
    return d.TextRow(captions);
}

TResult TTableWriter::WriteRows(const QAbstractItemModel &model)
{
    TImpl &d = *FImpl;
    if (!d.Opened || d.Failed)
        return TResult::Failure(TTr::tr("The table could not be written."));
    const int rows = model.rowCount();
    const int columns = model.columnCount();
    // qobject_cast yields null unless the model is a TDataSourceVKT; that model then serves the
    // text rows straight from CellText.
    const auto *ours = qobject_cast<const TDataSourceVKT *>(&model);
    for (int r = 0; r < rows; ++r) {
        if (d.Format == TFormat::Xlsx) {
            // A sheet's row indexes end just below LXW_ROW_MAX, so the first sheet holds the
            // header and LXW_ROW_MAX - 1 data rows before a new sheet starts.
            if (d.SheetRow >= kSheetRows)
                if (TResult res = d.NewSheet(); !res.Ok())
                    return res;
            for (int c = 0; c < columns; ++c) {
                const QModelIndex index = model.index(r, c);
                const QString display = model.data(index, Qt::DisplayRole).toString();
                // EditRole gives the typed value that XlsxCell turns into a number, date or time;
                // when it is invalid, the display text is used instead.
                QVariant value = model.data(index, Qt::EditRole);
                if (!value.isValid())
                    value = display;
                if (TResult res = d.XlsxCell(c, value, display); !res.Ok())
                    return res;
            }
            ++d.SheetRow;
        } else if (ours) {
            // Our table model gives its cell texts without a QVariant around each.
            if (TResult res = d.TextRow(columns, [ours, r](int c) { return ours->CellText(r, c); });
                !res.Ok())
                return res;
        } else {
            if (TResult res = d.TextRow(columns,
                                        [&model, r](int c) {
                                            return model.data(model.index(r, c), Qt::DisplayRole)
                                                .toString();
                                        });
                !res.Ok())
                return res;
        }
        // Rows counts data rows over all WriteRows calls, with no header, and is what RowsWritten
        // reports.
        ++d.Rows;
    }
    return TResult::Success();
}

TResult TTableWriter::Finish()
{
    TImpl &d = *FImpl;
    if (!d.Opened || d.Failed)
        return TResult::Failure(TTr::tr("The table could not be written."));
    if (d.Format == TFormat::Xlsx) {
        // The widths gathered over all rows go onto every sheet, since each sheet holds the same
        // columns.
        for (lxw_worksheet *sheet : d.Sheets)
            for (size_t c = 0; c < d.Widths.size(); ++c)
                worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), d.Widths[c], nullptr);
        // workbook_close writes the file and frees the workbook whatever its result, so the
        // pointer is cleared before the check.
        const lxw_error error = workbook_close(d.Workbook);
        d.Workbook = nullptr;
        if (error != LXW_NO_ERROR)
            return d.CheckLxw(error);
        const QString temp = d.Temp->fileName();
        // The new file takes an existing target's permissions, or else read-write for the owner
        // and read for group and others.
        const QFileDevice::Permissions permissions =
            QFile::exists(d.FileName) ? QFile::permissions(d.FileName)
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFile::setPermissions(temp, permissions);
        // rename() replaces the target in one step; where it cannot, the old file goes first.
        if (std::rename(QFile::encodeName(temp).constData(),
                        QFile::encodeName(d.FileName).constData()) != 0 &&
            !(QFile::remove(d.FileName) && QFile::rename(temp, d.FileName)))
            return d.Fail(TTr::tr("The spreadsheet %1 could not be written.").arg(d.FileName));
        // After the rename the old temporary name no longer exists, so the object must not try to
        // remove it when reset.
        d.Temp->setAutoRemove(false);
        d.Temp.reset();
        // The writer is then closed, and further calls fail.
        d.Opened = false;
        return TResult::Success();
    }
    // Rows still in the buffer, fewer than 64 KiB of them, are written before the commit.
    if (TResult r = d.Flush(); !r.Ok())
        return r;
    if (d.Save) {
        // Only the commit puts the new text in place of the target; if it fails, Fail resets the
        // save file and the old target stays.
        if (!d.Save->commit())
            return d.Fail(TTr::tr("The table could not be written to %1: %2")
                              .arg(d.FileName, d.Save->errorString()));
        d.Save.reset();
    } else if (d.Stdout) {
        if (!d.Stdout->flush())
            return d.Fail(TTr::tr("The table could not be written to stdout."));
    }
    d.Opened = false;
    return TResult::Success();
}

qint64 TTableWriter::RowsWritten() const
{
    // Rows counted by WriteRows since construction, with the header not included.
    return FImpl->Rows;
}
