#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TItemProgSettings;

// The recorder link's settings: serial port, baud rate and stop bits, or TCP address and port.
// OK writes straight into the settings in force and saves the settings file.
class TFormComPortSettings final : public QDialog
{
    Q_OBJECT
public:
    explicit TFormComPortSettings(QWidget *parent = nullptr);
    ~TFormComPortSettings() override;
    Q_DISABLE_COPY_MOVE(TFormComPortSettings)

    // Shows the single dialog modally; true when it was confirmed.
    static bool Execute(QWidget *parent);

    QComboBox *CmbCOMPort = nullptr;
    QComboBox *cmbDevBBaudRate = nullptr;
    QComboBox *cmbDevBStopBits = nullptr;
    QCheckBox *chbIsTcp = nullptr;
    QLineEdit *edtAddress = nullptr;
    QSpinBox *sePort = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void akcOkExecute();

protected:
    void changeEvent(QEvent *event) override;

private:
    void ApplyTcpRule();
    void RetranslateUi();

    std::unique_ptr<TItemProgSettings> FWorking;
    QLabel *FLblPort = nullptr;
    QLabel *FLblBaud = nullptr;
    QLabel *FLblStop = nullptr;
    QLabel *FLblAddress = nullptr;
    QLabel *FLblTcpPort = nullptr;
};
