/*
 * Asks the user, in a modal dialog, whether to create a new project or load an existing one, and
 * writes the answer into a TItemStart that the caller owns. The New and Load buttons each set
 * their own flag and accept the dialog. Cancel rejects it and leaves both flags untouched, so the
 * caller should read the flags only after exec returns Accepted.
 */
#include "formfirststart.h"

#include "itemstart.h"
#include "ui/windowplacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The answer is held by reference, so the caller's object must outlive the dialog.
TFormFirstStart::TFormFirstStart(TItemStart &answer, QWidget *parent)
    : QDialog(parent), FAnswer(answer)
{
    setObjectName(QStringLiteral("FormFirstStart"));
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    FText = new QLabel(this);
    FText->setObjectName(QStringLiteral("LblText"));
    FText->setWordWrap(true);
    FText->setMinimumWidth(360);
    FBtnNew = new QPushButton(this);
    FBtnNew->setObjectName(QStringLiteral("BtnNewProject"));
    FBtnLoad = new QPushButton(this);
    FBtnLoad->setObjectName(QStringLiteral("BtnLoadProject"));
    FBtnCancel = new QPushButton(this);
    FBtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // New project is the default button, so pressing Enter chooses it.
    FBtnNew->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(FText, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FBtnNew);
    buttons->addWidget(FBtnLoad);
    buttons->addWidget(FBtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(FBtnNew, &QPushButton::clicked, this, [this] {
        FAnswer.CreateProject = true;
        accept();
    });
    connect(FBtnLoad, &QPushButton::clicked, this, [this] {
        FAnswer.ImportProject = true;
        accept();
    });
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
}

void TFormFirstStart::showEvent(QShowEvent *event)
{
    // The placement runs after QDialog's own show handling, each time the dialog is shown.
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
}

void TFormFirstStart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

// Sets every visible text. The constructor calls it once, and changeEvent calls it again on each
// language change.
void TFormFirstStart::RetranslateUi()
{
    setWindowTitle(tr("Information "));
    FText->setText(tr("Currently program contains no project for reading data. Do you want to "
                      "create a new project or import the existing one?"));
    FBtnNew->setText(tr("New project"));
    FBtnLoad->setText(tr("Load project"));
    FBtnCancel->setText(tr("Cancel"));
}
