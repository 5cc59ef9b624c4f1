/*
 * Declares the device B settings dialog, whose widgets edit a private working copy of the program
 * settings until OK copies it back; Working gives read access to that copy.
 */
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QFormLayout;
class QGroupBox;
class QTabWidget;
class TItemProgSettings;

// The device B link's settings. Edits a working copy that OK assigns back and saves.
class TFormSoftSettings final : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSoftSettings(QWidget *parent = nullptr);
    ~TFormSoftSettings() override;
    Q_DISABLE_COPY_MOVE(TFormSoftSettings)

    static bool Execute(QWidget *parent);

    // Reflects the edits made so far, including ones that a cancel would drop.
    const TItemProgSettings &Working() const { return *FWorking; }

    QCheckBox *chbDevBIsTCP = nullptr;
    QLineEdit *edtDevBIpAddress = nullptr;
    QSpinBox *seDevBIpPort = nullptr;
    QComboBox *CmbDevBComPort = nullptr;
    QComboBox *cmbDevBBaudRate = nullptr;
    QComboBox *cmbDevBStopBits = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void actOkExecute();

protected:
    void changeEvent(QEvent *event) override;

private:
    void ApplyTcpRule();
    void RetranslateUi();

    // Owned by the dialog and created from the settings in force when the dialog is built.
    std::unique_ptr<TItemProgSettings> FWorking;
    QTabWidget *FTabs = nullptr;
    QGroupBox *FNetwork = nullptr;
    QGroupBox *FCom = nullptr;
    QFormLayout *FNetworkForm = nullptr;
    QFormLayout *FComForm = nullptr;
};
