// The data window's records: reading a folder, the parts and their list, the split.
#include "formdata.h"

#include "data/datasourcevkt.h"
#include "data/managerdatavkt.h"
#include "projects/itemproject.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"
#include "ui/formresources.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace {
// The date uses the locale's short format and the time always shows seconds, so two parts within
// the same minute can be told apart.
QString partStamp(const QDateTime &stamp)
{
    const QLocale locale;
    return locale.toString(stamp.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           stamp.time().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

TRecordPart TFormData::MakePart(const TRecordList &records, bool reversed)
{
    // Builds a new list rather than sharing the caller's, so decoding never alters it; the
    // download list keeps growing from its own copy. With reversed set, the copy runs from the
    // last record to the first.
    auto list = std::make_shared<TRecordList>();
    list->reserve(records.size());
    if (reversed)
        std::for_each(records.rbegin(), records.rend(),
                      [&list](const TItemVKKT &r) { AppendCopy(*list, r); });
    else
        std::for_each(records.begin(), records.end(),
                      [&list](const TItemVKKT &r) { AppendCopy(*list, r); });
    return DecodedPart(std::move(list));
}

void TFormData::AppendCopy(TRecordList &list, const TItemVKKT &record)
{
    list.push_back(record);
    // A part needs the frame, not the file's record bytes.
    list.back().RecordBytes.clear();
}

TRecordPart TFormData::DecodedPart(std::shared_ptr<TRecordList> list)
{
    // Decoding is done in place. Any part that reports true turns the info column on for the
    // window, until the next import or download batch resets FInfoColumn.
    if (TManagerDataVKT::DecodePart(FProject, *list))
        FInfoColumn = true;
    return list;
}

void TFormData::ShowPart(TRecordPart part)
{
    // A null part becomes an empty list, so FCurrentPart is never null.
    FCurrentPart = part ? std::move(part) : std::make_shared<const TRecordList>();
    // Each shown part gets a new source. The view is switched to it before the assignment releases
    // the old source, so the view never keeps a destroyed model.
    auto source = std::make_unique<TDataSourceVKT>(FProject, FCurrentPart, FInfoColumn);
    gridDisplayData->setModel(source.get());
    FDataSource = std::move(source);
    UpdateEmptyText();
    AkcSaveDataToFile->setEnabled(true);
    UpdateChartAction();
    // Selects the tree item whose stored index points at the shown part. The parts are compared as
    // pointers, so an equal copy does not match.
    for (int i = 0; i < VSTreeData->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = VSTreeData->topLevelItem(i);
        const size_t at = item->data(0, Qt::UserRole).toULongLong();
        if (at < FParts.size() && FParts[at] == FCurrentPart)
            VSTreeData->setCurrentItem(item);
    }
}

void TFormData::UpdateEmptyText()
{
    // The label is stretched over the grid's viewport and shown only when the source has no rows.
    lblNoRecords->setGeometry(gridDisplayData->viewport()->rect());
    lblNoRecords->setVisible(FDataSource->rowCount() == 0);
}

void TFormData::RefreshPartsList()
{
    VSTreeData->clear();
    for (size_t i = 0; i < FParts.size(); ++i) {
        const TRecordList &part = *FParts[i];
        // An empty part gets no item but keeps its index, so each item's stored index still
        // addresses FParts.
        if (part.empty())
            continue;
        auto *item = new QTreeWidgetItem(VSTreeData);
        item->setText(0, partStamp(part.front().TimeStamp) + QStringLiteral(" ... ") +
                             partStamp(part.back().TimeStamp));
        item->setData(0, Qt::UserRole, qulonglong(i));
        if (FParts[i] == FCurrentPart)
            VSTreeData->setCurrentItem(item);
    }
    // The list is shown only when there is more than one part to choose from.
    VSTreeData->setVisible(FParts.size() > 1);
}

void TFormData::BeginLongWork()
{
    FLongWork = true;
    // When the form is not its own top-level window, the whole window is disabled during the work.
    // processEvents lets the notice paint before the blocking work starts.
    if (window() != this)
        window()->setEnabled(false);
    TFormInfoSave::ShowNotice(TFormResources::Text("strtxtFormInfo_002"), false);
    QCoreApplication::processEvents();
}

void TFormData::EndLongWork()
{
    FLongWork = false;
    TFormInfoSave::CloseNotice();
    if (window() != this)
        window()->setEnabled(true);
}

void TFormData::ImportFolder(const QString &folder)
{
    const QStringList files = TManagerDataVKT::DataFilesOf(folder);
    // With no data files in the folder, the error is shown and the current data is left as it was.
    if (files.isEmpty()) {
        ShowError(TFormResources::Text("strtxtFormProjects_002").arg(QStringLiteral("*.vkt")));
        return;
    }
    // Clearing the flag makes RecordNotify drop the records of a download that is still running.
    FDownloading = false;
    VSTreeData->clear();
    FFiles.clear();
    BeginLongWork();
    QStringList failures;
    const QString reading = TFormResources::Text("strtxtFormInfo_002");
    for (qsizetype k = 0; k < files.size(); ++k) {
        if (TFormInfoSave *notice = TFormInfoSave::Current())
            notice->SetText(reading + QLatin1Char(' ') +
                            tr("file %1 of %2").arg(k + 1).arg(files.size()));
        QCoreApplication::processEvents();
        auto records = std::make_shared<TRecordList>();
        // The records read before a fault stay; the message names the file.
        // The window shows and exports frames, never a file's record bytes: they are not kept.
        const TResult read = TManagerDataVKT::Instance().ReadFrames(files[k], *records);
        // A failing file adds its message; the records read before the fault still join FFiles.
        if (!read.Ok())
            failures << read.Message();
        records->shrink_to_fit();
        FFiles.push_back(std::move(records));
    }
    FParts.clear();
    FInfoColumn = false;
    TRecordPart last;
    // Each non-empty file becomes a part, and the last of them is the one shown.
    for (const std::shared_ptr<TRecordList> &records : FFiles) {
        if (records->empty())
            continue;
        // The file's own list is its part: decoded in place, not copied.
        last = DecodedPart(records);
        FParts.push_back(last);
        QCoreApplication::processEvents();
    }
    ShowPart(last);
    RefreshPartsList();
    // With a split size set, the file parts are replaced by pieces of that size.
    if (FProject.SplitData > 0)
        SplitData();
    EndLongWork();
    if (!failures.isEmpty())
        ShowError(failures.join(QLatin1Char('\n')));
}

void TFormData::SplitData()
{
    const int n = FProject.SplitData;
    // Zero or a negative size means no split. FParts is left as it is and only the list is cleared
    // and hidden.
    if (n <= 0) {
        VSTreeData->clear();
        VSTreeData->hide();
        return;
    }
    FParts.clear();
    std::shared_ptr<TRecordList> piece;
    TRecordPart last;
    // Pieces run across file boundaries: with n = 100 and files of 150 and 80 records, the pieces
    // hold 100, 100 and 30, the second taking from both files.
    for (const std::shared_ptr<TRecordList> &records : FFiles) {
        for (const TItemVKKT &record : *records) {
            if (!piece) {
                piece = std::make_shared<TRecordList>();
                piece->reserve(size_t(n));
            }
            // Pieces are copies without record bytes, so FFiles keeps the unsplit records for the
            // next split.
            AppendCopy(*piece, record);
            if (piece->size() == size_t(n)) {
                last = DecodedPart(std::move(piece));
                FParts.push_back(last);
                piece.reset();
            }
        }
    }
    // Whatever is left, fewer than n records, becomes the last part.
    if (piece) {
        last = DecodedPart(std::move(piece));
        FParts.push_back(last);
    }
    // With no records at all, no part is made and the grid keeps what it showed.
    if (last)
        ShowPart(last);
    RefreshPartsList();
}
