/*
 * Declares the parameters of the main link (Device...) and of the second link (DevB...) as a
 * property object, together with the choice lists whose ids those parameters hold. The ids are
 * stored as quint8 and the IP port as quint16, but private accessors expose them to the property
 * system as int, so a bound field can write a plain integer. The Text methods and NameOf map the
 * ids back to list names.
 */
#pragma once

#include "ui/itemdbbase.h"

#include <memory>
#include <vector>

using TValueList = std::vector<std::unique_ptr<TItemDBBase>>;

// The link parameters of both recorder links. The dialogs bind to these properties by name.
class TItemProgSettings final : public TItemDBBase
{
    Q_OBJECT
    Q_PROPERTY(QString DeviceComPort MEMBER DeviceComPort)
    Q_PROPERTY(int IdDeviceBaudrate READ GetIdDeviceBaudrate WRITE SetIdDeviceBaudrate)
    Q_PROPERTY(int IdDeviceDataBits READ GetIdDeviceDataBits WRITE SetIdDeviceDataBits)
    Q_PROPERTY(int IdDeviceParity READ GetIdDeviceParity WRITE SetIdDeviceParity)
    Q_PROPERTY(int IdDeviceStopBits READ GetIdDeviceStopBits WRITE SetIdDeviceStopBits)
    Q_PROPERTY(int IdDeviceFlowControl READ GetIdDeviceFlowControl WRITE SetIdDeviceFlowControl)
    Q_PROPERTY(QString DeviceAddress MEMBER DeviceAddress)
    Q_PROPERTY(QString DevicePort MEMBER DevicePort)
    Q_PROPERTY(bool DeviceIsTcp MEMBER DeviceIsTcp)
    Q_PROPERTY(bool DevBIsTcp MEMBER DevBIsTcp)
    Q_PROPERTY(QString DevBComPort MEMBER DevBComPort)
    Q_PROPERTY(int DevBBaudrateId READ GetDevBBaudrateId WRITE SetDevBBaudrateId)
    Q_PROPERTY(int DevBStopBitsId READ GetDevBStopBitsId WRITE SetDevBStopBitsId)
    Q_PROPERTY(QString DevBIpAddress MEMBER DevBIpAddress)
    Q_PROPERTY(QString DevBIpGate MEMBER DevBIpGate)
    Q_PROPERTY(QString DevBIpMask MEMBER DevBIpMask)
    Q_PROPERTY(int DevBIpPort READ GetDevBIpPort WRITE SetDevBIpPort)
public:
    explicit TItemProgSettings(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TItemProgSettings)

    void SetDefaults();
    // Copies the base fields and every setting; the value lists stay as they are.
    void Assign(const TItemProgSettings &source);

    QString DeviceBaudRateText() const;
    QString DeviceStopBitsText() const;
    QString DevBBaudRateText() const;
    QString DevBStopBitsText() const;
    // Gives the name of the entry with that id, or empty text when there is none. Being static, it
    // works on any TValueList.
    static QString NameOf(const TValueList &list, int id);

    QString DeviceComPort;
    // Each id must match an entry's Id in its list, or the matching Text method returns empty
    // text.
    quint8 IdDeviceBaudrate = 7;
    quint8 IdDeviceDataBits = 3;
    quint8 IdDeviceParity = 0;
    quint8 IdDeviceStopBits = 0;
    quint8 IdDeviceFlowControl = 2;
    QString DeviceAddress;
    QString DevicePort;
    bool DeviceIsTcp = false;
    // Owned through unique_ptr, so each settings object holds its own entries. Ids start at 0 in
    // the order the entries were filled.
    TValueList BaudRates;
    TValueList DataBitsList;
    TValueList StopBitsList;
    TValueList ParityList;
    TValueList FlowControlList;
    bool DevBIsTcp = false;
    QString DevBComPort;
    quint8 DevBBaudrateId = 7;
    quint8 DevBStopBitsId = 0;
    QString DevBIpAddress;
    QString DevBIpGate;
    QString DevBIpMask;
    // Only the second link keeps its port as a number; the main link keeps its port as text in
    // DevicePort.
    quint16 DevBIpPort = 4001;

private:
    int GetIdDeviceBaudrate() const { return IdDeviceBaudrate; }
    // The property setters keep only the low byte, so writing 263 stores 7. No check is made
    // against the lists.
    void SetIdDeviceBaudrate(int v) { IdDeviceBaudrate = quint8(v); }
    int GetIdDeviceDataBits() const { return IdDeviceDataBits; }
    void SetIdDeviceDataBits(int v) { IdDeviceDataBits = quint8(v); }
    int GetIdDeviceParity() const { return IdDeviceParity; }
    void SetIdDeviceParity(int v) { IdDeviceParity = quint8(v); }
    int GetIdDeviceStopBits() const { return IdDeviceStopBits; }
    void SetIdDeviceStopBits(int v) { IdDeviceStopBits = quint8(v); }
    int GetIdDeviceFlowControl() const { return IdDeviceFlowControl; }
    void SetIdDeviceFlowControl(int v) { IdDeviceFlowControl = quint8(v); }
    int GetDevBBaudrateId() const { return DevBBaudrateId; }
    void SetDevBBaudrateId(int v) { DevBBaudrateId = quint8(v); }
    int GetDevBStopBitsId() const { return DevBStopBitsId; }
    void SetDevBStopBitsId(int v) { DevBStopBitsId = quint8(v); }
    int GetDevBIpPort() const { return DevBIpPort; }
    // Keeps only the low 16 bits, so writing 70000 stores 4464.
    void SetDevBIpPort(int v) { DevBIpPort = quint16(v); }
};
