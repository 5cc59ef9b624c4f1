/*
 * Answers questions about one configuration parameter by its node number. Most functions look the
 * number up with Find and give a neutral result, such as None, -1, null or empty text, when no row
 * exists. The text for a value comes from the row's list selection, mask, counted byte list or own
 * text function, tried in that order. The mask helpers convert between editor ticks and the two
 * stored mask bytes.
 */
#include "confparameters.h"

#include "confparametertable.h"

using namespace VktParameterTable;

namespace {
using TResult = TConfParameters::TResult;

// Codes of the entries whose bits appear in the mask, with entry 0 skipped and a missing mask or
// data byte counted as 0. Example: mask bytes 0x05, 0x00 with entries holding 0x01 and 0x04 list
// both codes.
QStringList maskCodes(const TValueList &list, const QByteArray &mask)
{
    QStringList codes;
    const quint8 low = mask.size() > 0 ? quint8(mask.at(0)) : 0;
    const quint8 high = mask.size() > 1 ? quint8(mask.at(1)) : 0;
    for (size_t k = 1; k < list.size(); ++k) {
        const QByteArray &data = list[k]->Data;
        const quint8 bitLow = data.size() > 0 ? quint8(data.at(0)) : 0;
        const quint8 bitHigh = data.size() > 1 ? quint8(data.at(1)) : 0;
        if ((low & bitLow) || (high & bitHigh))
            codes << list[k]->Code;
    }
    return codes;
}
} // namespace

TConfParameters::TNumberRange TConfParameters::NumberRange(int id)
{
    if (const TRow *row = Find(id))
        return row->Range;
    // A default-built row supplies the range for unknown numbers.
    return TRow{}.Range;
}

TConfParameters::TEditor TConfParameters::EditorOf(int id)
{
    const TRow *row = Find(id);
    return row ? row->Editor : TEditor::None;
}

TConfParameters::TWrite TConfParameters::WriteOf(int id)
{
    const TRow *row = Find(id);
    return row ? row->Write : TWrite::None;
}

TValueList *TConfParameters::ValueListOf(TVKTConf &conf, int id)
{
    const TRow *row = Find(id);
    // The plain list wins when a row has both kinds.
    if (row && row->List.List)
        return &(conf.*row->List.List);
    if (row && row->Mask.List)
        return &(conf.*row->Mask.List);
    return nullptr;
}

int TConfParameters::SelectedEntryId(const TVKTConf &conf, int id)
{
    const TRow *row = Find(id);
    // -1 for an unknown node or for one without a list selection.
    return row && row->List.Selection ? conf.*row->List.Selection : -1;
}

QString TConfParameters::EditText(const TVKTConf &c, int id)
{
    const TRow *row = Find(id);
    if (!row)
        return {};
    if (row->List.List)
        return TVKTConf::SelectionText(c.*row->List.List, c.*row->List.Selection);
    if (row->Mask.List)
        return maskCodes(c.*row->Mask.List, c.*row->Mask.Mask).join(QStringLiteral(", "));
    if (row->Hex.Data)
        return TVKTConf::HexBytesText(c.*row->Hex.Data, c.*row->Hex.Count);
    return row->EditText ? row->EditText(c) : QString();
}

QString TConfParameters::ValueText(const TVKTConf &c, const TVKTInfo &info, int id)
{
    const TRow *row = Find(id);
    if (!row)
        return {};
    if (row->ValueText)
        return row->ValueText(c, info);
    if (row->Mask.List)
        return TVKTConf::MaskText(c.*row->Mask.List);
    // Falls back to the edit text with the row's unit appended.
    return EditText(c, id) + QLatin1String(row->Unit);
}

bool TConfParameters::IsEditable(const TVKTConf &conf, int id)
{
    const TRow *row = Find(id);
    // Format rows are never editable; a row with no Enabled check is editable whenever it has an
    // editor.
    return row && row->Editor != TEditor::None && row->Editor != TEditor::Format &&
           (!row->Enabled || row->Enabled(conf));
}

QString TConfParameters::EditorGroupText(int id)
{
    const TRow *row = Find(id);
    if (!row || row->Editor == TEditor::None)
        return {};
    // A row's own group key wins over the group it belongs to.
    if (row->EditorGroupKey)
        return qtTrId(row->EditorGroupKey);
    for (const TGroup &group : Groups()) {
        if (group.Number == row->Group)
            return qtTrId(group.Key);
    }
    return {};
}

QString TConfParameters::EditorCaptionText(int id)
{
    const TRow *row = Find(id);
    if (!row || row->Editor == TEditor::None)
        return {};
    // Some names end in a blank; the unit brings its own.
    return qtTrId(row->EditorCaptionKey ? row->EditorCaptionKey : row->CaptionKey).trimmed() +
           QLatin1String(row->CaptionUnit);
}

QStringList TConfParameters::HelpLines(int id)
{
    QStringList lines;
    if (const TRow *row = Find(id)) {
        for (const char *key : row->HelpKeys) {
            // Empty places in the help key list are skipped.
            if (key)
                lines << qtTrId(key);
        }
    }
    return lines;
}

bool TConfParameters::IsValidAddress(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() <= 3)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = parts.at(i).toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

TResult TConfParameters::StoreMask(TVKTConf &conf, int id, quint8 low, quint8 high)
{
    const TRow *row = Find(id);
    // NotEditable when the node has an editor but no mask setter, and UnknownNode otherwise; the
    // record stays unchanged in both cases.
    if (!row || !row->Mask.Set)
        return {row && row->Editor != TEditor::None ? TError::NotEditable : TError::UnknownNode,
                TWrite::None};
    (conf.*row->Mask.Set)(low, high);
    // Reports the row's write kind along with success.
    return {TError::None, row->Write};
}

void TConfParameters::MaskFromTicks(const TValueList &list, const QList<bool> &ticked, quint8 &low,
                                    quint8 &high)
{
    low = 0;
    high = 0;
    // The first eight entries add their first data byte to low, and later entries add their second
    // byte to high. Example: ticking entries 0 and 9, holding 0x01 and 0x00 0x02, gives low 0x01
    // and high 0x02. A list of eight or fewer entries feeds low only.
    const int firstByteItems = list.size() < 9 ? int(list.size()) : 8;
    // Stops at the shorter of the list and the ticks.
    for (int i = 0; i < int(list.size()) && i < ticked.size(); ++i) {
        if (!ticked.at(i))
            continue;
        const QByteArray &data = list[size_t(i)]->Data;
        if (i < firstByteItems)
            low = quint8(low + (data.size() > 0 ? quint8(data.at(0)) : 0));
        else
            high = quint8(high + (data.size() > 1 ? quint8(data.at(1)) : 0));
    }
}

QString TConfParameters::ErrorText(TError error, const QString &caption)
{
    switch (error) {
    case TError::None:
        return {};
    case TError::UnknownNode:
        return tr("There is no such parameter.");
    case TError::NotEditable:
        return tr("%1: this parameter cannot be changed now.").arg(caption);
    case TError::NoSuchEntry:
        return tr("%1: no such value.").arg(caption);
    case TError::NotANumber:
        return tr("%1: the value is not a valid number.").arg(caption);
    case TError::OutOfRange:
        return tr("%1: the value is out of range.").arg(caption);
    case TError::TooManyBytes:
        // These two messages come from shared text ids, and only the address message takes the
        // caption.
        return qtTrId("strtxtFrameConfig_013");
    case TError::InvalidAddress:
        return qtTrId("strtxtFormInfo_003").arg(caption);
    }
    // Reached only for a value outside the enumeration.
    return {};
}
