#pragma once

#include "vktconf.h"

class TVKTInfo;

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What each node of the configuration tree edits, how its value is given and shown, and which
// write carries it to the recorder; and storing a value into the record. Every answer comes from
// the node's row of the parameter table (confparametertable.h). Shared by the tree, the
// configuration editor and vkt-cli.
class TConfParameters final
{
    Q_DECLARE_TR_FUNCTIONS(TConfParameters)

public:
    TConfParameters() = delete;

    enum class TEditor
    {
        None,    // not a parameter node, or shown only (identification)
        List,    // one entry of a value list, stored by its Id
        Number,  // a whole number
        Decimal, // a number with a fraction ("," or ".")
        HexByte, // one byte as one or two hexadecimal digits
        HexList, // comma-separated hexadecimal bytes
        Format,  // the decoding format: shown, not edited
        Address, // a dotted address
        Mask,    // event or option mask, given as codes ("ReData, StrSave")
        Clock    // the recorder's clock: set from the computer's clock
    };

    enum class TWrite
    {
        None,
        Configuration, // the configuration block of the firmware version
        Network,       // the network block
        FileNumber,    // the file-number command
        SetClock       // the set-clock command
    };

    enum class TError
    {
        None,
        UnknownNode,
        NotEditable, // shown only, or disabled by the record (a second end character without a first)
        NoSuchEntry, // no list entry has the name, or no mask entry has the code
        NotANumber,
        OutOfRange,
        TooManyBytes, // more hex bytes than the field holds
        InvalidAddress
    };

    struct TResult
    {
        TError Error = TError::None;
        TWrite Write = TWrite::None;
        bool Ok() const { return Error == TError::None; }
    };

    // The values a number node's field can hold, and the decimals its editor shows.
    struct TNumberRange
    {
        double Low;
        double High;
        int Decimals;
    };
    static TNumberRange NumberRange(int nodeId);

    static TEditor EditorOf(int nodeId);
    static TWrite WriteOf(int nodeId);
    // The value list of a list or mask node; nullptr for other nodes.
    static TValueList *ValueListOf(TVKTConf &conf, int nodeId);
    // The Id of the list entry a list node has selected; -1 for other nodes.
    static int SelectedEntryId(const TVKTConf &conf, int nodeId);
    // The node's value as the editor shows it (no unit): a list entry's name, a number, "0D",
    // "31,32,33", a dotted address, the mask's codes joined by ", ".
    static QString EditText(const TVKTConf &conf, int nodeId);
    // The node's value as the tree shows it, with its unit; empty for an unknown node.
    static QString ValueText(const TVKTConf &conf, const TVKTInfo &info, int nodeId);

    // The Id of the list node's entry named by the text in any of the four languages, or, where
    // no name matches, whose Id the text is; -1 when there is none.
    static int FindEntryId(const TVKTConf &conf, int nodeId, const QString &text);
    // Selects the list node's entry by its Id.
    static TResult StoreEntry(TVKTConf &conf, int nodeId, int entryId);

    // Stores the text into the record and says which write must follow (a list entry as
    // FindEntryId finds it). On any error nothing is changed.
    static TResult Store(TVKTConf &conf, int nodeId, const QString &text);
    // Stores a mask built from the two bytes (the event-mask dialog's result).
    static TResult StoreMask(TVKTConf &conf, int nodeId, quint8 low, quint8 high);
    // The mask of the ticked entries: the first Data byte of each ticked entry among the first
    // eight (all of them when the list has fewer than nine) adds to byte 0, the second Data byte
    // of each further ticked entry to byte 1.
    static void MaskFromTicks(const TValueList &list, const QList<bool> &ticked, quint8 &low,
                              quint8 &high);
    // False for a node that is shown only, or that its record state disables for now.
    static bool IsEditable(const TVKTConf &conf, int nodeId);
    // What the editor shows above the value: the group, the caption with its unit, help lines.
    static QString EditorGroupText(int nodeId);
    static QString EditorCaptionText(int nodeId);
    static QStringList HelpLines(int nodeId);

    // Address check of the editor: more than three parts, the first four whole numbers below 256.
    static bool IsValidAddress(const QString &text);

    // A message for the error; caption is the parameter's caption (used by InvalidAddress).
    static QString ErrorText(TError error, const QString &caption);
};
