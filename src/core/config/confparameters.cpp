#include "confparameters.h"

#include "confnodes.h"

#include <QtEndian>

using namespace VktConfNodes;

namespace {
using TError = TConfParameters::TError;
using TResult = TConfParameters::TResult;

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

TConfParameters::TEditor TConfParameters::EditorOf(int id)
{
    if (findNode(kListNodes, id))
        return TEditor::List;
    if (findNode(kMaskNodes, id))
        return TEditor::Mask;
    if (findNode(kHexListNodes, id))
        return TEditor::HexList;
    switch (id) {
    case 303:
    case 311:
    case 322:
    case 323:
    case 324:
    case 332:
    case 334:
    case 335:
    case 336:
    case 338:
    case 349:
        return TEditor::Number;
    case 329:
    case 333:
        return TEditor::Decimal;
    case 304:
    case 305:
        return TEditor::HexByte;
    case 328:
        return TEditor::Format;
    case 342:
    case 343:
    case 345:
        return TEditor::Address;
    case 310:
        return TEditor::Clock;
    default:
        return TEditor::None;
    }
}

TConfParameters::TWrite TConfParameters::WriteOf(int id)
{
    switch (EditorOf(id)) {
    case TEditor::None:
        return TWrite::None;
    case TEditor::Clock:
        return TWrite::SetClock;
    default:
        break;
    }
    if (id == 311)
        return TWrite::FileNumber;
    if (id == 342 || id == 343 || id == 345 || id == 349)
        return TWrite::Network;
    return TWrite::Configuration;
}

TValueList *TConfParameters::ValueListOf(TVKTConf &conf, int id)
{
    if (const TListNode *node = findNode(kListNodes, id))
        return &(conf.*node->List);
    if (const TMaskNode *node = findNode(kMaskNodes, id))
        return &(conf.*node->List);
    return nullptr;
}

QString TConfParameters::EditText(const TVKTConf &c, int id)
{
    if (const TListNode *node = findNode(kListNodes, id))
        return TVKTConf::SelectionText(c.*node->List, c.*node->Field);
    if (const TMaskNode *node = findNode(kMaskNodes, id))
        return maskCodes(c.*node->List, c.*node->Mask).join(QStringLiteral(", "));
    if (const THexListNode *node = findNode(kHexListNodes, id))
        return TVKTConf::HexBytesText(c.*node->Data, c.*node->Count);
    switch (id) {
    case 303:
        return QString::number(c.TIMEOUT);
    case 304:
        return TVKTConf::HexByteText(c.FIRST_END_CHAR);
    case 305:
        return TVKTConf::HexByteText(c.SECOND_END_CHAR);
    case 310:
        return c.DEVICE_CLOCK;
    case 311:
        return QString::number(
            c.FILE_NUMBER.size() == 4 ? qFromLittleEndian<quint32>(c.FILE_NUMBER.constData()) : 0);
    case 322:
        return QString::number(c.MIN_BUF_COUNT);
    case 323:
        return QString::number(c.DEL_BEGIN_COUNT);
    case 324:
        return QString::number(c.DEL_END_COUNT);
    case 328:
        return c.FormatText();
    case 329:
        return c.MultiplierText();
    case 332:
        return QString::number(c.MIN_MASS);
    case 333:
        return c.StabTimeText();
    case 334:
        return QString::number(c.STAB_MIN_FRAME);
    case 335:
        return QString::number(c.ALARM_ON);
    case 336:
        return QString::number(c.ALARM_OFF);
    case 338:
        return QString::number(c.MIN_MASS_BETWEEN_STABLE);
    case 342:
        return TVKTConf::DottedText(c.IP_ADDRESS);
    case 343:
        return TVKTConf::DottedText(c.IP_MASK);
    case 345:
        return TVKTConf::DottedText(c.IP_GATE);
    case 349:
        return TVKTConf::PortText(c.TCP_PORT);
    default:
        return {};
    }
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
    const TMaskNode *node = findNode(kMaskNodes, id);
    if (!node)
        return {EditorOf(id) == TEditor::None ? TError::UnknownNode : TError::NotEditable,
                TWrite::None};
    (conf.*node->Setter)(low, high);
    return {TError::None, TWrite::Configuration};
}

void TConfParameters::MaskFromTicks(const TValueList &list, const QList<bool> &ticked, quint8 &low,
                                    quint8 &high)
{
    low = 0;
    high = 0;
    const int firstByteItems = list.size() < 9 ? int(list.size()) : 8;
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
        return qtTrId("strtxtFrameConfig_013");
    case TError::InvalidAddress:
        return qtTrId("strtxtFormInfo_003").arg(caption);
    }
    return {};
}
