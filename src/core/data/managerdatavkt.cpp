/*
 * Holds the one manager that reads data files through its TUseVKTFile and decodes frames; it is
 * made on the first Instance() call and dropped by ReleaseInstance(). DataFilesOf picks a folder's
 * data files by extension, and DecodePart fills each record's Values from a project's conditions,
 * passing each record the one decoded before it.
 */
#include "managerdatavkt.h"

#include "projects/itemproject.h"

#include <QDir>

#include <algorithm>

namespace {
std::unique_ptr<TManagerDataVKT> &instanceSlot()
{
    // The manager lives in this function-local slot, so ReleaseInstance can reset it and the next
    // Instance builds a new one.
    static std::unique_ptr<TManagerDataVKT> instance;
    return instance;
}
} // namespace

TManagerDataVKT &TManagerDataVKT::Instance()
{
    auto &slot = instanceSlot();
    if (!slot)
        slot.reset(new TManagerDataVKT());
    return *slot;
}

void TManagerDataVKT::ReleaseInstance()
{
    instanceSlot().reset();
}

TResult TManagerDataVKT::ReadFile(const QString &path, TRecordList &records) const
{
    return FUseVKTFile.ReadFile(path, records);
}

TResult TManagerDataVKT::ReadFrames(const QString &path, TRecordList &records) const
{
    return FUseVKTFile.ReadFrames(path, records);
}

QStringList TManagerDataVKT::DecodeRecord(
    const QByteArray &frame, const std::vector<std::unique_ptr<TItemCondition>> &conditions) const
{
    return FUseVKTFile.DecodeRecord(frame, conditions);
}

QStringList TManagerDataVKT::DataFilesOf(const QString &folder)
{
    const QDir dir(folder);
    // *.vkt is tried first, and *.wag only when the folder has no .vkt file, so the two kinds
    // never mix in one list.
    for (const char *mask : {"*.vkt", "*.wag"}) {
        // Name order, so the same folder always gives the same table.
        QStringList names = dir.entryList({QString::fromLatin1(mask)},
                                          QDir::Files, QDir::NoSort);
        if (names.isEmpty())
            continue;
        // Names are ordered ignoring case first; names equal but for case fall back to the
        // case-sensitive comparison, so "A.vkt" comes before "a.vkt" whatever order the directory
        // listing gave.
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
        QStringList paths;
        paths.reserve(names.size());
        for (const QString &name : names)
            paths.append(dir.filePath(name));
        return paths;
    }
    return {};
}

QString TManagerDataVKT::InfoText(quint8 massState)
{
    switch (massState) {
    case 0:
        return QStringLiteral("Normal");
    case 1:
        return QStringLiteral("Stab");
    case 2:
        return QStringLiteral("Max");
    default:
        return QString();
    }
}

bool TManagerDataVKT::DecodePart(const TItemProject &project, TRecordList &records)
{
    const bool hasConditions = !project.Conditions.empty();
    bool info = false;
    const TItemVKKT *previous = nullptr;
    for (TItemVKKT &record : records) {
        // Without conditions every record's Values is emptied, and no record can get an "Info"
        // text, so the result is false.
        if (!hasConditions) {
            record.Values.clear();
            continue;
        }
        // The previous decoded record goes along with a mode of 1 for records flagged 1 and 0
        // otherwise; the first record has no previous.
        record.Values = TUseVKTFile::DecodeRecord(record.FrameBytes, project.Conditions, previous,
                                                  record.RecordFlag == 1 ? 1 : 0);
        previous = &record;
        if (record.RecordFlag == 1) {
            record.Values.append(InfoText(record.MassState));
            info = true;
        }
    }
    return info;
}
