#include "formsoftsettings.h"

#include "settingswidgets.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QCheckBox>
#include <QComboBox>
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
    setWindowTitle(QStringLiteral("Konfiguracja programu"));
    FWorking->Assign(TManagerProgSettings::Instance().Settings());

    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("Konfiguracja dodatkowych portów"));

    auto *network = new QGroupBox(QStringLiteral(" Network Settings "), page);
    chbDevBIsTCP = new QCheckBox(QStringLiteral("Połączenie TCP"), network);
    edtDevBIpAddress = new QLineEdit(network);
    seDevBIpPort = new QSpinBox(network);
    seDevBIpPort->setRange(1, 65535);
    auto *networkForm = new QFormLayout(network);
    networkForm->addRow(chbDevBIsTCP);
    networkForm->addRow(QStringLiteral("IP Address"), edtDevBIpAddress);
    networkForm->addRow(QStringLiteral("TCP Port"), seDevBIpPort);

    auto *com = new QGroupBox(QStringLiteral(" Com Port Settings "), page);
    CmbDevBComPort = new QComboBox(com);
    cmbDevBBaudRate = new QComboBox(com);
    cmbDevBStopBits = new QComboBox(com);
    auto *comForm = new QFormLayout(com);
    comForm->addRow(QStringLiteral("Port:"), CmbDevBComPort);
    comForm->addRow(QStringLiteral("Baudrate"), cmbDevBBaudRate);
    comForm->addRow(QStringLiteral("Stop Bits"), cmbDevBStopBits);

    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(network);
    pageLayout->addWidget(com);
    pageLayout->addStretch();

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    btnOk->setDefault(true);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    FillValueCombo(cmbDevBBaudRate, FWorking->BaudRates);
    FillValueCombo(cmbDevBStopBits, FWorking->StopBitsList);
    FWorking->Bind(chbDevBIsTCP, QStringLiteral("DevBIsTcp"));
    FWorking->Bind(edtDevBIpAddress, QStringLiteral("DevBIpAddress"));
    FWorking->Bind(seDevBIpPort, QStringLiteral("DevBIpPort"));
    FWorking->Bind(cmbDevBBaudRate, QStringLiteral("DevBBaudrateId"));
    FWorking->Bind(cmbDevBStopBits, QStringLiteral("DevBStopBitsId"));
    FillPortCombo(CmbDevBComPort, FWorking->DevBComPort);
    connect(CmbDevBComPort, &QComboBox::currentIndexChanged, this, [this](int index) {
        FWorking->DevBComPort = index >= 0 ? CmbDevBComPort->itemText(index) : QString();
    });
    connect(chbDevBIsTCP, &QCheckBox::toggled, this, &TFormSoftSettings::ApplyTcpRule);
    connect(btnOk, &QPushButton::clicked, this, &TFormSoftSettings::actOkExecute);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTcpRule();
    setMinimumWidth(380);
}

TFormSoftSettings::~TFormSoftSettings()
{
    for (QObject *field : {static_cast<QObject *>(chbDevBIsTCP),
                           static_cast<QObject *>(edtDevBIpAddress),
                           static_cast<QObject *>(seDevBIpPort),
                           static_cast<QObject *>(cmbDevBBaudRate),
                           static_cast<QObject *>(cmbDevBStopBits)})
        FWorking->Unbind(field);
}

bool TFormSoftSettings::Execute(QWidget *parent)
{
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
    TManagerProgSettings &manager = TManagerProgSettings::Instance();
    manager.Settings().Assign(*FWorking);
    const TResult saved = manager.SaveSettings();
    if (!saved)
        ShowError(saved.Message());
    accept();
}
