#include "tablewriter.h"

class TTableWriter::TImpl
{
};

TTableWriter::TFormat TTableWriter::FormatOfName(const QString &) { return TFormat::None; }
TTableWriter::TFormat TTableWriter::FormatOfText(const QString &) { return TFormat::None; }
QString TTableWriter::FileNameFor(const QString &fileName) { return fileName; }
TResult TTableWriter::Write(const QAbstractItemModel &, const QString &, TFormat)
{
    return TResult::Failure(QStringLiteral("not yet"));
}
TTableWriter::TTableWriter(TFormat) {}
TTableWriter::~TTableWriter() = default;
TResult TTableWriter::Open(const QString &) { return TResult::Failure(QStringLiteral("not yet")); }
TResult TTableWriter::WriteHeader(const QAbstractItemModel &) { return TResult::Success(); }
TResult TTableWriter::WriteHeader(const QStringList &) { return TResult::Success(); }
TResult TTableWriter::WriteRows(const QAbstractItemModel &) { return TResult::Success(); }
TResult TTableWriter::Finish() { return TResult::Success(); }
qint64 TTableWriter::RowsWritten() const { return 0; }
