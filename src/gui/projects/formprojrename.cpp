/*
 * Asks for a new project caption in a modal dialog of which only one exists at a time. Execute
 * creates it, deleted on close, and keeps it in a QPointer that empties when it is destroyed;
 * while that pointer is set, further calls return nullopt. OkClicked refuses a blank caption and
 * stores the trimmed text before accepting, and Execute copies it out through the accepted signal.
 */
#include "formprojrename.h"

#include "ui/formappmessages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPointer<TFormProjRename> &instance()
{
    static QPointer<TFormProjRename> i;
    return i;
}
} // namespace

std::optional<QString> TFormProjRename::Execute(const QString &caption, QWidget *parent)
{
    // A call while the dialog is still open returns nullopt at once, as a cancel would.
    if (instance())
        return std::nullopt;
    auto *dialog = new TFormProjRename(parent);
    instance() = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->edtName->setText(caption);
    dialog->edtName->selectAll();
    // The dialog is gone once exec returns; what it took is kept as it accepts.
    std::optional<QString> entered;
    // entered is set only if accepted fires; cancelling or closing leaves it empty, and the dialog
    // as context ends the connection with it.
    connect(dialog, &QDialog::accepted, dialog, [&entered, dialog] { entered = dialog->FEntered; });
    dialog->exec();
    return entered;
}

TFormProjRename *TFormProjRename::Current()
{
    return instance();
}

TFormProjRename::TFormProjRename(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormProjRename"));
    FLabel = new QLabel(this);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    FLabel->setBuddy(edtName);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOk, &QPushButton::clicked, this, &TFormProjRename::OkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(FLabel);
    row->addWidget(edtName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    resize(380, sizeHint().height());
    RetranslateUi();
}

void TFormProjRename::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormProjRename::RetranslateUi()
{
    setWindowTitle(tr("Change name"));
    FLabel->setText(tr("Project name"));
    btnOk->setText(tr("Ok"));
    btnCancel->setText(tr("Cancel"));
}

void TFormProjRename::OkClicked()
{
    // An empty caption would leave the project nameless in the tree.
    if (edtName->text().trimmed().isEmpty()) {
        ShowWarning(tr("Enter project name!"));
        return;
    }
    // Stored trimmed, so "  Name " comes back as "Name".
    FEntered = edtName->text().trimmed();
    accept();
}
