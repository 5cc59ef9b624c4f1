#pragma once

#include <QtGlobal>

// The recorder data file (*.vkt): records of kind 2 (frames) and kind 3 (weighing recorders),
// each a 4-byte lead-in, a kind-dependent header ending in the payload length, the payload
// masked byte by byte, and 4 trailing bytes.
namespace VktFile {
constexpr quint8 PayloadMask = 0x5A;
constexpr quint8 KindFrame = 2;
constexpr quint8 KindWeighing = 3;
constexpr int HeaderSizeKind2 = 17;
constexpr int HeaderSizeKind3 = 22;
constexpr int TrailerSize = 4;
// A kind-3 record flagged 1 with a 5-byte payload carries a mass value and its state.
constexpr quint8 FlagMass = 1;
constexpr int MassRecordSize = 31;
} // namespace VktFile
