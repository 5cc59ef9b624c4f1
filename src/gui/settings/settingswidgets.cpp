#include "settingswidgets.h"

#include "helper/helpfunctions.h"

#include <QComboBox>

void FillValueCombo(QComboBox *combo, const TValueList &list)
{
    combo->clear();
    for (const auto &entry : list)
        combo->addItem(entry->Name(), QVariant::fromValue<QObject *>(entry.get()));
}

void FillPortCombo(QComboBox *combo, const QString &current)
{
    QStringList ports;
    THelpFunctions::SerialPortList(&ports);
    combo->clear();
    combo->addItems(ports);
    combo->setCurrentIndex(ports.indexOf(current));
}

void SelectByText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        combo->setCurrentIndex(index);
}
