/*
 * Helpers shared by the settings dialogs for filling drop-down lists and checking a TCP address
 * field.
 */
#include "settingswidgets.h"

#include "helper/helpfunctions.h"

#include "config/confparameters.h"
#include "ui/formappmessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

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
    // indexOf gives -1 when the port is absent, which leaves the list with no selection.
    combo->setCurrentIndex(ports.indexOf(current));
}

void SelectByText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

bool AcceptAddressField(QLineEdit *edit, const QString &fieldCaption)
{
    static const QRegularExpression dottedNumbers(QStringLiteral("^[0-9.]*$"));
    const QString text = edit->text().trimmed();
    // Text with anything but digits and dots, such as a host name, is accepted unchecked; empty
    // text and dotted numbers go on to IsValidAddress.
    if (!text.isEmpty() && !dottedNumbers.match(text).hasMatch())
        return true;
    if (TConfParameters::IsValidAddress(text))
        return true;
    ShowError(qtTrId("strtxtFormInfo_003").arg(fieldCaption));
    edit->setFocus();
    edit->selectAll();
    return false;
}
