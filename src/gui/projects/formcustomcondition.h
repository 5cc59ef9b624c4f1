#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TItemCondition;

// Defines a condition by byte numbers: a name, where it starts and stops, and how it is shown.
class TFormCustomCondition final : public QDialog
{
    Q_OBJECT
public:
    // Shows the single instance modally; true when it closed confirmed. The condition is
    // changed only then.
    static bool Execute(TItemCondition &condition, QWidget *parent = nullptr);
    static TFormCustomCondition *Current();

    QLineEdit *EdtName = nullptr;
    QRadioButton *RBtnStartSetByte = nullptr;
    QRadioButton *RBtnStartFromBeginning = nullptr;
    QSpinBox *SEdtStart = nullptr;
    QRadioButton *RBtnStopSetByte = nullptr;
    QRadioButton *RBtnStopToEnd = nullptr;
    QSpinBox *SEdtStop = nullptr;
    QRadioButton *RBtnASCII = nullptr;
    QRadioButton *RBtnHEX = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    TFormCustomCondition(TItemCondition &condition, QWidget *parent);
    Q_DISABLE_COPY_MOVE(TFormCustomCondition)
    void RetranslateUi();
    void OkClicked();

    TItemCondition &FCondition;
    QLabel *FLblName = nullptr;
    QGroupBox *FGrpStart = nullptr;
    QGroupBox *FGrpStop = nullptr;
    QGroupBox *FGrpCode = nullptr;
};
