#include "managerdevsettings.h"

#include "helper/filecheck.h"
#include "helper/inixml.h"
#include "link/framecodec.h"

#include <QFileInfo>

#include <limits>
#include <vector>

namespace {
std::unique_ptr<TManagerDevSettings> gInstance;

// One key of the device settings file. A key either names one byte of a byte-array field or
// reads and writes its field through the two functions. A value in the file must lie within
// [Min, Max]; a selection must also name an entry of its list.
struct TKey
{
    QString Path;
    QByteArray TVKTConf::*Bytes = nullptr;
    int Index = 0;
    qint64 (*Get)(const TVKTConf &) = nullptr;
    void (*Set)(TVKTConf &, qint64) = nullptr;
    qint64 Min = 0;
    qint64 Max = 255;
    TValueList TVKTConf::*List = nullptr;
};

constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

#define VKT_SELECTION(path, field, setter, list)                                                   \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.setter(quint8(v)); }, 0, 255, &TVKTConf::list            \
    }
#define VKT_NUMBER(path, field, setter)                                                            \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.setter(qint32(v)); }, kInt32Min, kInt32Max               \
    }
#define VKT_BYTE(path, field)                                                                      \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.field = quint8(v); }                                     \
    }
#define VKT_COUNT(path, field, setter, size)                                                       \
    TKey                                                                                           \
    {                                                                                              \
        QStringLiteral(path), nullptr, 0, [](const TVKTConf &c) { return qint64(c.field); },       \
            [](TVKTConf &c, qint64 v) { c.setter(int(v)); }, 0, TVKTConf::size                     \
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
// The multiplier's editor takes no more than this either way.
constexpr double kMultiplierLimit = 1e9;
const QStringList kGroups = {QStringLiteral("GENERAL"), QStringLiteral("RELAY"),
                             QStringLiteral("FRAME_SEND"), QStringLiteral("REGISTRATION"),
                             QStringLiteral("ALARM")};

bool hasEntry(const TValueList &list, qint64 id)
{
    for (const auto &entry : list)
        if (entry->Id() == id)
            return true;
    return false;
}

// Every key in the order it is written and read; the multiplier is the one fraction.
const std::vector<TKey> &fileKeys()
{
    static const std::vector<TKey> keys = [] {
        std::vector<TKey> k = {
            VKT_SELECTION("GENERAL/ID_FILE_FORMAT", ID_FILE_FORMAT, SetIdFileFormat,
                          FileFormatList),
            VKT_SELECTION("GENERAL/ID_BAUD_RATE", ID_BAUD_RATE, SetIdBaudRate, BaudRateList),
            VKT_SELECTION("GENERAL/ID_STOP_BITS", ID_STOP_BITS, SetIdStopBits, StopBitsList),
            VKT_SELECTION("GENERAL/ID_MAX_DATA", ID_MAX_DATA, SetIdMaxData, MaxDataList),
            TKey{QStringLiteral("GENERAL/TIMEOUT"), nullptr, 0,
                 [](const TVKTConf &c) { return qint64(c.TIMEOUT); },
                 [](TVKTConf &c, qint64 v) { c.SetTimeout(v); }, 0, 65535},
            VKT_BYTE("GENERAL/FIRST_END_CHAR", FIRST_END_CHAR),
            VKT_BYTE("GENERAL/SECOND_END_CHAR", SECOND_END_CHAR),
            VKT_SELECTION("GENERAL/ID_MAX_FILE", ID_MAX_FILE, SetIdMaxFile, MaxFileList),
            VKT_SELECTION("GENERAL/ID_LIGHT_TIME", ID_LIGHT_TIME, SetIdLightTime, LightTimeList),
            VKT_SELECTION("GENERAL/ID_LIGHT_SAVE_TIME", ID_LIGHT_SAVE_TIME, SetIdLightSaveTime,
                          LightSaveTimeList),
            VKT_SELECTION("GENERAL/ID_BLINK", ID_BLINK, SetIdBlink, BlinkList),
            VKT_SELECTION("RELAY/ID_CONTROL_TIME_1", ID_CONTROL_TIME_1, SetIdControlTime1,
                          ControlTimeList),
            VKT_SELECTION("RELAY/ID_CONTROL_TIME_2", ID_CONTROL_TIME_2, SetIdControlTime2,
                          ControlTimeList),
        };
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_ON_1"), &TVKTConf::TRANS_SCR_ON_1);
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_OFF_1"), &TVKTConf::TRANS_SCR_OFF_1);
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_ON_2"), &TVKTConf::TRANS_SCR_ON_2);
        addMask(k, QStringLiteral("RELAY/TRANS_SCR_OFF_2"), &TVKTConf::TRANS_SCR_OFF_2);
        k.push_back(VKT_SELECTION("GENERAL/SEND_INTERVAL", SEND_INTERVAL, SetSendInterval,
                                  SendIntervalList));
        k.push_back(VKT_SELECTION("GENERAL/TIME_BTW_COPY", TIME_BTW_COPY, SetTimeBtwCopy,
                                  TimeBtwCopyList));
        k.push_back(VKT_COUNT("GENERAL/BFFOR_COUNT", BFFOR_COUNT, SetBfforCount, FrameSendSize));
        addBytes(k, QStringLiteral("FRAME_SEND/FRAME_"), &TVKTConf::FRAME_SEND,
                 TVKTConf::FrameSendSize);
        k.push_back(VKT_BYTE("REGISTRATION/MIN_BUF_COUNT", MIN_BUF_COUNT));
        k.push_back(VKT_COUNT("REGISTRATION/BUF_BEGIN_COUNT", BUF_BEGIN_COUNT, SetBufBeginCount,
                              BufDataSize));
        addBytes(k, QStringLiteral("REGISTRATION/BUF_BEGIN_DATA_"), &TVKTConf::BUF_BEGIN_DATA,
                 TVKTConf::BufDataSize);
        k.push_back(VKT_COUNT("REGISTRATION/BUF_END_COUNT", BUF_END_COUNT, SetBufEndCount,
                              BufDataSize));
        addBytes(k, QStringLiteral("REGISTRATION/BUF_END_DATA_"), &TVKTConf::BUF_END_DATA,
                 TVKTConf::BufDataSize);
        k.push_back(VKT_SELECTION("REGISTRATION/ID_MODE", ID_MODE, SetIdMode, ModeList));
        addBytes(k, QStringLiteral("REGISTRATION/MODE_DATA_"), &TVKTConf::MODE_DATA,
                 TVKTConf::ModeDataSize);
        k.push_back(TKey{kMultiplierKey});
        k.push_back(VKT_SELECTION("REGISTRATION/ID_FILE_REC_TYPE", ID_FILE_REC_TYPE,
                                  SetIdFileRecType, FileRecTypeList));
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

TResult TManagerDevSettings::SaveToFile(const QString &fileName)
{
    TIniXml ini(fileName);
    if (!ini.Error().isEmpty())
        return ini.Status();
    // A file of that name that is something else is not written into.
    if (ini.FileExisted()) {
        const TResult layout = TFileCheck::Layout(ini, kGroups);
        if (!layout)
            return layout;
    }
    const TVKTConf &conf = *FConf;
    for (const TKey &key : fileKeys()) {
        if (key.Path == kMultiplierKey) {
            ini.WriteFloat(key.Path, double(conf.MN_TO_KG));
        } else if (key.Bytes) {
            const QByteArray &bytes = conf.*key.Bytes;
            ini.WriteInteger(key.Path, key.Index < bytes.size() ? quint8(bytes.at(key.Index)) : 0);
        } else {
            ini.WriteInteger(key.Path, int(key.Get(conf)));
        }
    }
    return ini.Flush();
}

TResult TManagerDevSettings::ReadFile(const QString &fileName, std::vector<qint64> &values,
                                      double &multiplier) const
{
    if (!QFileInfo(fileName).isFile())
        return TResult::Failure(tr("The file %1 does not exist.").arg(fileName));
    const TIniXml ini(fileName);
    TResult r = TFileCheck::Layout(ini, kGroups);
    if (!r)
        return r;
    // A key the file lacks reads as 0, as it always has.
    values.clear();
    values.reserve(fileKeys().size());
    multiplier = 0;
    for (const TKey &key : fileKeys()) {
        if (key.Path == kMultiplierKey) {
            r = TFileCheck::Float(ini, key.Path, -kMultiplierLimit, kMultiplierLimit, 0,
                                  multiplier);
            values.push_back(0);
        } else {
            qint64 v = 0;
            r = TFileCheck::Integer(ini, key.Path, key.Min, key.Max, 0, v);
            if (r && key.List && ini.HasKey(key.Path) && !hasEntry(FConf.get()->*key.List, v))
                r = TResult::Failure(tr("The file %1 was refused: %2 holds %3, which is not an "
                                        "entry of its list.")
                                         .arg(fileName, key.Path)
                                         .arg(v));
            values.push_back(v);
        }
        if (!r)
            return r;
    }
    return TResult::Success();
}

TResult TManagerDevSettings::CheckFile(const QString &fileName) const
{
    std::vector<qint64> values;
    double multiplier = 0;
    return ReadFile(fileName, values, multiplier);
}

TResult TManagerDevSettings::LoadFromFile(const QString &fileName)
{
    // Every value is checked before the first one is taken: a refused file changes nothing, so
    // nothing of it can reach the recorder.
    std::vector<qint64> values;
    double multiplier = 0;
    const TResult r = ReadFile(fileName, values, multiplier);
    if (!r)
        return r;
    TVKTConf &conf = *FConf;
    for (size_t i = 0; i < fileKeys().size(); ++i) {
        const TKey &key = fileKeys()[i];
        if (key.Path == kMultiplierKey) {
            conf.SetMnToKg(float(multiplier));
        } else if (key.Bytes) {
            // Masks and byte arrays are stored as they stand: the Checked flags are not touched.
            QByteArray &bytes = conf.*key.Bytes;
            if (bytes.size() <= key.Index)
                bytes.append(QByteArray(key.Index + 1 - bytes.size(), '\0'));
            bytes[key.Index] = char(values[i]);
        } else {
            key.Set(conf, values[i]);
        }
    }
    return TResult::Success();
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
