#include "formprojrename.h"

#include "ui/formappmessages.h"
#include "projects/managerprojects.h"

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

bool TFormProjRename::Execute(QWidget *parent)
{
    if (instance())
        return false;
    instance() = new TFormProjRename(parent);
    instance()->setAttribute(Qt::WA_DeleteOnClose);
    return instance()->exec() == QDialog::Accepted;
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
    edtName->setText(TManagerProjects::Instance().RenameText);
    edtName->selectAll();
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
    TManagerProjects::Instance().RenameText = edtName->text().trimmed();
    accept();
}
