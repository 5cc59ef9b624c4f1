#include "usevktfile.h"

#include "helper/helpfunctions.h"
#include "itemvkkt.h"
#include "projects/itemcondition.h"

void TUseVKTFile::DecodeRecord(TItemVKKT &record)
{
    const int length = int(record.FrameBytes.size());
    for (const auto &condition : record.Conditions) {
        if (condition->StopByte != 0 && condition->StopByte >= length) {
            condition->Value = QStringLiteral("?????");
            return;
        }
        if (condition->StopByte == 0)
            condition->StopByte = length - 1;
        const int start = condition->StartByte;
        const int stop = condition->StopByte;
        // A range that starts after its end (or before the frame) holds no bytes.
        const QByteArray bytes = start >= 0 && start <= stop ? record.FrameBytes.mid(start, stop - start + 1)
                                                             : QByteArray();
        if (condition->CodeType == 0) {
            condition->Value = THelpFunctions::BytesToNarrowText(bytes);
        } else if (condition->CodeType == 1) {
            QString hex;
            for (char b : bytes)
                hex += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
            condition->Value = hex;
        }
    }
}
