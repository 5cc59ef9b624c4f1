/*
 * Keeps the program settings in vkt_conf.xml in the program folder through one lazily made
 * manager. LoadSettings copies selected keys from the file into the settings item and the language
 * id, and SaveSettings writes the same keys back. SetLanguage first asks the registered language
 * switch to change the program's language, then records and saves the id. A file that cannot be
 * parsed is renamed aside rather than overwritten.
 */
#include "managerprogsettings.h"

#include "helper/inixml.h"
#include "helper/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Held in a function-level static so that ReleaseInstance can destroy the manager and the next
// Instance can make a new one.
std::unique_ptr<TManagerProgSettings> &instance()
{
    static std::unique_ptr<TManagerProgSettings> i;
    return i;
}

TManagerProgSettings::TLanguageSwitch &languageSwitch()
{
    // A separate static, not part of the manager, so a switch registered before the first
    // Instance, or before ReleaseInstance, stays in place.
    static TManagerProgSettings::TLanguageSwitch s;
    return s;
}
} // namespace

TManagerProgSettings &TManagerProgSettings::Instance()
{
    if (!instance())
        instance().reset(new TManagerProgSettings());
    return *instance();
}

void TManagerProgSettings::ReleaseInstance()
{
    instance().reset();
}

void TManagerProgSettings::SetLanguageSwitch(TLanguageSwitch s)
{
    languageSwitch() = std::move(s);
}

TManagerProgSettings::TManagerProgSettings()
    : FSettingsFileName(TProgramFolder::Path() + QStringLiteral("vkt_conf.xml")),
      FSettings(std::make_unique<TItemProgSettings>())
{
    // Ids run from 1 to 4 in this order, so language id 2 is "English".
    const char *names[] = {"Polski", "English", "Deutsch", "Dutch"};
    for (int i = 0; i < 4; ++i)
        FLanguages.push_back(std::make_unique<TItemDBBase>(i + 1, QString::fromLatin1(names[i])));
}

TResult TManagerProgSettings::LoadSettings()
{
    // A missing file is not an error; the settings keep their current values.
    if (!QFileInfo::exists(FSettingsFileName))
        return TResult::Success();
    const TIniXml ini(FSettingsFileName);
    if (!ini.Error().isEmpty()) {
        // Left where it is, the broken file would fail every later save as well, and what the
        // user changes from now on would be lost. It is kept, never deleted or overwritten.
        const QString fault = ini.Error();
        const QString keptAs = KeptAsName(FSettingsFileName);
        // When the rename fails, the file stays where it is and the message cannot name a kept
        // copy.
        if (!QFile::rename(FSettingsFileName, keptAs))
            return TResult::Failure(tr("The settings file %1 cannot be read: %2")
                                        .arg(QDir::toNativeSeparators(FSettingsFileName), fault));
        return TResult::Failure(
            tr("The settings file %1 cannot be read: %2\n\nIt has been kept as %3, and the "
               "program starts with new settings.")
                .arg(QDir::toNativeSeparators(FSettingsFileName), fault,
                     QFileInfo(keptAs).fileName()));
    }
    // Only these keys are read; data bits, parity, flow control, gate and mask keep the values
    // they had. The quint8 casts keep the low byte of each stored integer.
    TItemProgSettings &s = *FSettings;
    s.DeviceAddress = ini.ReadString(QStringLiteral("TCP_CONF/ADDRESS"));
    s.DevicePort = ini.ReadString(QStringLiteral("TCP_CONF/PORT"));
    s.DeviceIsTcp = ini.ReadBool(QStringLiteral("TCP_CONF/IS_TCP"));
    s.DeviceComPort = ini.ReadString(QStringLiteral("COM_PORT/PORT"));
    s.IdDeviceBaudrate = quint8(ini.ReadInteger(QStringLiteral("COM_PORT/BAUDRATE_ID")));
    s.IdDeviceStopBits = quint8(ini.ReadInteger(QStringLiteral("COM_PORT/STOP_BITS_ID")));
    FLanguageId = ini.ReadInteger(QStringLiteral("GENERAL/LANG"));
    s.DevBIsTcp = ini.ReadBool(QStringLiteral("DEV_B/IS_TCP"));
    s.DevBComPort = ini.ReadString(QStringLiteral("DEV_B/COM_PORT"));
    s.DevBBaudrateId = quint8(ini.ReadInteger(QStringLiteral("DEV_B/BAUDRATE_ID")));
    s.DevBStopBitsId = quint8(ini.ReadInteger(QStringLiteral("DEV_B/STOP_BITS_ID")));
    s.DevBIpAddress = ini.ReadString(QStringLiteral("DEV_B/IP_ADDRESS"));
    s.DevBIpPort = quint16(ini.ReadInteger(QStringLiteral("DEV_B/IP_PORT")));
    return TResult::Success();
}

QString TManagerProgSettings::KeptAsName(const QString &fileName)
{
    QString name = fileName + QStringLiteral(".broken");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = fileName + QStringLiteral(".broken-%1").arg(n);
    return name;
}

TResult TManagerProgSettings::SaveSettings()
{
    TIniXml ini(FSettingsFileName);
    // When the file cannot be opened or parsed, its status is returned and nothing is written.
    if (!ini.Error().isEmpty())
        return ini.Status();
    const TItemProgSettings &s = *FSettings;
    ini.WriteString(QStringLiteral("TCP_CONF/ADDRESS"), s.DeviceAddress);
    ini.WriteString(QStringLiteral("TCP_CONF/PORT"), s.DevicePort);
    ini.WriteBool(QStringLiteral("TCP_CONF/IS_TCP"), s.DeviceIsTcp);
    ini.WriteInteger(QStringLiteral("COM_PORT/BAUDRATE_ID"), s.IdDeviceBaudrate);
    ini.WriteInteger(QStringLiteral("COM_PORT/STOP_BITS_ID"), s.IdDeviceStopBits);
    ini.WriteString(QStringLiteral("COM_PORT/PORT"), s.DeviceComPort);
    ini.WriteInteger(QStringLiteral("GENERAL/LANG"), FLanguageId);
    ini.WriteBool(QStringLiteral("DEV_B/IS_TCP"), s.DevBIsTcp);
    ini.WriteString(QStringLiteral("DEV_B/COM_PORT"), s.DevBComPort);
    ini.WriteInteger(QStringLiteral("DEV_B/BAUDRATE_ID"), s.DevBBaudrateId);
    ini.WriteInteger(QStringLiteral("DEV_B/STOP_BITS_ID"), s.DevBStopBitsId);
    ini.WriteString(QStringLiteral("DEV_B/IP_ADDRESS"), s.DevBIpAddress);
    ini.WriteInteger(QStringLiteral("DEV_B/IP_PORT"), s.DevBIpPort);
    // A failed write leaves the store with its error, which the flush returns.
    return ini.Flush();
}

TResult TManagerProgSettings::SetLanguage(int languageId)
{
    // The switch runs before the id is recorded. The saved id is the one asked for, even if the
    // switch settled on another language.
    if (languageSwitch())
        languageSwitch()(languageId);
    FLanguageId = languageId;
    return SaveSettings();
}
