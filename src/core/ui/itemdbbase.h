#pragma once

#include "basecontrolbind.h"

#include <QByteArray>
#include <QDateTime>

// Base of every settings item and value-list entry: a numeric Id, a Name, and for the recorder
// configuration's value lists a Code, a Value, device bytes in Data and a Checked mark.
class TItemDBBase : public TBaseControlBind
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
public:
    explicit TItemDBBase(QObject *parent = nullptr);
    TItemDBBase(int id, const QString &name, QObject *parent = nullptr);

    int Id() const { return FId; }
    virtual void SetId(int id);
    QString Name() const { return FName; }
    virtual void SetName(const QString &name);
    bool State() const { return FState; }
    virtual void SetState(bool state);

    QString Code;
    int Value = 0;
    QByteArray Data;
    bool Checked = false;

    QDateTime FirstStamp;
    int FirstNumber = 0;
    QDateTime SecondStamp;
    int SecondNumber = 0;

    bool Modified() const { return FModified; }
    bool Changed() const { return FChanged; }
    void SetDataLength(int length) { Data.resize(length); }

    // Copies Id, Name, the state flag, both stamps, both numbers and the modified mark.
    void AssignBase(const TItemDBBase &source);

protected:
    void MarkChanged();

private:
    int FId = 0;
    QString FName;
    bool FState = false;
    bool FModified = true;
    bool FChanged = false;
};
