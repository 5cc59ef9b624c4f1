#pragma once

class TItemVKKT;

// The recorder data files and the decoding of a record by its conditions.
class TUseVKTFile final
{
public:
    TUseVKTFile() = default;

    // Fills the Value of each of the record's conditions from its frame, in order. A condition
    // reaching past the frame shows "?????" and ends the decoding of this record; a StopByte of
    // 0 means "to the end" and is replaced in the record's own copy.
    static void DecodeRecord(TItemVKKT &record);
};
