/*
 * Keeps an item's Id, Name and state flag, and marks the item both modified and changed whenever a
 * setter receives a value that differs from the stored one. AssignBase copies those fields, both
 * stamps, both numbers and the modified mark from another item, but not Code, Value, Data, Checked
 * or the changed mark.
 */
#include "itemdbbase.h"

// Both stamps start at the construction time, the second copied from the first, so a new item's
// two stamps are equal.
TItemDBBase::TItemDBBase(QObject *parent)
    : TBaseControlBind(parent), FirstStamp(QDateTime::currentDateTime()),
      SecondStamp(FirstStamp)
{
}

TItemDBBase::TItemDBBase(int id, const QString &name, QObject *parent) : TItemDBBase(parent)
{
    FId = id;
    FName = name;
}

void TItemDBBase::MarkChanged()
{
    FModified = true;
    FChanged = true;
}

void TItemDBBase::SetId(int id)
{
    if (id == FId)
        return;
    FId = id;
    MarkChanged();
}

void TItemDBBase::SetName(const QString &name)
{
    // Blanks around the new name do not make it different, but a different name is kept as typed.
    if (name.trimmed() == FName)
        return;
    FName = name;
    MarkChanged();
}

void TItemDBBase::SetState(bool state)
{
    if (state == FState)
        return;
    FState = state;
    MarkChanged();
}

void TItemDBBase::AssignBase(const TItemDBBase &source)
{
    FId = source.FId;
    FName = source.FName;
    FState = source.FState;
    FirstStamp = source.FirstStamp;
    FirstNumber = source.FirstNumber;
    SecondStamp = source.SecondStamp;
    SecondNumber = source.SecondNumber;
    FModified = source.FModified;
}
