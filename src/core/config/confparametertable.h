#pragma once

#include "confparameters.h"

class TVKTInfo;

// Everything the program knows about one node of the configuration tree, in one row: where the
// tree shows it, how the editor edits it, how its value reads as text and is stored, which write
// carries it to the recorder and which key holds it in the device settings file. The tree, the
// store, the editor, the settings file and vkt-cli all read these rows; a parameter added here
// (and given its image position in TConfImage) is known everywhere.
namespace VktParameterTable {
using TEditor = TConfParameters::TEditor;
using TWrite = TConfParameters::TWrite;
using TError = TConfParameters::TError;

// Groups of the tree, in the order shown; a version's tree picks them by number (1..12).
struct TGroup
{
    int Number;
    const char *Key;
};

// The few parameters that only some versions with a group show.
enum class TFeature
{
    Always,
    DataSave,            // "Data save" (the LED group)
    MinMassBetweenStable // "Min mass between stable"
};

// The record field a parameter reads and writes, by editor kind; only the kind's own is set.
struct TListField
{
    TValueList TVKTConf::*List = nullptr;
    quint8 TVKTConf::*Selection = nullptr;
    void (TVKTConf::*Select)(quint8) = nullptr;
};
struct TMaskField
{
    TValueList TVKTConf::*List = nullptr;
    QByteArray TVKTConf::*Mask = nullptr;
    void (TVKTConf::*Set)(quint8, quint8) = nullptr;
    bool Beep = false; // the mask dialog beeps when it stores
};
struct THexField
{
    QByteArray TVKTConf::*Data = nullptr;
    quint8 TVKTConf::*Count = nullptr;
    int Size = 0;
};

// Where a row's value lies in the device settings file. A list takes one key holding its entry
// id; a mask two, "_L" and "_H" after Key, or "0" and "1" where Key ends in '_'; a byte list
// Size numbered keys after Key, with its count under CountKey; a whole number one key holding
// the record field within [Min, Max] through Get and Set; the multiplier one fraction. Bytes
// names the raw bytes of a row whose editor does not hold them (the decoding format).
struct TFileField
{
    const char *Key = nullptr; // nullptr: the row is not in the file
    int Order = 0;             // the file keeps its keys in this order
    const char *CountKey = nullptr;
    qint64 (*Get)(const TVKTConf &) = nullptr;
    void (*Set)(TVKTConf &, qint64) = nullptr;
    qint64 Min = 0;
    qint64 Max = 255;
    double (*GetFraction)(const TVKTConf &) = nullptr;
    void (*SetFraction)(TVKTConf &, double) = nullptr;
    QByteArray TVKTConf::*Bytes = nullptr;
    int Size = 0;
};

using TEditText = QString (*)(const TVKTConf &);
using TValueText = QString (*)(const TVKTConf &, const TVKTInfo &);
// Stores text already trimmed; None or the reason it was refused, with nothing changed.
using TStore = TError (*)(TVKTConf &, const QString &, const TConfParameters::TNumberRange &);

struct TRow
{
    int Id = 0;
    int Group = 0; // TGroup::Number
    const char *CaptionKey = nullptr;
    TEditor Editor = TEditor::None;
    TWrite Write = TWrite::None;
    TConfParameters::TNumberRange Range{-2147483648.0, 2147483647.0, 0};
    const char *Unit = "";        // after the value in the tree
    const char *CaptionUnit = ""; // after the caption in the editor
    TListField List{};
    TMaskField Mask{};
    THexField Hex{};
    TEditText EditText = nullptr;   // lists, masks and byte lists have theirs from the field
    TValueText ValueText = nullptr; // nullptr: the edit text followed by the unit
    TStore Store = nullptr;         // lists, masks and byte lists store through the field
    TFileField File{};
    bool (*Enabled)(const TVKTConf &) = nullptr; // nullptr: always; otherwise shown but not stored
    TFeature Feature = TFeature::Always;
    // The editor's header group and caption where they differ from the tree's.
    const char *EditorGroupKey = nullptr;
    const char *EditorCaptionKey = nullptr;
    const char *HelpKeys[2] = {};
    // The event-mask dialog's caption and header (mask parameters).
    const char *MaskCaptionKey = nullptr;
    const char *MaskHeaderKey = nullptr;
};

const std::vector<TGroup> &Groups();
const std::vector<TRow> &Rows();
// The row of a node, or nullptr.
const TRow *Find(int id);
} // namespace VktParameterTable
