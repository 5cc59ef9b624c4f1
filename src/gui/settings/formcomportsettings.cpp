/*
 * Dialog for the recorder link: serial port, baud rate and stop bits, or a TCP address and port,
 * with the TCP check box enabling one group and disabling the other. The constructor fills the
 * lists and selects the values of the settings in force. OK checks the address when TCP is chosen,
 * copies every field into the settings in force and saves them. Execute keeps one instance open at
 * a time.
 */
#include "formcomportsettings.h"

#include "helper/helpfunctions.h"
#include "settingswidgets.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

TFormComPortSettings::TFormComPortSettings(QWidget *parent)
    : QDialog(parent), FWorking(std::make_unique<TItemProgSettings>())
{
    setObjectName(QStringLiteral("FormComPortSettings"));
    // A reference to the live settings, read for the initial selections; OK writes into this same
    // object.
    TItemProgSettings &inForce = TManagerProgSettings::Instance().Settings();

    CmbCOMPort = new QComboBox(this);
    cmbDevBBaudRate = new QComboBox(this);
    cmbDevBStopBits = new QComboBox(this);
    // The lists come from the working copy's value lists, so an item's position is the Id that OK
    // stores.
    FillValueCombo(cmbDevBBaudRate, FWorking->BaudRates);
    FillValueCombo(cmbDevBStopBits, FWorking->StopBitsList);
    chbIsTcp = new QCheckBox(this);
    edtAddress = new QLineEdit(this);
    sePort = new QSpinBox(this);
    sePort->setRange(1, 65535);
    btnOk = new QPushButton(this);
    btnCancel = new QPushButton(this);
    btnOk->setDefault(true);

    FLblPort = new QLabel(this);
    FLblBaud = new QLabel(this);
    FLblStop = new QLabel(this);
    FLblAddress = new QLabel(this);
    FLblTcpPort = new QLabel(this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(FLblPort, 0, 0);
    grid->addWidget(CmbCOMPort, 0, 1);
    grid->addWidget(FLblBaud, 1, 0);
    grid->addWidget(cmbDevBBaudRate, 1, 1);
    grid->addWidget(FLblStop, 2, 0);
    grid->addWidget(cmbDevBStopBits, 2, 1);
    grid->addWidget(chbIsTcp, 3, 0, 1, 2);
    grid->addWidget(FLblAddress, 4, 0);
    grid->addWidget(edtAddress, 4, 1);
    grid->addWidget(FLblTcpPort, 5, 0);
    grid->addWidget(sePort, 5, 1);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    FLblPort->setBuddy(CmbCOMPort);
    FLblBaud->setBuddy(cmbDevBBaudRate);
    FLblStop->setBuddy(cmbDevBStopBits);
    FLblAddress->setBuddy(edtAddress);
    FLblTcpPort->setBuddy(sePort);

    // The working copy takes the settings in force before the three TCP widgets are bound to it.
    FWorking->Assign(inForce);
    FWorking->Bind(chbIsTcp, QStringLiteral("DeviceIsTcp"));
    FWorking->Bind(edtAddress, QStringLiteral("DeviceAddress"));
    FWorking->Bind(sePort, QStringLiteral("DevicePort"));

    FillPortCombo(CmbCOMPort, inForce.DeviceComPort);
    SelectByText(cmbDevBBaudRate, inForce.DeviceBaudRateText());
    SelectByText(cmbDevBStopBits, inForce.DeviceStopBitsText());
    // Called once so the enabled state matches the check box before any toggle.
    ApplyTcpRule();

    connect(chbIsTcp, &QCheckBox::toggled, this, &TFormComPortSettings::ApplyTcpRule);
    connect(btnOk, &QPushButton::clicked, this, &TFormComPortSettings::akcOkExecute);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
    setMinimumWidth(320);
}

TFormComPortSettings::~TFormComPortSettings() = default;

bool TFormComPortSettings::Execute(QWidget *parent)
{
    // This is null again once the closed dialog has deleted itself, so a later call opens a new
    // one; a call while it is open brings it forward and returns false.
    static QPointer<TFormComPortSettings> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *dialog = new TFormComPortSettings(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    open = dialog;
    return dialog->exec() == QDialog::Accepted;
}

void TFormComPortSettings::ApplyTcpRule()
{
    const bool tcp = chbIsTcp->isChecked();
    CmbCOMPort->setEnabled(!tcp);
    cmbDevBBaudRate->setEnabled(!tcp);
    cmbDevBStopBits->setEnabled(!tcp);
    edtAddress->setEnabled(tcp);
    sePort->setEnabled(tcp);
}

void TFormComPortSettings::akcOkExecute()
{
    // The address is checked only for a TCP link; a refused address keeps the dialog open with the
    // field focused.
    if (chbIsTcp->isChecked() && !AcceptAddressField(edtAddress, tr("IP Address")))
        return;
    TManagerProgSettings &manager = TManagerProgSettings::Instance();
    TItemProgSettings &s = manager.Settings();
    s.DeviceComPort = CmbCOMPort->currentText();
    // A list with no selection (-1) is stored as Id 0.
    s.IdDeviceBaudrate = quint8(qMax(0, cmbDevBBaudRate->currentIndex()));
    s.IdDeviceStopBits = quint8(qMax(0, cmbDevBStopBits->currentIndex()));
    s.DeviceAddress = edtAddress->text();
    // cleanText gives the number without any prefix or suffix.
    s.DevicePort = sePort->cleanText();
    s.DeviceIsTcp = chbIsTcp->isChecked();
    // A failed save is reported, but the dialog still closes as accepted and the values stay in
    // the settings in force.
    const TResult saved = manager.SaveSettings();
    if (!saved)
        ShowError(saved.Message());
    accept();
}

void TFormComPortSettings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormComPortSettings::RetranslateUi()
{
    setWindowTitle(tr("COM port"));
    FLblPort->setText(tr("Port:"));
    FLblBaud->setText(tr("Baud rate"));
    FLblStop->setText(tr("Stop bits"));
    FLblAddress->setText(tr("IP Address"));
    FLblTcpPort->setText(tr("TCP Port"));
    chbIsTcp->setText(tr("TCP connection"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}
