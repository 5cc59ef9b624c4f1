/*
 * Gives a record's frame as hexadecimal text and copies records, either whole or in the lighter
 * form that a part of the data window keeps.
 */
#include "itemvkkt.h"

#include "helper/helpfunctions.h"

QString TItemVKKT::FrameHex() const
{
    return THelpFunctions::BytesToHexText(FrameBytes);
}

void TItemVKKT::Assign(const TItemVKKT &source)
{
    *this = source;
}

void TItemVKKT::AssignForPart(const TItemVKKT &source)
{
    // RecordBytes and Values are emptied rather than copied, so the copy carries no raw bytes and
    // has no texts until it is decoded again.
    RecordBytes.clear();
    FrameBytes = source.FrameBytes;
    ListIndex = source.ListIndex;
    Number = source.Number;
    RecordIndex = source.RecordIndex;
    TimeStamp = source.TimeStamp;
    RecordFlag = source.RecordFlag;
    MassValue = source.MassValue;
    MassState = source.MassState;
    Values.clear();
}
