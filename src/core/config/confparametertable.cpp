/*
 * Holds the parameter table and the list of groups. Each row ties a tree node's Id to its group,
 * caption key, editor kind, write kind, number range, units, help keys, file entry, and the
 * accessors that show and store its value. Most rows use shared parsers (parseWhole,
 * parseFraction) and templates bound by member pointer to one record field or setter; lambdas
 * cover the single cases. Both tables are const and are only read after static initialisation.
 * Find looks a row up by Id, and Rows and Groups hand the tables out in tree order.
 */
#include "confparametertable.h"

#include "helper/inixml.h"
#include "link/vktinfo.h"

#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace VktParameterTable {
namespace {
using TRange = TConfParameters::TNumberRange;
using C = TVKTConf;

// The word range, 0 to 65535 with no decimals, used by the timeout row and the TCP port row.
constexpr TRange kWord{0, 65535, 0};
// The byte range, 0 to 255 with no decimals; with it, storeByte's quint8 cast is exact.
constexpr TRange kByte{0, 255, 0};

// A whole number within the range.
TError parseWhole(const QString &text, double low, double high, qint64 &value)
{
    bool ok = false;
    // toLongLong accepts only whole numbers, so "12.5" or "12 kg" is NotANumber.
    value = text.toLongLong(&ok);
    if (!ok)
        return TError::NotANumber;
    // The range is compared as double, so one check serves byte, word and 32-bit rows. value is
    // written even when it is out of range, so callers act only on None.
    return double(value) < low || double(value) > high ? TError::OutOfRange : TError::None;
}

// Parses a decimal for the Decimal rows and checks no range; each row applies its own.
TError parseFraction(const QString &text, double &value)
{
    // An infinite or NaN result is rejected as NotANumber, so it never reaches a float field.
    return TIniXml::ParseFloat(text, value) && std::isfinite(value) ? TError::None
                                                                    : TError::NotANumber;
}

// Binds a row to a 32-bit setter. The row's range bounds the value before the narrowing cast, so
// the cast cannot wrap while that range stays within qint32.
template <void (C::*Set)(qint32)> TError storeInt32(C &c, const QString &text, const TRange &r)
{
    qint64 v = 0;
    const TError e = parseWhole(text, r.Low, r.High, v);
    if (e == TError::None)
        (c.*Set)(qint32(v));
    return e;
}

// The same for a byte field written directly: with kByte, "200" stores 200 and "256" is
// OutOfRange.
template <quint8 C::*Field> TError storeByte(C &c, const QString &text, const TRange &r)
{
    qint64 v = 0;
    const TError e = parseWhole(text, r.Low, r.High, v);
    if (e == TError::None)
        c.*Field = quint8(v);
    return e;
}

// The file bounds, Min and Max, of the 32-bit mass and alarm rows.
constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

// The file accessors pass values as qint64, so byte and 32-bit fields share one Get/Set signature.
template <quint8 C::*Field> qint64 wholeByte(const C &c)
{
    return c.*Field;
}
template <quint8 C::*Field> void setByte(C &c, qint64 v)
{
    // Narrows to quint8 with no check of its own.
    c.*Field = quint8(v);
}
template <qint32 C::*Field> qint64 wholeInt32(const C &c)
{
    return c.*Field;
}
// Goes through the record's setter, not the field, as storeInt32 does, so the file path and the
// editor path store the same way.
template <void (C::*Set)(qint32)> void setInt32(C &c, qint64 v)
{
    (c.*Set)(qint32(v));
}

template <quint8 C::*Field> QString byteText(const C &c)
{
    // QString::number of a quint8 gives its decimal value, e.g. "200".
    return QString::number(c.*Field);
}

// One byte as one or two hexadecimal digits.
template <quint8 C::*Field> TError storeHexByte(C &c, const QString &text, const TRange &)
{
    // Only one or two hex digits pass: "0D" and "D" both store 13, and "0x0D" is NotANumber. The
    // range argument is not used.
    static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    if (!hexByte.match(text).hasMatch())
        return TError::NotANumber;
    // After the two-digit check, toUInt with base 16 cannot exceed 0xFF.
    c.*Field = quint8(text.toUInt(nullptr, 16));
    return TError::None;
}

// The setter is reached only with text that IsValidAddress accepts; any other text is
// InvalidAddress and leaves the record unchanged.
template <bool (C::*Set)(const QString &)> TError storeAddress(C &c, const QString &text,
                                                               const TRange &)
{
    if (!TConfParameters::IsValidAddress(text))
        return TError::InvalidAddress;
    (c.*Set)(text);
    return TError::None;
}

template <QByteArray C::*Field> QString dottedText(const C &c)
{
    // An address row's editor text, formatted from the stored bytes by DottedText.
    return C::DottedText(c.*Field);
}

template <QByteArray C::*Code> QString kgText(const C &c, const TVKTInfo &)
{
    // A mass row's tree text: the decimal form of its code bytes followed by the kg unit.
    return C::CodeDecimalText(c.*Code) + QStringLiteral(" [kg]");
}

QString identification(const QString &first, const QString &second)
{
    // Identification rows join a version and its date with a comma and two blanks.
    return first + QStringLiteral(",  ") + second;
}

// Each group's Id, which rows name in their Group field, with its caption key, in the order the
// tree shows the groups.
const std::vector<TGroup> kGroups = {
    {1, QT_TRID_NOOP("strtxtManagerDevSettings_000")},
    {2, QT_TRID_NOOP("strtxtManagerDevSettings_003")},
    {3, QT_TRID_NOOP("strtxtManagerDevSettings_008")},
    {4, QT_TRID_NOOP("strtxtManagerDevSettings_012")},
    {5, QT_TRID_NOOP("strtxtManagerDevSettings_015")},
    {6, QT_TRID_NOOP("strtxtManagerDevSettings_025")},
    {7, QT_TRID_NOOP("strtxtManagerDevSettings_038")},
    {8, QT_TRID_NOOP("strtxtManagerDevSettings_047")},
    {9, QT_TRID_NOOP("strtxtManagerDevSettings_059")},
    {10, QT_TRID_NOOP("strtxtManagerDevSettings_068")},
    {11, QT_TRID_NOOP("strtxtManagerDevSettings_069")},
    {12, QT_TRID_NOOP("strtxtManagerDevSettings_017")},
};

// Short names that keep the row initialisers readable.
constexpr TEditor List = TEditor::List;
constexpr TEditor Mask = TEditor::Mask;
constexpr TEditor Number = TEditor::Number;
constexpr TWrite Conf = TWrite::Configuration;
constexpr TWrite Net = TWrite::Network;

// Rows in tree order: groups in their order, parameters in the order a group shows them.
const std::vector<TRow> kRows = {
    // Recording port
    {.Id = 300, .Group = 1, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_001"),
     .Editor = List, .Write = Conf, .Unit = " [bps]", .CaptionUnit = " [bps]",
     .List = {&C::BaudRateList, &C::ID_BAUD_RATE, &C::SetIdBaudRate},
     .File = {.Key = "GENERAL/ID_BAUD_RATE", .Order = 2}},
    {.Id = 301, .Group = 1, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_002"),
     .Editor = List, .Write = Conf,
     .List = {&C::StopBitsList, &C::ID_STOP_BITS, &C::SetIdStopBits},
     .File = {.Key = "GENERAL/ID_STOP_BITS", .Order = 3}},
    // Data frame end conditions
    {.Id = 302, .Group = 2, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_004"),
     .Editor = List, .Write = Conf, .Unit = " [b]", .CaptionUnit = " [b]",
     .List = {&C::MaxDataList, &C::ID_MAX_DATA, &C::SetIdMaxData},
     .File = {.Key = "GENERAL/ID_MAX_DATA", .Order = 4}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_002")}},
    {.Id = 303, .Group = 2, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_005"),
     .Editor = Number, .Write = Conf, .Range = kWord, .Unit = " [ms]", .CaptionUnit = " [ms]",
     .EditText = [](const C &c) { return QString::number(c.TIMEOUT); },
     .Store = [](C &c, const QString &text, const TRange &r) {
         qint64 v = 0;
         // Unlike storeByte, the value goes through SetTimeout, after kWord has held it to 0 to
         // 65535.
         const TError e = parseWhole(text, r.Low, r.High, v);
         if (e == TError::None)
             c.SetTimeout(v);
         return e;
     },
     .File = {.Key = "GENERAL/TIMEOUT", .Order = 5, .Get = [](const C &c) { return qint64(c.TIMEOUT); }, .Set = [](C &c, qint64 v) { c.SetTimeout(v); }, .Max = 65535}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_003")}},
    {.Id = 304, .Group = 2, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_006"),
     .Editor = TEditor::HexByte, .Write = Conf, .Unit = " [HEX]",
     .EditText = [](const C &c) { return C::HexByteText(c.FIRST_END_CHAR); },
     .Store = storeHexByte<&C::FIRST_END_CHAR>, .File = {.Key = "GENERAL/FIRST_END_CHAR", .Order = 6, .Get = wholeByte<&C::FIRST_END_CHAR>, .Set = setByte<&C::FIRST_END_CHAR>},
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_004"), QT_TRID_NOOP("strtxtFrameConfig_005")}},
    // Without a first end character there is no second one to set.
    {.Id = 305, .Group = 2, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_007"),
     .Editor = TEditor::HexByte, .Write = Conf, .Unit = " [HEX]",
     .EditText = [](const C &c) { return C::HexByteText(c.SECOND_END_CHAR); },
     .Store = storeHexByte<&C::SECOND_END_CHAR>, .File = {.Key = "GENERAL/SECOND_END_CHAR", .Order = 7, .Get = wholeByte<&C::SECOND_END_CHAR>, .Set = setByte<&C::SECOND_END_CHAR>},
     .Enabled = [](const C &c) { return c.FIRST_END_CHAR != 0; },
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_006"), QT_TRID_NOOP("strtxtFrameConfig_005")}},
    // Saving data
    {.Id = 306, .Group = 3, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_009"),
     .Editor = List, .Write = Conf, .Unit = " [MB]", .CaptionUnit = " [MB]",
     .List = {&C::MaxFileList, &C::ID_MAX_FILE, &C::SetIdMaxFile},
     .File = {.Key = "GENERAL/ID_MAX_FILE", .Order = 8}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_007")}},
    // The clock is not stored from text: the write sends the computer's clock.
    {.Id = 310, .Group = 3, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_010"),
     .Editor = TEditor::Clock, .Write = TWrite::SetClock,
     .EditText = [](const C &c) { return c.DEVICE_CLOCK; },
     .Store = [](C &, const QString &, const TRange &) { return TError::None; }},
    // The editor takes a 64-bit value and keeps its low 32 bits.
    {.Id = 311, .Group = 3, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_011"),
     .Editor = Number, .Write = TWrite::FileNumber, .Range = {0, 4294967295.0, 0},
     .EditText = [](const C &c) {
         // The number is read little-endian from exactly four bytes; a field of any other size
         // shows 0.
         return QString::number(
             c.FILE_NUMBER.size() == 4 ? qFromLittleEndian<quint32>(c.FILE_NUMBER.constData()) : 0);
     },
     .ValueText = [](const C &c, const TVKTInfo &) { return C::CodeDecimalText(c.FILE_NUMBER); },
     .Store = [](C &c, const QString &text, const TRange &) {
         qint64 v = 0;
         // The row's range is not used here. The whole qint64 span is passed as the bounds, so any
         // number toLongLong parses passes and only NotANumber can fail.
         const TError e = parseWhole(text, double(std::numeric_limits<qint64>::min()),
                                     double(std::numeric_limits<qint64>::max()), v);
         // Masking keeps the low 32 bits: "4294967297" stores 1 and "-1" stores 4294967295.
         if (e == TError::None)
             c.SetFileNumber(quint32(v & 0xFFFFFFFF));
         return e;
     }},
    // LED
    {.Id = 307, .Group = 4, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_014"),
     .Editor = List, .Write = Conf, .Unit = " [s]", .CaptionUnit = " [s]",
     .List = {&C::BlinkList, &C::ID_BLINK, &C::SetIdBlink}, .File = {.Key = "GENERAL/ID_BLINK", .Order = 11},
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_008")}},
    {.Id = 308, .Group = 4, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_013"),
     .Editor = List, .Write = Conf, .Unit = " [s]", .CaptionUnit = " [s]",
     .List = {&C::LightTimeList, &C::ID_LIGHT_TIME, &C::SetIdLightTime},
     .File = {.Key = "GENERAL/ID_LIGHT_TIME", .Order = 9}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_009")}},
    {.Id = 337, .Group = 4, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_065"),
     .Editor = List, .Write = Conf, .Unit = " [s]", .CaptionUnit = " [s]",
     .List = {&C::LightSaveTimeList, &C::ID_LIGHT_SAVE_TIME, &C::SetIdLightSaveTime},
     .File = {.Key = "GENERAL/ID_LIGHT_SAVE_TIME", .Order = 10}, .Feature = TFeature::DataSave,
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_017")}},
    // Working mode
    {.Id = 309, .Group = 5, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_016"),
     .Editor = List, .Write = Conf,
     .List = {&C::WorkModeList, &C::ID_WORK_MODE, &C::SetIdWorkMode},
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_010")}},
    // Outputs
    {.Id = 312, .Group = 6, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_026"),
     .Editor = Mask, .Write = Conf,
     .Mask = {&C::On1ActionList, &C::TRANS_SCR_ON_1, &C::SetTransScrOn1},
     .File = {.Key = "RELAY/TRANS_SCR_ON_1", .Order = 14},
     .MaskCaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_036"),
     .MaskHeaderKey = QT_TRID_NOOP("strtxtManagerDevSettings_032")},
    {.Id = 313, .Group = 6, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_027"),
     .Editor = Mask, .Write = Conf,
     .Mask = {&C::Off1ActionList, &C::TRANS_SCR_OFF_1, &C::SetTransScrOff1},
     .File = {.Key = "RELAY/TRANS_SCR_OFF_1", .Order = 15},
     .MaskCaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_036"),
     .MaskHeaderKey = QT_TRID_NOOP("strtxtManagerDevSettings_033")},
    {.Id = 314, .Group = 6, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_028"),
     .Editor = List, .Write = Conf, .CaptionUnit = " [s]",
     .List = {&C::ControlTimeList, &C::ID_CONTROL_TIME_1, &C::SetIdControlTime1},
     .File = {.Key = "RELAY/ID_CONTROL_TIME_1", .Order = 12}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_001")}},
    {.Id = 315, .Group = 6, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_029"),
     .Editor = Mask, .Write = Conf,
     .Mask = {&C::On2ActionList, &C::TRANS_SCR_ON_2, &C::SetTransScrOn2},
     .File = {.Key = "RELAY/TRANS_SCR_ON_2", .Order = 16},
     .MaskCaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_037"),
     .MaskHeaderKey = QT_TRID_NOOP("strtxtManagerDevSettings_034")},
    {.Id = 316, .Group = 6, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_030"),
     .Editor = Mask, .Write = Conf,
     .Mask = {&C::Off2ActionList, &C::TRANS_SCR_OFF_2, &C::SetTransScrOff2},
     .File = {.Key = "RELAY/TRANS_SCR_OFF_2", .Order = 17},
     .MaskCaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_037"),
     .MaskHeaderKey = QT_TRID_NOOP("strtxtManagerDevSettings_035")},
    {.Id = 317, .Group = 6, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_031"),
     .Editor = List, .Write = Conf, .CaptionUnit = " [s]",
     .List = {&C::ControlTimeList, &C::ID_CONTROL_TIME_2, &C::SetIdControlTime2},
     .File = {.Key = "RELAY/ID_CONTROL_TIME_2", .Order = 13}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_001")}},
    // Additional
    {.Id = 318, .Group = 7, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_040"),
     .Editor = List, .Write = Conf, .Unit = " [s]", .CaptionUnit = " [s]",
     .List = {&C::SendIntervalList, &C::SEND_INTERVAL, &C::SetSendInterval},
     .File = {.Key = "GENERAL/SEND_INTERVAL", .Order = 18},
     .EditorCaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_042"),
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_014")}},
    {.Id = 319, .Group = 7, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_039"),
     .Editor = List, .Write = Conf, .Unit = " [s]",
     .List = {&C::TimeBtwCopyList, &C::TIME_BTW_COPY, &C::SetTimeBtwCopy},
     .File = {.Key = "GENERAL/TIME_BTW_COPY", .Order = 19}, .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_015")}},
    {.Id = 320, .Group = 7, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_041"),
     .Editor = TEditor::HexList, .Write = Conf,
     .Hex = {&C::FRAME_SEND, &C::BFFOR_COUNT, C::FrameSendSize}, .File = {.Key = "FRAME_SEND/FRAME_", .Order = 20, .CountKey = "GENERAL/BFFOR_COUNT"},
     .EditorCaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_043"),
     .HelpKeys = {QT_TRID_NOOP("strtxtFrameConfig_016")}},
    // Recording the crossing
    {.Id = 321, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_048"),
     .Editor = List, .Write = Conf,
     .List = {&C::FileFormatList, &C::ID_FILE_FORMAT, &C::SetIdFileFormat},
     .File = {.Key = "GENERAL/ID_FILE_FORMAT", .Order = 1}},
    {.Id = 322, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_062"),
     .Editor = Number, .Write = Conf, .Range = kByte, .EditText = byteText<&C::MIN_BUF_COUNT>,
     .Store = storeByte<&C::MIN_BUF_COUNT>, .File = {.Key = "REGISTRATION/MIN_BUF_COUNT", .Order = 21, .Get = wholeByte<&C::MIN_BUF_COUNT>, .Set = setByte<&C::MIN_BUF_COUNT>}},
    {.Id = 323, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_063"),
     .Editor = Number, .Write = Conf, .Range = kByte, .EditText = byteText<&C::DEL_BEGIN_COUNT>,
     .Store = storeByte<&C::DEL_BEGIN_COUNT>, .File = {.Key = "REGISTRATION/DEL_BEGIN_COUNT", .Order = 32, .Get = wholeByte<&C::DEL_BEGIN_COUNT>, .Set = setByte<&C::DEL_BEGIN_COUNT>}},
    {.Id = 324, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_064"),
     .Editor = Number, .Write = Conf, .Range = kByte, .EditText = byteText<&C::DEL_END_COUNT>,
     .Store = storeByte<&C::DEL_END_COUNT>, .File = {.Key = "REGISTRATION/DEL_END_COUNT", .Order = 33, .Get = wholeByte<&C::DEL_END_COUNT>, .Set = setByte<&C::DEL_END_COUNT>}},
    {.Id = 325, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_049"),
     .Editor = TEditor::HexList, .Write = Conf,
     .Hex = {&C::BUF_BEGIN_DATA, &C::BUF_BEGIN_COUNT, C::BufDataSize},
     .File = {.Key = "REGISTRATION/BUF_BEGIN_DATA_", .Order = 22, .CountKey = "REGISTRATION/BUF_BEGIN_COUNT"}},
    {.Id = 326, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_050"),
     .Editor = TEditor::HexList, .Write = Conf,
     .Hex = {&C::BUF_END_DATA, &C::BUF_END_COUNT, C::BufDataSize},
     .File = {.Key = "REGISTRATION/BUF_END_DATA_", .Order = 23, .CountKey = "REGISTRATION/BUF_END_COUNT"}},
    {.Id = 327, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_051"),
     .Editor = List, .Write = Conf, .List = {&C::ModeList, &C::ID_MODE, &C::SetIdMode},
     .File = {.Key = "REGISTRATION/ID_MODE", .Order = 24}},
    // The decoding format is shown, not edited.
    {.Id = 328, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_052"),
     .Editor = TEditor::Format, .Write = Conf,
     .EditText = [](const C &c) { return c.FormatText(); },
     .Store = [](C &, const QString &, const TRange &) { return TError::NotEditable; },
     .File = {.Key = "REGISTRATION/MODE_DATA_", .Order = 25, .Bytes = &C::MODE_DATA, .Size = C::ModeDataSize}},
    {.Id = 329, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_053"),
     .Editor = TEditor::Decimal, .Write = Conf, .Range = {-1e9, 1e9, 3},
     .EditText = [](const C &c) { return c.MultiplierText(); },
     .Store = [](C &c, const QString &text, const TRange &) {
         double v = 0;
         // This row's range is not used by its Store; any finite value is passed to SetMnToKg
         // narrowed to float.
         const TError e = parseFraction(text, v);
         if (e == TError::None)
             c.SetMnToKg(float(v));
         return e;
     },
     .File = {.Key = "REGISTRATION/MN_TO_KG", .Order = 26, .GetFraction = [](const C &c) { return double(c.MN_TO_KG); }, .SetFraction = [](C &c, double v) { c.SetMnToKg(float(v)); }}},
    {.Id = 330, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_054"),
     .Editor = List, .Write = Conf,
     .List = {&C::FileRecTypeList, &C::ID_FILE_REC_TYPE, &C::SetIdFileRecType},
     .File = {.Key = "REGISTRATION/ID_FILE_REC_TYPE", .Order = 27}},
    {.Id = 331, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_055"),
     .Editor = Mask, .Write = Conf, .Mask = {&C::AddTagList, &C::ADD_TAG, &C::SetAddTag, true},
     .File = {.Key = "REGISTRATION/ADD_TAG_", .Order = 28},
     .MaskHeaderKey = QT_TRID_NOOP("strtxtManagerDevSettings_055")},
    {.Id = 332, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_056"),
     .Editor = Number, .Write = Conf, .CaptionUnit = " [kg]",
     .EditText = [](const C &c) { return QString::number(c.MIN_MASS); },
     .ValueText = kgText<&C::MIN_MASS_CODE>, .Store = storeInt32<&C::SetMinMass>,
     .File = {.Key = "REGISTRATION/MIN_MASS", .Order = 29, .Get = wholeInt32<&C::MIN_MASS>, .Set = setInt32<&C::SetMinMass>, .Min = kInt32Min, .Max = kInt32Max}},
    // Tenths of a second in one byte.
    {.Id = 333, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_057"),
     .Editor = TEditor::Decimal, .Write = Conf, .Range = {0, 25.5, 1}, .Unit = " [s]",
     .CaptionUnit = " [s]", .EditText = [](const C &c) { return c.StabTimeText(); },
     .Store = [](C &c, const QString &text, const TRange &r) {
         double v = 0;
         // A parse failure returns before any rounding, so the field keeps its value.
         TError e = parseFraction(text, v);
         if (e != TError::None)
             return e;
         // Seconds become tenths by rounding: "1.26" gives round(12.6) = 13, which is stored as
         // 13.
         const double tenths = std::round(v * 10);
         // The bounds are scaled the same way, so 0 to 25.5 s becomes 0 to 255 tenths. "25.6"
         // gives 256 and is OutOfRange, while "-0.04" rounds to zero and is stored as 0.
         if (tenths < r.Low * 10 || tenths > r.High * 10)
             return TError::OutOfRange;
         c.STAB_TIME = quint8(tenths);
         return TError::None;
     },
     .File = {.Key = "REGISTRATION/STAB_TIME", .Order = 30, .Get = wholeByte<&C::STAB_TIME>, .Set = setByte<&C::STAB_TIME>}},
    {.Id = 334, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_058"),
     .Editor = Number, .Write = Conf, .Range = kByte, .EditText = byteText<&C::STAB_MIN_FRAME>,
     .Store = storeByte<&C::STAB_MIN_FRAME>, .File = {.Key = "REGISTRATION/STAB_MIN_FRAME", .Order = 31, .Get = wholeByte<&C::STAB_MIN_FRAME>, .Set = setByte<&C::STAB_MIN_FRAME>}},
    {.Id = 338, .Group = 8, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_067"),
     .Editor = Number, .Write = Conf, .CaptionUnit = " [kg]",
     .EditText = [](const C &c) { return QString::number(c.MIN_MASS_BETWEEN_STABLE); },
     .ValueText = kgText<&C::MIN_MASS_BETWEEN_STABLE_CODE>,
     .Store = storeInt32<&C::SetMinMassBetweenStable>,
     .File = {.Key = "REGISTRATION/MIN_MASS_BETWEEN_STABLE", .Order = 34, .Get = wholeInt32<&C::MIN_MASS_BETWEEN_STABLE>, .Set = setInt32<&C::SetMinMassBetweenStable>, .Min = kInt32Min, .Max = kInt32Max}, .Feature = TFeature::MinMassBetweenStable,
     .EditorGroupKey = QT_TRID_NOOP("strtxtManagerDevSettings_067")},
    // Alarm
    {.Id = 335, .Group = 9, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_060"),
     .Editor = Number, .Write = Conf, .CaptionUnit = " [kg]",
     .EditText = [](const C &c) { return QString::number(c.ALARM_ON); },
     .ValueText = kgText<&C::ALARM_ON_CODE>, .Store = storeInt32<&C::SetAlarmOn>,
     .File = {.Key = "ALARM/ON", .Order = 35, .Get = wholeInt32<&C::ALARM_ON>, .Set = setInt32<&C::SetAlarmOn>, .Min = kInt32Min, .Max = kInt32Max}},
    {.Id = 336, .Group = 9, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_061"),
     .Editor = Number, .Write = Conf, .CaptionUnit = " [kg]",
     .EditText = [](const C &c) { return QString::number(c.ALARM_OFF); },
     .ValueText = kgText<&C::ALARM_OFF_CODE>, .Store = storeInt32<&C::SetAlarmOff>,
     .File = {.Key = "ALARM/OFF", .Order = 36, .Get = wholeInt32<&C::ALARM_OFF>, .Set = setInt32<&C::SetAlarmOff>, .Min = kInt32Min, .Max = kInt32Max}},
    // Additional COM port
    {.Id = 339, .Group = 10, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_001"),
     .Editor = List, .Write = Conf, .Unit = " [bps]", .CaptionUnit = " [bps]",
     .List = {&C::BaudRateList, &C::DEVB_ID_BAUD_RATE, &C::SetDevBIdBaudRate}},
    {.Id = 340, .Group = 10, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_002"),
     .Editor = List, .Write = Conf,
     .List = {&C::StopBitsList, &C::DEVB_ID_STOP_BITS, &C::SetDevBIdStopBits}},
    // Ethernet
    {.Id = 342, .Group = 11, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_070"),
     .Editor = TEditor::Address, .Write = Net, .EditText = dottedText<&C::IP_ADDRESS>,
     .Store = storeAddress<&C::SetIpAddress>},
    {.Id = 343, .Group = 11, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_071"),
     .Editor = TEditor::Address, .Write = Net, .EditText = dottedText<&C::IP_MASK>,
     .Store = storeAddress<&C::SetIpMask>},
    {.Id = 345, .Group = 11, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_072"),
     .Editor = TEditor::Address, .Write = Net, .EditText = dottedText<&C::IP_GATE>,
     .Store = storeAddress<&C::SetIpGate>},
    {.Id = 349, .Group = 11, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_073"),
     .Editor = Number, .Write = Net, .Range = kWord,
     .EditText = [](const C &c) { return C::PortText(c.TCP_PORT); },
     .Store = [](C &c, const QString &text, const TRange &r) {
         qint64 v = 0;
         // kWord bounds the port before SetTcpPort sees it, so "70000" is OutOfRange and "8080" is
         // stored.
         const TError e = parseWhole(text, r.Low, r.High, v);
         if (e == TError::None)
             c.SetTcpPort(v);
         return e;
     }},
    // Identification: shown only.
    {.Id = 200, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_018"),
     .ValueText = [](const C &, const TVKTInfo &i) { return i.ProgramId; }},
    {.Id = 201, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_019"),
     .ValueText = [](const C &, const TVKTInfo &i) {
         // These rows only read the info object, and they have no store, list or mask, so they
         // carry nothing into the record.
         return identification(i.ProgramVersion, i.ProgramDate);
     }},
    {.Id = 202, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_020"),
     .ValueText = [](const C &, const TVKTInfo &i) { return i.ProgramText; }},
    {.Id = 203, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_021"),
     .ValueText = [](const C &, const TVKTInfo &i) { return i.BootloaderId; }},
    {.Id = 204, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_022"),
     .ValueText = [](const C &, const TVKTInfo &i) {
         return identification(i.BootloaderVersion, i.BootloaderDate);
     }},
    {.Id = 205, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_023"),
     .ValueText = [](const C &, const TVKTInfo &i) { return i.BootloaderText; }},
    {.Id = 206, .Group = 12, .CaptionKey = QT_TRID_NOOP("strtxtManagerDevSettings_024"),
     .ValueText = [](const C &, const TVKTInfo &i) { return i.SerialNumber; }},
};
} // namespace

// The groups in display order, for building the tree's top level.
const std::vector<TGroup> &Groups()
{
    return kGroups;
}

// The rows in tree order: each group's rows come together and the groups follow in kGroups order,
// so one pass can build the whole tree.
const std::vector<TRow> &Rows()
{
    return kRows;
}

const TRow *Find(int id)
{
    // A linear scan that returns the first row with the Id; each Id is used by only one row in the
    // table.
    for (const TRow &row : kRows) {
        if (row.Id == id)
            return &row;
    }
    // An unknown Id gives null, which Store and StoreEntry turn into UnknownNode and FindEntryId
    // into -1.
    return nullptr;
}
} // namespace VktParameterTable
