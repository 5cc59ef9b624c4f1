/*
 * A modal dialog that sets a condition's name, its start and stop byte numbers and its character
 * code. Execute keeps to one open instance through a static QPointer and reports whether the
 * dialog closed with OK. Each byte field is enabled only while its "set byte" radio button is
 * checked. Otherwise that byte counts as 0, which means the start of the frame or, for the stop,
 * its end. OkClicked checks the pair and writes the condition only when they fit.
 */
#include "formcustomcondition.h"

#include "ui/formappmessages.h"
#include "projects/itemcondition.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {
QPointer<TFormCustomCondition> &instance()
{
    static QPointer<TFormCustomCondition> i;
    return i;
}

QSpinBox *byteField(QWidget *parent, const QString &name)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(name);
    // Byte numbers count from 0; a negative one would cut nothing sensible.
    s->setRange(0, std::numeric_limits<int>::max());
    return s;
}
} // namespace

bool TFormCustomCondition::Execute(TItemCondition &condition, QWidget *parent)
{
    // A call made while the dialog is open returns false without showing anything.
    if (instance())
        return false;
    instance() = new TFormCustomCondition(condition, parent);
    // Deleting the dialog on close leaves the QPointer null again for the next call.
    instance()->setAttribute(Qt::WA_DeleteOnClose);
    return instance()->exec() == QDialog::Accepted;
}

TFormCustomCondition *TFormCustomCondition::Current()
{
    return instance();
}

TFormCustomCondition::TFormCustomCondition(TItemCondition &condition, QWidget *parent)
    : QDialog(parent), FCondition(condition)
{
    setObjectName(QStringLiteral("FormCustomCondition"));
    FLblName = new QLabel(this);
    EdtName = new QLineEdit(this);
    EdtName->setObjectName(QStringLiteral("EdtName"));

    FGrpStart = new QGroupBox(this);
    RBtnStartSetByte = new QRadioButton(FGrpStart);
    RBtnStartSetByte->setObjectName(QStringLiteral("RBtnStartSetByte"));
    SEdtStart = byteField(FGrpStart, QStringLiteral("SEdtStart"));
    RBtnStartFromBeginning = new QRadioButton(FGrpStart);
    RBtnStartFromBeginning->setObjectName(QStringLiteral("RBtnStartFromBeginning"));
    // By default the condition runs from the first byte to the end of the frame and is shown as
    // ASCII.
    RBtnStartFromBeginning->setChecked(true);
    auto *start = new QGridLayout(FGrpStart);
    start->addWidget(RBtnStartSetByte, 0, 0);
    start->addWidget(SEdtStart, 0, 1);
    start->addWidget(RBtnStartFromBeginning, 1, 0, 1, 2);

    FGrpStop = new QGroupBox(this);
    RBtnStopSetByte = new QRadioButton(FGrpStop);
    RBtnStopSetByte->setObjectName(QStringLiteral("RBtnStopSetByte"));
    SEdtStop = byteField(FGrpStop, QStringLiteral("SEdtStop"));
    RBtnStopToEnd = new QRadioButton(FGrpStop);
    RBtnStopToEnd->setObjectName(QStringLiteral("RBtnStopToEnd"));
    RBtnStopToEnd->setChecked(true);
    auto *stop = new QGridLayout(FGrpStop);
    stop->addWidget(RBtnStopSetByte, 0, 0);
    stop->addWidget(SEdtStop, 0, 1);
    stop->addWidget(RBtnStopToEnd, 1, 0, 1, 2);

    FGrpCode = new QGroupBox(this);
    RBtnASCII = new QRadioButton(FGrpCode);
    RBtnASCII->setObjectName(QStringLiteral("RBtnASCII"));
    RBtnASCII->setText(QStringLiteral("ASCII"));
    RBtnASCII->setChecked(true);
    RBtnHEX = new QRadioButton(FGrpCode);
    RBtnHEX->setObjectName(QStringLiteral("RBtnHEX"));
    RBtnHEX->setText(QStringLiteral("HEX"));
    auto *code = new QHBoxLayout(FGrpCode);
    code->addWidget(RBtnASCII);
    code->addWidget(RBtnHEX);

    // The fields start disabled to match the default radio buttons, and the toggled connections
    // keep them in step afterwards. Radio buttons in one group box exclude each other, so checking
    // the other choice disables the field.
    SEdtStart->setEnabled(false);
    SEdtStop->setEnabled(false);
    connect(RBtnStartSetByte, &QRadioButton::toggled, SEdtStart, &QWidget::setEnabled);
    connect(RBtnStopSetByte, &QRadioButton::toggled, SEdtStop, &QWidget::setEnabled);

    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // Enter in any field presses OK and runs the same checks.
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(BtnOk, &QPushButton::clicked, this, &TFormCustomCondition::OkClicked);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *name = new QHBoxLayout;
    name->addWidget(FLblName);
    name->addWidget(EdtName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(FGrpStart);
    layout->addWidget(FGrpStop);
    layout->addWidget(FGrpCode);
    layout->addLayout(buttons);
    RetranslateUi();
}

void TFormCustomCondition::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormCustomCondition::RetranslateUi()
{
    setWindowTitle(tr("Custom condition"));
    FLblName->setText(tr("Name"));
    FGrpStart->setTitle(tr("Start byte"));
    RBtnStartSetByte->setText(tr("Enter the start byte"));
    RBtnStartFromBeginning->setText(tr("From the beginning the data frame"));
    FGrpStop->setTitle(tr("End byte"));
    RBtnStopSetByte->setText(tr("Enter the end byte"));
    RBtnStopToEnd->setText(tr("To the end data frame"));
    FGrpCode->setTitle(tr("Character code"));
    BtnOk->setText(tr("Ok"));
    BtnCancel->setText(tr("Cancel"));
}

void TFormCustomCondition::OkClicked()
{
    // A field whose radio button is not checked reads as 0, whatever it holds.
    const int startByte = RBtnStartSetByte->isChecked() ? SEdtStart->value() : 0;
    const int stopByte = RBtnStopSetByte->isChecked() ? SEdtStop->value() : 0;
    // A stop of 0 means "to the end", so only a set stop above 0 bounds the start.
    if (startByte < 0 || stopByte < 0 || (stopByte > 0 && startByte > stopByte)) {
        ShowWarning(tr("The start byte must not lie above the end byte."));
        SEdtStart->setFocus();
        return;
    }
    // The name is stored as typed, untrimmed and possibly empty.
    FCondition.Name = EdtName->text();
    FCondition.StartByte = startByte;
    FCondition.StopByte = stopByte;
    // The two code buttons share a group box, so one is checked: HEX gives 1, ASCII gives 0.
    FCondition.CodeType = RBtnHEX->isChecked() ? 1 : 0;
    accept();
}
