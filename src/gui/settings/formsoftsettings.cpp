/*
 * Dialog for the device B link, laid out on one tab as a network group and a COM port group. Every
 * field edits a working copy of the settings in force, through bindings or, for the port list, a
 * signal handler. Only OK copies that working copy back and saves it, so Cancel leaves the
 * settings in force untouched. Execute keeps one instance open at a time.
 */
#include "formsoftsettings.h"

#include "settingswidgets.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFormSoftSettings::TFormSoftSettings(QWidget *parent)
    : QDialog(parent), FWorking(std::make_unique<TItemProgSettings>())
{
    setObjectName(QStringLiteral("FormSoftSettings"));
    FWorking->Assign(TManagerProgSettings::Instance().Settings());

    FTabs = new QTabWidget(this);
    auto *page = new QWidget(FTabs);
    FTabs->addTab(page, QString());

    FNetwork = new QGroupBox(page);
    chbDevBIsTCP = new QCheckBox(FNetwork);
    edtDevBIpAddress = new QLineEdit(FNetwork);
    seDevBIpPort = new QSpinBox(FNetwork);
    seDevBIpPort->setRange(1, 65535);
    FNetworkForm = new QFormLayout(FNetwork);
    FNetworkForm->addRow(chbDevBIsTCP);
    // The row labels are not kept in members; RetranslateUi finds them again through
    // labelForField.
    FNetworkForm->addRow(new QLabel(FNetwork), edtDevBIpAddress);
    FNetworkForm->addRow(new QLabel(FNetwork), seDevBIpPort);

    FCom = new QGroupBox(page);
    CmbDevBComPort = new QComboBox(FCom);
    cmbDevBBaudRate = new QComboBox(FCom);
    cmbDevBStopBits = new QComboBox(FCom);
    FComForm = new QFormLayout(FCom);
    FComForm->addRow(new QLabel(FCom), CmbDevBComPort);
    FComForm->addRow(new QLabel(FCom), cmbDevBBaudRate);
    FComForm->addRow(new QLabel(FCom), cmbDevBStopBits);

    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(FNetwork);
    pageLayout->addWidget(FCom);
    pageLayout->addStretch();

    btnOk = new QPushButton(this);
    btnCancel = new QPushButton(this);
    btnOk->setDefault(true);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FTabs);
    layout->addLayout(buttons);

    FillValueCombo(cmbDevBBaudRate, FWorking->BaudRates);
    FillValueCombo(cmbDevBStopBits, FWorking->StopBitsList);
    FWorking->Bind(chbDevBIsTCP, QStringLiteral("DevBIsTcp"));
    FWorking->Bind(edtDevBIpAddress, QStringLiteral("DevBIpAddress"));
    FWorking->Bind(seDevBIpPort, QStringLiteral("DevBIpPort"));
    FWorking->Bind(cmbDevBBaudRate, QStringLiteral("DevBBaudrateId"));
    FWorking->Bind(cmbDevBStopBits, QStringLiteral("DevBStopBitsId"));
    // The list is filled before the handler below is connected, so its own index changes do not
    // reach the working copy: a stored port the system does not report shows as no selection but
    // is kept until the user picks another.
    FillPortCombo(CmbDevBComPort, FWorking->DevBComPort);
    connect(CmbDevBComPort, &QComboBox::currentIndexChanged, this, [this](int index) {
        // No selection stores an empty port name.
        FWorking->DevBComPort = index >= 0 ? CmbDevBComPort->itemText(index) : QString();
    });
    connect(chbDevBIsTCP, &QCheckBox::toggled, this, &TFormSoftSettings::ApplyTcpRule);
    connect(btnOk, &QPushButton::clicked, this, &TFormSoftSettings::actOkExecute);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the enabled state for the check box's initial value, before any toggle.
    ApplyTcpRule();
    RetranslateUi();
    setMinimumWidth(380);
}

void TFormSoftSettings::RetranslateUi()
{
    setWindowTitle(tr("Program configuration"));
    FTabs->setTabText(0, tr("Additional ports configuration"));
    FNetwork->setTitle(tr(" Network Settings "));
    chbDevBIsTCP->setText(tr("TCP connection"));
    // qobject_cast would give null for a label of another type; the constructor puts a QLabel in
    // each of these rows.
    qobject_cast<QLabel *>(FNetworkForm->labelForField(edtDevBIpAddress))->setText(tr("IP Address"));
    qobject_cast<QLabel *>(FNetworkForm->labelForField(seDevBIpPort))->setText(tr("TCP Port"));
    FCom->setTitle(tr(" Com Port Settings "));
    qobject_cast<QLabel *>(FComForm->labelForField(CmbDevBComPort))->setText(tr("Port:"));
    qobject_cast<QLabel *>(FComForm->labelForField(cmbDevBBaudRate))->setText(tr("Baudrate"));
    qobject_cast<QLabel *>(FComForm->labelForField(cmbDevBStopBits))->setText(tr("Stop Bits"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormSoftSettings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

TFormSoftSettings::~TFormSoftSettings()
{
    // The destructor body is the last point where both the working copy and the widgets exist:
    // FWorking is destroyed next, before QWidget's destructor deletes the child widgets.
    for (QObject *field : {static_cast<QObject *>(chbDevBIsTCP),
                           static_cast<QObject *>(edtDevBIpAddress),
                           static_cast<QObject *>(seDevBIpPort),
                           static_cast<QObject *>(cmbDevBBaudRate),
                           static_cast<QObject *>(cmbDevBStopBits)})
        FWorking->Unbind(field);
}

bool TFormSoftSettings::Execute(QWidget *parent)
{
    // This is null again once the closed dialog has deleted itself; while it is open a second call
    // only raises it and returns false.
    static QPointer<TFormSoftSettings> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *dialog = new TFormSoftSettings(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    open = dialog;
    return dialog->exec() == QDialog::Accepted;
}

void TFormSoftSettings::ApplyTcpRule()
{
    const bool tcp = chbDevBIsTCP->isChecked();
    edtDevBIpAddress->setEnabled(tcp);
    seDevBIpPort->setEnabled(tcp);
    CmbDevBComPort->setEnabled(!tcp);
    cmbDevBBaudRate->setEnabled(!tcp);
    cmbDevBStopBits->setEnabled(!tcp);
}

void TFormSoftSettings::actOkExecute()
{
    if (chbDevBIsTCP->isChecked() && !AcceptAddressField(edtDevBIpAddress, tr("IP Address")))
        return;
    TManagerProgSettings &manager = TManagerProgSettings::Instance();
    // The working copy replaces the settings in force only here.
    manager.Settings().Assign(*FWorking);
    const TResult saved = manager.SaveSettings();
    // A failed save is reported, yet the dialog still closes as accepted with the new values in
    // force.
    if (!saved)
        ShowError(saved.Message());
    accept();
}
