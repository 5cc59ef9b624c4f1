#include "managerdevsettings.h"

#include "helper/errorreport.h"
#include "helper/inixml.h"
#include "link/framecodec.h"

#include <QFileInfo>

#include <vector>

namespace {
std::unique_ptr<TManagerDevSettings> gInstance;

// One key of the device settings file. A key either names one byte of a byte-array field or
// reads and writes its field through the two functions.
struct TKey
{
    QString Path;
    QByteArray TVKTConf::*Bytes = nullptr;
    int Index = 0;
    qint64 (*Get)(const TVKTConf &) = nullptr;
    void (*Set)(TVKTConf &, qint64) = nullptr;
};

#define VKT_SELECTION(path, field, setter)                                                         \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.setter(quint8(v)); }                                     \
    }
#define VKT_NUMBER(path, field, setter)                                                            \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.setter(qint32(v)); }                                     \
    }
#define VKT_BYTE(path, field)                                                                      \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.field = quint8(v); }                                     \
    }
// Counts are kept within their arrays whatever the file holds.
#define VKT_COUNT(path, field, setter)                                                             \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.setter(int(v)); }                                        \
    }

void addBytes(std::vector<TKey> &keys, const QString &prefix, QByteArray TVKTConf::*field,
              int count)
{
    for (int i = 0; i < count; ++i)
        keys.push_back({prefix + QString::number(i), field, i, nullptr, nullptr});
}

void addMask(std::vector<TKey> &keys, const QString &prefix, QByteArray TVKTConf::*field)
{
    keys.push_back({prefix + QStringLiteral("_L"), field, 0, nullptr, nullptr});
    keys.push_back({prefix + QStringLiteral("_H"), field, 1, nullptr, nullptr});
}

const QString kMultiplierKey = QStringLiteral("REGISTRATION/MN_TO_KG");

// Every key in the order it is written and read; the multiplier is the one fraction.
const std::vector<TKey> &fileKeys()
{
    static const std::vector<TKey> keys = [] {
        std::vector<TKey> k = {
            VKT_SELECTION("GENERAL/ID_FILE_FORMAT", ID_FILE_FORMAT, SetIdFileFormat),
            VKT_SELECTION("GENERAL/ID_BAUD_RATE", ID_BAUD_RATE, SetIdBaudRate),
            VKT_SELECTION("GENERAL/ID_STOP_BITS", ID_STOP_BITS, SetIdStopBits),
            VKT_SELECTION("GENERAL/ID_MAX_DATA", ID_MAX_DATA, SetIdMaxData),
            TKey{QStringLiteral("GENERAL/TIMEOUT"), nullptr, 0,
                 [](const TVKTConf &c) { return qint64(c.TIMEOUT); },
                 [](TVKTConf &c, qint64 v) { c.SetTimeout(v); }},
            VKT_BYTE("GENERAL/FIRST_END_CHAR", FIRST_END_CHAR),
            VKT_BYTE("GENERAL/SECOND_END_CHAR", SECOND_END_CHAR),
            VKT_SELECTION("GENERAL/ID_MAX_FILE", ID_MAX_FILE, SetIdMaxFile),
            VKT_SELECTION("GENERAL/ID_LIGHT_TIME", ID_LIGHT_TIME, SetIdLightTime),
            VKT_SELECTION("GENERAL/ID_LIGHT_SAVE_TIME", ID_LIGHT_SAVE_TIME, SetIdLightSaveTime),
            VKT_SELECTION("GENERAL/ID_BLINK", ID_BLINK, SetIdBlink),
            VKT_SELECTION("RELAY/ID_CONTROL_TIME_1", ID_CONTROL_TIME_1, SetIdControlTime1),
            VKT_SELECTION("RELAY/ID_CONTROL_TIME_2", ID_CONTROL_TIME_2, SetIdControlTime2),
        };
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_ON_1"), &TVKTConf::TRANS_SCR_ON_1);
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_OFF_1"), &TVKTConf::TRANS_SCR_OFF_1);
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_ON_2"), &TVKTConf::TRANS_SCR_ON_2);
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_OFF_2"), &TVKTConf::TRANS_SCR_OFF_2);
        k.push_back(VKT_SELECTION("GENERAL/SEND_INTERVAL", SEND_INTERVAL, SetSendInterval));
        k.push_back(VKT_SELECTION("GENERAL/TIME_BTW_COPY", TIME_BTW_COPY, SetTimeBtwCopy));
        k.push_back(VKT_COUNT("GENERAL/BFFOR_COUNT", BFFOR_COUNT, SetBfforCount));
        addBytes(k, QStringLiteral("FRAME_SEND/FRAME_"), &TVKTConf::FRAME_SEND,
                 TVKTConf::FrameSendSize);
        k.push_back(VKT_BYTE("REGISTRATION/MIN_BUF_COUNT", MIN_BUF_COUNT));
        k.push_back(VKT_COUNT("REGISTRATION/BUF_BEGIN_COUNT", BUF_BEGIN_COUNT, SetBufBeginCount));
        addBytes(k, QStringLiteral("REGISTRATION/BUF_BEGIN_DATA_"), &TVKTConf::BUF_BEGIN_DATA,
                 TVKTConf::BufDataSize);
        k.push_back(VKT_COUNT("REGISTRATION/BUF_END_COUNT", BUF_END_COUNT, SetBufEndCount));
        addBytes(k, QStringLiteral("REGISTRATION/BUF_END_DATA_"), &TVKTConf::BUF_END_DATA,
                 TVKTConf::BufDataSize);
        k.push_back(VKT_SELECTION("REGISTRATION/ID_MODE", ID_MODE, SetIdMode));
        addBytes(k, QStringLiteral("REGISTRATION/MODE_DATA_"), &TVKTConf::MODE_DATA,
                 TVKTConf::ModeDataSize);
        k.push_back(TKey{kMultiplierKey});
        k.push_back(
            VKT_SELECTION("REGISTRATION/ID_FILE_REC_TYPE", ID_FILE_REC_TYPE, SetIdFileRecType));
        addBytes(k, QStringLiteral("REGISTRATION/ADD_TAG_"), &TVKTConf::ADD_TAG, 2);
        k.push_back(VKT_NUMBER("REGISTRATION/MIN_MASS", MIN_MASS, SetMinMass));
        k.push_back(VKT_BYTE("REGISTRATION/STAB_TIME", STAB_TIME));
        k.push_back(VKT_BYTE("REGISTRATION/STAB_MIN_FRAME", STAB_MIN_FRAME));
        k.push_back(VKT_BYTE("REGISTRATION/DEL_BEGIN_COUNT", DEL_BEGIN_COUNT));
        k.push_back(VKT_BYTE("REGISTRATION/DEL_END_COUNT", DEL_END_COUNT));
        k.push_back(VKT_NUMBER("REGISTRATION/MIN_MASS_BETWEEN_STABLE", MIN_MASS_BETWEEN_STABLE,
                               SetMinMassBetweenStable));
        k.push_back(VKT_NUMBER("ALARM/ON", ALARM_ON, SetAlarmOn));
        k.push_back(VKT_NUMBER("ALARM/OFF", ALARM_OFF, SetAlarmOff));
        return k;
    }();
    return keys;
}

#undef VKT_SELECTION
#undef VKT_NUMBER
#undef VKT_BYTE
#undef VKT_COUNT
} // namespace

TManagerDevSettings &TManagerDevSettings::Instance()
{
    if (!gInstance)
        gInstance.reset(new TManagerDevSettings());
    return *gInstance;
}

void TManagerDevSettings::ReleaseInstance()
{
    gInstance.reset();
}

TManagerDevSettings::TManagerDevSettings() : FConf(std::make_unique<TVKTConf>())
{
    FRequests = {TFrameCodec::ProgramIdentificationRequest(),
                 TFrameCodec::BootloaderIdentificationRequest(),
                 TFrameCodec::SerialNumberRequest(),
                 TFrameCodec::ReadClockRequest(),
                 TFrameCodec::ReadFileNumberRequest(),
                 TFrameCodec::ReadConfigurationRequest(),
                 TFrameCodec::ReadNetworkRequest()};
}

bool TManagerDevSettings::SaveToFile(const QString &fileName)
{
    TIniXml ini(fileName);
    bool ok = ini.Error().isEmpty() && !ini.NotReady();
    const TVKTConf &conf = *FConf;
    for (const TKey &key : fileKeys()) {
        if (!ok)
            break;
        if (key.Path == kMultiplierKey) {
            ok = ini.WriteFloat(key.Path, double(conf.MN_TO_KG));
        } else if (key.Bytes) {
            const QByteArray &bytes = conf.*key.Bytes;
            ok = ini.WriteInteger(key.Path,
                                  key.Index < bytes.size() ? quint8(bytes.at(key.Index)) : 0);
        } else {
            ok = ini.WriteInteger(key.Path, int(key.Get(conf)));
        }
    }
    if (ok)
        ok = ini.Flush();
    if (!ok) {
        const QString error = ini.Error();
        TErrorReport::ReportError(
            error.isEmpty() ? QStringLiteral("%1 could not be written").arg(fileName) : error);
    }
    return ok;
}

bool TManagerDevSettings::LoadFromFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return false;
    TIniXml ini(fileName);
    if (!ini.Error().isEmpty() || ini.NotReady()) {
        TErrorReport::ReportError(ini.Error().isEmpty()
                                      ? QStringLiteral("%1 could not be read").arg(fileName)
                                      : ini.Error());
        return false;
    }
    TVKTConf &conf = *FConf;
    for (const TKey &key : fileKeys()) {
        if (key.Path == kMultiplierKey) {
            conf.SetMnToKg(float(ini.ReadFloat(key.Path)));
            continue;
        }
        const int value = ini.ReadInteger(key.Path);
        if (!ini.Error().isEmpty())
            break;
        if (key.Bytes) {
            // Masks and byte arrays are stored as they stand: the Checked flags are not touched.
            QByteArray &bytes = conf.*key.Bytes;
            if (bytes.size() <= key.Index)
                bytes.append(QByteArray(key.Index + 1 - bytes.size(), '\0'));
            bytes[key.Index] = char(value & 0xFF);
        } else {
            key.Set(conf, value);
        }
    }
    if (!ini.Error().isEmpty()) {
        TErrorReport::ReportError(ini.Error());
        return false;
    }
    return true;
}

void TManagerDevSettings::ResetDefaults()
{
    FConf->ResetDefaults();
}

void TManagerDevSettings::ResetNetworkDefaults()
{
    FConf->ResetNetworkDefaults();
}

void TManagerDevSettings::BuildTree(int versionNumber)
{
    FStructure.BuildTree(versionNumber);
}

void TManagerDevSettings::UpdateTreeTexts()
{
    FStructure.UpdateTreeTexts(*FConf, FInfo);
}
