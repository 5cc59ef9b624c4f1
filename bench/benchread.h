// Benchmark 1's two sides, shared by the benchmarks that measure against it.
#pragma once

#include "benchcommon.h"

#include <QByteArray>

#include <vector>

namespace Bench {
// The floor: every record's payload, unmasked, copied into a vector; the file read in one go.
inline std::vector<QByteArray> FloorRead(const QStringList &files)
{
    std::vector<QByteArray> payloads;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        const char *p = bytes.constData();
        const qsizetype size = bytes.size();
        qsizetype at = 0;
        while (at + 4 <= size) {
            const int header = p[at + 3] == 3 ? 22 : 17;
            if (at + 4 + header > size)
                break;
            const int length = quint8(p[at + 2 + header]) | quint8(p[at + 3 + header]) << 8;
            if (at + 4 + header + length + 4 > size)
                break;
            QByteArray payload(p + at + 4 + header, length);
            for (char &c : payload)
                c = char(quint8(c) ^ 0x5A);
            payloads.push_back(std::move(payload));
            at += 4 + header + length + 4;
        }
    }
    return payloads;
}

// The data core: each file read into a list of its own and decoded, as the data window does.
inline std::vector<TRecordList> ReadLists(const TItemProject &project, const QStringList &files)
{
    std::vector<TRecordList> lists;
    lists.reserve(size_t(files.size()));
    for (const QString &path : files) {
        TRecordList records;
        (void)TManagerDataVKT::Instance().ReadFile(path, records);
        TManagerDataVKT::DecodePart(project, records);
        lists.push_back(std::move(records));
    }
    return lists;
}

inline size_t ReadAndDecode(const TItemProject &project, const QStringList &files)
{
    size_t count = 0;
    for (const TRecordList &list : ReadLists(project, files))
        count += list.size();
    return count;
}
} // namespace Bench
