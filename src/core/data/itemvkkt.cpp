#include "itemvkkt.h"

void TItemVKKT::Assign(const TItemVKKT &source)
{
    RecordBytes = source.RecordBytes;
    FrameBytes = source.FrameBytes;
    ListIndex = source.ListIndex;
    Number = source.Number;
    RecordIndex = source.RecordIndex;
    TimeStamp = source.TimeStamp;
    RecordFlag = source.RecordFlag;
    FrameHex = source.FrameHex;
    MassValue = source.MassValue;
    MassState = source.MassState;
}
