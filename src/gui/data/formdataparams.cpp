/*
 * Builds the download-request dialog: four radio options over two date edits and two spin boxes,
 * preset from the caller's request. Toggling any option runs ApplyChoice, which enables only that
 * option's fields and labels. OK writes the chosen mode and its values into the caller's
 * TItemGetData through the reference held in FRequest, then accepts. Cancel rejects and leaves the
 * request untouched. The request must outlive the dialog and is read only after exec returns
 * Accepted; texts come from RetranslateUi and are renewed on a language change.
 */
#include "formdataparams.h"

#include "link/itemgetdata.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The minutes field always opens at 60; the count opens at 10 only when the request has no
// positive count.
constexpr int kDefaultMinutes = 60;
constexpr int kDefaultCount = 10;
// Whole-day and whole-year figures are enough for the recorder's memory.
constexpr int kMaxMinutes = 60 * 24 * 366;
// The count's upper bound stays within the int range of QSpinBox.
constexpr int kMaxCount = 1000000000;
} // namespace

TFormDataParams::TFormDataParams(TItemGetData &request, QWidget *parent)
    : QDialog(parent), FRequest(request)
{
    setObjectName(QStringLiteral("FormDataParams"));
    rbByDate = new QRadioButton(this);
    rbLastCount = new QRadioButton(this);
    rbAll = new QRadioButton(this);
    rbLastMinutes = new QRadioButton(this);
    rbByDate->setObjectName(QStringLiteral("rbByDate"));
    rbLastCount->setObjectName(QStringLiteral("rbLastCount"));
    rbAll->setObjectName(QStringLiteral("rbAll"));
    rbLastMinutes->setObjectName(QStringLiteral("rbLastMinutes"));

    // The date edits start from the request's From and To, so a caller can preset the range.
    dtFrom = new QDateTimeEdit(request.From, this);
    dtTo = new QDateTimeEdit(request.To, this);
    for (QDateTimeEdit *edit : {dtFrom, dtTo}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    seMinutes = new QSpinBox(this);
    seMinutes->setRange(1, kMaxMinutes);
    seMinutes->setValue(kDefaultMinutes);
    seCount = new QSpinBox(this);
    seCount->setRange(1, kMaxCount);
    // A request count of zero or less is replaced by the default of 10.
    seCount->setValue(request.Count > 0 ? request.Count : kDefaultCount);
    FLblFrom = new QLabel(this);
    FLblTo = new QLabel(this);
    FLblMinutes = new QLabel(this);
    FLblCount = new QLabel(this);
    // Buddies let each label's mnemonic move focus to its field.
    FLblFrom->setBuddy(dtFrom);
    FLblTo->setBuddy(dtTo);
    FLblMinutes->setBuddy(seMinutes);
    FLblCount->setBuddy(seCount);

    auto *grid = new QGridLayout;
    grid->addWidget(rbByDate, 0, 0, 1, 2);
    grid->addWidget(FLblFrom, 1, 0);
    grid->addWidget(dtFrom, 1, 1);
    grid->addWidget(FLblTo, 2, 0);
    grid->addWidget(dtTo, 2, 1);
    grid->addWidget(rbLastCount, 3, 0, 1, 2);
    grid->addWidget(FLblCount, 4, 0);
    grid->addWidget(seCount, 4, 1);
    grid->addWidget(rbAll, 5, 0, 1, 2);
    grid->addWidget(rbLastMinutes, 6, 0, 1, 2);
    grid->addWidget(FLblMinutes, 7, 0);
    grid->addWidget(seMinutes, 7, 1);
    grid->setColumnMinimumWidth(0, 60);

    btnOk = new QPushButton(this);
    btnCancel = new QPushButton(this);
    btnOk->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    // "By date" is the starting choice whatever mode the request holds.
    rbByDate->setChecked(true);
    // A switch fires toggled on both the button that loses the check and the one that gains it.
    // ApplyChoice reads every button, so both calls give the same result.
    for (QRadioButton *choice : {rbByDate, rbLastCount, rbAll, rbLastMinutes})
        connect(choice, &QRadioButton::toggled, this, &TFormDataParams::ApplyChoice);
    connect(btnOk, &QPushButton::clicked, this, &TFormDataParams::actOkExecute);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The initial check was set before the connections, so the enabled states are applied here
    // once by hand.
    ApplyChoice();
    // Called only after every widget exists, because it sets the text of all of them.
    RetranslateUi();
    setMinimumWidth(380);
}

void TFormDataParams::ApplyChoice()
{
    dtFrom->setEnabled(rbByDate->isChecked());
    dtTo->setEnabled(rbByDate->isChecked());
    FLblFrom->setEnabled(rbByDate->isChecked());
    FLblTo->setEnabled(rbByDate->isChecked());
    seCount->setEnabled(rbLastCount->isChecked());
    FLblCount->setEnabled(rbLastCount->isChecked());
    seMinutes->setEnabled(rbLastMinutes->isChecked());
    FLblMinutes->setEnabled(rbLastMinutes->isChecked());
}

void TFormDataParams::actOkExecute()
{
    // Only the chosen mode's fields are written; the request's other fields keep their earlier
    // values.
    if (rbAll->isChecked()) {
        FRequest.Mode = TItemGetData::ModeAll;
    } else if (rbLastCount->isChecked()) {
        FRequest.Mode = TItemGetData::ModeLastCount;
        FRequest.Count = seCount->value();
    } else if (rbLastMinutes->isChecked()) {
        FRequest.Mode = TItemGetData::ModeLastMinutes;
        // The range is taken at OK time: 60 minutes at 10:30:00 gives From 09:30:00 and To
        // 10:30:00. The 60LL factor makes the seconds a 64-bit product.
        FRequest.To = QDateTime::currentDateTime();
        FRequest.From = FRequest.To.addSecs(-60LL * seMinutes->value());
    } else {
        // The remaining case is "By date"; the two times are copied as entered, with no check of
        // their order.
        FRequest.Mode = TItemGetData::ModeBetween;
        FRequest.From = dtFrom->dateTime();
        FRequest.To = dtTo->dateTime();
    }
    accept();
}

void TFormDataParams::changeEvent(QEvent *event)
{
    // Texts are renewed before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormDataParams::RetranslateUi()
{
    setWindowTitle(tr("Download data - parameters"));
    rbByDate->setText(tr("Download by date"));
    rbLastCount->setText(tr("Download  last x measurements"));
    rbAll->setText(tr("Download all"));
    rbLastMinutes->setText(tr("Download from the last x minutes"));
    FLblFrom->setText(tr("From"));
    FLblTo->setText(tr("To"));
    FLblMinutes->setText(tr("Minutes"));
    FLblCount->setText(tr("Measurements"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}
