#include "itemvkkt.h"

#include "projects/itemcondition.h"

TItemVKKT::TItemVKKT() = default;

TItemVKKT::~TItemVKKT() = default;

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
    Conditions.clear();
    for (const auto &c : source.Conditions) {
        auto copy = std::make_unique<TItemCondition>();
        copy->Assign(*c);
        Conditions.push_back(std::move(copy));
    }
}
