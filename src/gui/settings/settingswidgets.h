#pragma once

#include "settings/itemprogsettings.h"

class QComboBox;

// Fills a drop-down list with the names of a value list; each item carries its entry, so that
// the item's position equals the entry's Id and a binding can read the Id back.
void FillValueCombo(QComboBox *combo, const TValueList &list);
// Fills a list with the system's serial ports and selects the first named like current (none
// when the system does not report it).
void FillPortCombo(QComboBox *combo, const QString &current);
void SelectByText(QComboBox *combo, const QString &text);
