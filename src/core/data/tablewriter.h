#pragma once

#include "helper/result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractItemModel;

// Writes a table model's header row and rows the way the data window exports them:
// - TXT: cells separated by ";", no quotes, UTF-8;
// - CSV: every cell between double quotes (quotes inside doubled), ";" between, UTF-8 with a
//   byte-order mark;
// - XLSX: a workbook with a bold header row, dates and times as spreadsheet date/time cells,
//   integers and doubles (the model's EditRole) as numbers, everything else as text, column widths
//   fitted; constant memory, so a million rows do not fill it.
// Files are written to a temporary file beside the target and moved over it only when complete:
// a failed export leaves no half file and the old file stays. The streaming form (Open,
// WriteHeader, WriteRows..., Finish) lets a caller write one model after another.
class TTableWriter final
{
    Q_DECLARE_TR_FUNCTIONS(TTableWriter)

public:
    enum class TFormat { None, Txt, Csv, Xlsx };

    // By the name's extension, case ignored: txt, csv, xlsx and xls (written as xlsx); None else.
    static TFormat FormatOfName(const QString &fileName);
    // By a format word: "txt", "csv", "xlsx" (case ignored); None else.
    static TFormat FormatOfText(const QString &format);
    // The name written for a chosen name: an ".xls" name becomes ".xlsx"; others stay.
    static QString FileNameFor(const QString &fileName);

    // Header and all rows of the model into the file (the name as FileNameFor gives it).
    static TResult Write(const QAbstractItemModel &model, const QString &fileName, TFormat format);

    explicit TTableWriter(TFormat format);
    ~TTableWriter();
    Q_DISABLE_COPY_MOVE(TTableWriter)

    // An empty name writes TXT and CSV to stdout (XLSX needs a file).
    TResult Open(const QString &fileName);
    // The header row: the model's horizontal header captions.
    TResult WriteHeader(const QAbstractItemModel &model);
    TResult WriteHeader(const QStringList &captions);
    // Every row of the model, after the rows written before.
    TResult WriteRows(const QAbstractItemModel &model);
    // Completes the file; until then the target is untouched. A writer destroyed without Finish
    // leaves nothing behind.
    TResult Finish();
    qint64 RowsWritten() const;

private:
    class TImpl;
    std::unique_ptr<TImpl> FImpl;
};
