/*
 * Builds the five choice lists the link dialogs offer and holds the parameters of both links,
 * which refer to list entries by id. SetDefaults and Assign set or copy every parameter, and the
 * Text methods turn a stored id back into its shown name through NameOf.
 */
#include "itemprogsettings.h"

namespace {
// Replaces the list's contents. Ids follow the order given, starting at 0, so in BaudRates
// "Custom" is 0 and "9600" is 7.
void fill(TValueList &list, std::initializer_list<const char *> names)
{
    list.clear();
    int id = 0;
    for (const char *n : names)
        list.push_back(std::make_unique<TItemDBBase>(id++, QString::fromLatin1(n)));
}
} // namespace

TItemProgSettings::TItemProgSettings(QObject *parent) : TItemDBBase(parent)
{
    // The defaults match the in-class initialisers. The value lists are filled afterwards, and
    // SetDefaults never touches them.
    SetDefaults();
    fill(BaudRates, {"Custom", "110", "300", "600", "1200", "2400", "4800", "9600", "14400",
                     "19200", "38400", "56000", "57600", "115200", "128000", "256000"});
    fill(DataBitsList, {"5", "6", "7", "8"});
    fill(StopBitsList, {"1", "1.5", "2"});
    fill(ParityList, {"None", "Odd", "Even", "Mark", "Space"});
    fill(FlowControlList, {"Hardware", "Software", "None", "Custom"});
}

void TItemProgSettings::SetDefaults()
{
    DeviceComPort.clear();
    // Traced through the lists built in the constructor: baud id 7 is "9600", data bits id 3 is
    // "8", parity 0 is "None", stop bits 0 is "1" and flow control 2 is "None".
    IdDeviceBaudrate = 7;
    IdDeviceDataBits = 3;
    IdDeviceParity = 0;
    IdDeviceStopBits = 0;
    IdDeviceFlowControl = 2;
    DeviceAddress.clear();
    DevicePort.clear();
    DeviceIsTcp = false;
    DevBIsTcp = false;
    DevBComPort.clear();
    DevBBaudrateId = 7;
    DevBStopBitsId = 0;
    DevBIpAddress.clear();
    DevBIpGate.clear();
    DevBIpMask.clear();
    DevBIpPort = 4001;
}

void TItemProgSettings::Assign(const TItemProgSettings &s)
{
    AssignBase(s);
    DeviceComPort = s.DeviceComPort;
    IdDeviceBaudrate = s.IdDeviceBaudrate;
    IdDeviceDataBits = s.IdDeviceDataBits;
    IdDeviceParity = s.IdDeviceParity;
    IdDeviceStopBits = s.IdDeviceStopBits;
    IdDeviceFlowControl = s.IdDeviceFlowControl;
    DeviceAddress = s.DeviceAddress;
    DevicePort = s.DevicePort;
    DeviceIsTcp = s.DeviceIsTcp;
    DevBIsTcp = s.DevBIsTcp;
    DevBComPort = s.DevBComPort;
    DevBBaudrateId = s.DevBBaudrateId;
    DevBStopBitsId = s.DevBStopBitsId;
    DevBIpAddress = s.DevBIpAddress;
    DevBIpGate = s.DevBIpGate;
    DevBIpMask = s.DevBIpMask;
    DevBIpPort = s.DevBIpPort;
}

QString TItemProgSettings::NameOf(const TValueList &list, int id)
{
    // Searches by Id, not by position. An id with no entry, such as 20 in BaudRates, gives empty
    // text.
    for (const auto &e : list) {
        if (e->Id() == id)
            return e->Name();
    }
    return {};
}

QString TItemProgSettings::DeviceBaudRateText() const
{
    return NameOf(BaudRates, IdDeviceBaudrate);
}

QString TItemProgSettings::DeviceStopBitsText() const
{
    return NameOf(StopBitsList, IdDeviceStopBits);
}

QString TItemProgSettings::DevBBaudRateText() const
{
    return NameOf(BaudRates, DevBBaudrateId);
}

QString TItemProgSettings::DevBStopBitsText() const
{
    return NameOf(StopBitsList, DevBStopBitsId);
}
