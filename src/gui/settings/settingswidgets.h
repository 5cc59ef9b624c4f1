#pragma once

#include "settings/itemprogsettings.h"

class QComboBox;
class QLineEdit;

// Fills a drop-down list with the names of a value list; each item carries its entry, so that
// the item's position equals the entry's Id and a binding can read the Id back.
void FillValueCombo(QComboBox *combo, const TValueList &list);
// Fills a list with the system's serial ports and selects the first named like current (none
// when the system does not report it).
void FillPortCombo(QComboBox *combo, const QString &current);
void SelectByText(QComboBox *combo, const QString &text);
// An address field of a link that uses TCP: a dotted number address that is not a valid IPv4
// address (192.168.1.300) is refused with the parameter editor's message, and the field gets the
// focus. Host names are left to the connection. True when the field may be taken.
bool AcceptAddressField(QLineEdit *edit, const QString &fieldCaption);
