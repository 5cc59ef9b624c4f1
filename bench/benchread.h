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

// Benchmark 1's time: the fastest of three runs of ReadLists; the records are freed outside the
// time measured, as the floor's payloads are.
inline double ReadAndDecodeMs(const TItemProject &project, const QStringList &files,
                              size_t *count = nullptr)
{
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        const double start = CpuMs();
        const std::vector<TRecordList> lists = ReadLists(project, files);
        best = std::min(best, CpuMs() - start);
        if (count) {
            *count = 0;
            for (const TRecordList &list : lists)
                *count += list.size();
        }
    }
    return best;
}

inline double FloorReadMs(const QStringList &files, size_t *count)
{
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        const double start = CpuMs();
        const std::vector<QByteArray> payloads = FloorRead(files);
        best = std::min(best, CpuMs() - start);
        *count = payloads.size();
    }
    return best;
}
} // namespace Bench
